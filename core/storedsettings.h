#pragma once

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

} // namespace quizzle
