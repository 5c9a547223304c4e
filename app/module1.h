#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quizzle {

class RandomSource;
class Clock;
class SettingsStore;

// Operation codes; the code is also the index of the operation's button.
enum Operation : qint16 { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };
inline constexpr qint16 kOperationCount = 4;

// Name shown, and the sign with its blanks as log lines and solved problems write it.
// Both are empty for a code outside 0 to 3.
QString operationName(qint16 oper);
QString operationSign(qint16 oper);
// The sign as a screen reader says it: "plus", "minus", "times", "divided by".
QString spokenSign(qint16 oper);

// Adds one to a 16-bit counter that stays at 32767 instead of overflowing.
constexpr qint16 inc16(qint16 value)
{
    return value < INT16_MAX ? qint16(value + 1) : value;
}

// The program-wide state the windows share. One instance lives for the run.
struct Module1
{
    qint16 AddLow = 0, AddHigh = 0;
    qint16 MinusLow = 0, MinusHigh = 0;
    qint16 MultiLow = 0, MultiHigh = 0;
    qint16 DivLow = 0, DivHigh = 0;
    qint16 UsePraise = 0;

    // Element 0 stays empty; absent until the first finished attempt of the run.
    std::optional<QStringList> ProblemLog;

    qint16 ProbCount = 0, RightCount = 0, WrongCount = 0;
    qint16 RptProbCount = 0, RptRightCount = 0, RptWrongCount = 0;
    QString SkillText;
    QString EnteredPword;
    // Number of the last practice sheet printed in this run, none before the first: when
    // the settings store could not keep it, the next job of the run still gets a new one.
    std::optional<qint32> LastSheetNo;
};

// One stored setting: its key and the default that a missing or unusable value gets.
struct SettingKey
{
    const char* key;
    qint16 defaultValue;
};

inline constexpr SettingKey kAddLow{"Add-Low", 5};
inline constexpr SettingKey kAddHigh{"Add-High", 25};
inline constexpr SettingKey kMinusLow{"Minus-Low", 2};
inline constexpr SettingKey kMinusHigh{"Minus-High", 30};
inline constexpr SettingKey kMultiLow{"Multi-Low", 3};
inline constexpr SettingKey kMultiHigh{"Multi-High", 12};
inline constexpr SettingKey kDivLow{"Div-Low", 2};
inline constexpr SettingKey kDivHigh{"Div-High", 32};
inline constexpr SettingKey kPraise{"Praise", 1};
inline constexpr SettingKey kNoPass{"NoPass", 0};
inline constexpr SettingKey kSheetNo{"SheetNo", 100};

// Highest bound a range may hold: numbers have three digit cells on screen.
inline constexpr qint16 kMaxBound = 999;

// Parses a stored whole number: optional blanks around an optional sign and decimal
// digits, within the 16-bit range. Anything else (empty, "1e3", "0x10", "99999") is
// no number.
std::optional<qint16> parseInt16(const QString& text);

// Reads a 16-bit setting; a missing value or one parseInt16 refuses gives the default.
qint16 readInt16Setting(const SettingsStore& store, const SettingKey& key);

// Reads the eight range bounds and the praise switch into their globals, in the order
// of the keys. A bound outside 0 to 999 takes its key's default, since the screen has
// no room for it; a range whose low bound lies above its high bound is swapped, as the
// setup window would.
void loadSettings(Module1& m, const SettingsStore& store);

// A whole number from low to high inclusive, the upper bound first. The source is
// reseeded from the time of day on every call.
double RandomBetween(RandomSource& random, const Clock& clock, qint16 high, qint16 low);

// Whole number of a real one, halves to the even neighbour.
qint32 roundHalfEven(double value);

} // namespace quizzle
