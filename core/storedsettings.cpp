#include "core/storedsettings.h"

#include "core/runstate.h"
#include "core/settingsstore.h"

#include <cstdint>
#include <utility>

namespace quizzle {

const RangeKeys& rangeKeys(Operation op)
{
    static constexpr RangeKeys kKeys[kOperationCount] = {
        {{"Add-Low", 5}, {"Add-High", 25}},
        {{"Minus-Low", 2}, {"Minus-High", 30}},
        {{"Multi-Low", 3}, {"Multi-High", 12}},
        {{"Div-Low", 2}, {"Div-High", 32}},
    };
    return kKeys[indexOf(op)];
}

std::optional<int> parseInt16(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    int value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return value;
}

int readInt16Setting(const SettingsStore& store, const SettingKey& key)
{
    const QString stored = store.read(QLatin1String(key.key), QString::number(key.defaultValue));
    return parseInt16(stored).value_or(key.defaultValue);
}

void loadSettings(RunState& run, const SettingsStore& store)
{
    for (const Operation op : kOperations) {
        const auto bound = [&store](const SettingKey& key) {
            const int v = readInt16Setting(store, key);
            return (v < 0 || v > kMaxBound) ? key.defaultValue : v;
        };
        Range& range = run.ranges[op];
        range.low = bound(rangeKeys(op).low);
        range.high = bound(rangeKeys(op).high);
        if (range.low > range.high)
            std::swap(range.low, range.high);
    }
    run.usePraise = readInt16Setting(store, kPraise) == 1;
}

} // namespace quizzle
