#pragma once

#include "core/rangecheck.h"

#include <QString>

#include <optional>

namespace quizzle {

class SettingsStore;
struct RunState;
enum class Operation;

// One stored setting: its key and the default that a missing or unusable value gets.
struct SettingKey
{
    const char* key;
    int defaultValue;
};

inline constexpr SettingKey kPraise{"Praise", 1};
inline constexpr SettingKey kNoPass{"NoPass", 0};
inline constexpr SettingKey kSheetNo{"SheetNo", 100};

// The keys of an operation's range: "Add-Low" and "Add-High", with defaults 5 and 25, and
// so on for "Minus", "Multi" and "Div".
struct RangeKeys
{
    SettingKey low;
    SettingKey high;
};
const RangeKeys& rangeKeys(Operation op);

// Highest bound a range may hold: numbers have three digit cells on screen.
inline constexpr int kMaxBound = 999;

// Parses a stored whole number: optional blanks around an optional sign and decimal
// digits, within the 16-bit range the settings have always held. Anything else (empty,
// "1e3", "0x10", "99999") is no number.
std::optional<int> parseInt16(const QString& text);

// Reads a 16-bit setting; a missing value or one parseInt16 refuses gives the default.
int readInt16Setting(const SettingsStore& store, const SettingKey& key);

// Reads the four ranges and the praise switch, in the order of the keys. A bound outside
// 0 to 999 takes its key's default, since the screen has no room for it; a range whose
// low bound lies above its high bound is swapped, as the setup window would.
void loadSettings(RunState& run, const SettingsStore& store);

// The key of a range box (see RangeTexts): "Add-Low" for box 0, "Add-High" for box 1, ...
const SettingKey& rangeBoxKey(int box);
// The range boxes' texts for the ranges run holds: "5", "25", ...
RangeTexts rangeBoxTexts(const RunState& run);

// Writes the range boxes' texts (as checked) and the praise switch, in the order of the
// keys, then puts them into run. False when the store refuses one: what was written is
// put back, and should even that fail, run is reloaded from the store, so that the two
// never disagree.
bool storeRangesAndPraise(RunState& run, SettingsStore& store, const RangeTexts& texts,
                          bool praise);

// The number of the last practice sheet printed, as the practice-sheet window starts from.
struct SheetNumber
{
    // The stored number, but never below the last one printed in this run; the default
    // (under the same rule) when the stored value is no number.
    int number = 0;
    // Whether the stored value was a number (a missing value reads as the default).
    bool readable = true;
    // The stored text, as read.
    QString stored;
};
SheetNumber loadSheetNumber(const RunState& run, const SettingsStore& store);

// Stores number as the last sheet printed. False when the store could not keep it, unless
// it already held that number when it was read (loaded.stored).
bool storeSheetNumber(SettingsStore& store, int number, const SheetNumber& loaded);

// Whether the practice sheets ask for the password: they do unless "NoPass" holds 1 (or
// any number but 0); a value that is no number asks, the safe reading.
bool asksForPassword(const SettingsStore& store);
// Stores whether to ask for the password from now on; false when the store refused it.
bool storeAsksForPassword(SettingsStore& store, bool ask);

} // namespace quizzle
