/*
 * Reads and writes the stored settings through a SettingsStore: the four operations' ranges, the
 * praise switch, the last sheet number and the password switch. Each value is stored as text under
 * a SettingKey and read back as a 16-bit number, with the key's default when it is missing or
 * unparseable. Range boxes come two per operation in kOperations' order, the low bound at even and
 * the high bound at odd indices. storeRangesAndPraise writes every key before it changes run, and
 * on a refusal it rolls back so that run matches the store.
 */
#include "core/storedsettings.h"

#include "core/practicesheet.h"
#include "core/runstate.h"
#include "core/settingsstore.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace quizzle {

const RangeKeys& rangeKeys(Operation op)
{
    // The rows are picked by indexOf(op), so they must stay in the order indexOf numbers the
    // operations.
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
    // A lone sign or an empty text reaches the check below and gives no number.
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
        // The cap keeps long digit strings from overflowing int and still admits "-32768", whose
        // digits give 32768 before it is negated to INT16_MIN; an unsigned "32768" passes here but
        // fails the range check below.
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
    // A missing key reads as its default's text, which parses back to the same default.
    const QString stored = store.read(QLatin1String(key.key), QString::number(key.defaultValue));
    return parseInt16(stored).value_or(key.defaultValue);
}

void loadSettings(RunState& run, const SettingsStore& store)
{
    for (const Operation op : kOperations) {
        // A bound that is negative or above kMaxBound takes its key's default: "1200" stored under
        // Add-High loads as 25.
        const auto bound = [&store](const SettingKey& key) {
            const int v = readInt16Setting(store, key);
            return (v < 0 || v > kMaxBound) ? key.defaultValue : v;
        };
        Range& range = run.ranges[op];
        range.low = bound(rangeKeys(op).low);
        range.high = bound(rangeKeys(op).high);
        // For example, a stored low of 30 and high of 10 load as low 10 and high 30.
        if (range.low > range.high)
            std::swap(range.low, range.high);
    }
    // Only exactly 1 turns praise on; any other number turns it off, and an unparseable value
    // falls back to the default 1.
    run.usePraise = readInt16Setting(store, kPraise) == 1;
}

namespace {

Operation boxOperation(int box)
{
    // Box 5, for example, is the high bound of kOperations[2].
    return kOperations[box / 2];
}

bool isHighBox(int box)
{
    return box % 2 != 0;
}

int& boxBound(RunState& run, int box)
{
    Range& range = run.ranges[boxOperation(box)];
    return isHighBox(box) ? range.high : range.low;
}

QString readText(const SettingsStore& store, const SettingKey& key)
{
    return store.read(QLatin1String(key.key), QString::number(key.defaultValue));
}

bool writeText(SettingsStore& store, const SettingKey& key, const QString& text)
{
    return store.write(QLatin1String(key.key), text);
}

} // namespace

const SettingKey& rangeBoxKey(int box)
{
    const RangeKeys& keys = rangeKeys(boxOperation(box));
    return isHighBox(box) ? keys.high : keys.low;
}

RangeTexts rangeBoxTexts(const RunState& run)
{
    RangeTexts texts;
    for (int i = 0; i < kRangeBoxCount; ++i) {
        const Range& range = run.ranges[boxOperation(i)];
        texts[i] = QString::number(isHighBox(i) ? range.high : range.low);
    }
    return texts;
}

bool storeRangesAndPraise(RunState& run, SettingsStore& store, const RangeTexts& texts, bool praise)
{
    struct Write
    {
        const SettingKey* key;
        QString text;
        QString old;
    };
    // One write for each range box, then the praise switch last.
    std::array<Write, kRangeBoxCount + 1> writes;
    for (int i = 0; i < kRangeBoxCount; ++i)
        writes[i] = {&rangeBoxKey(i), texts[i], {}};
    writes.back() = {&kPraise, praise ? QStringLiteral("1") : QStringLiteral("0"), {}};

    // A missing key reads as its default, which loads to the same value as leaving it out.
    for (Write& w : writes)
        w.old = readText(store, *w.key);

    for (auto failed = writes.begin(); failed != writes.end(); ++failed) {
        if (writeText(store, *failed->key, failed->text))
            continue;
        // Put back what was there, the failed key too: the store may keep the refused
        // value in memory. Should that fail as well, run follows the store.
        bool restored = true;
        // The write is evaluated before restored, so every key up to and including the failed one
        // is attempted even after one restore fails.
        for (auto w = writes.begin(); w != std::next(failed); ++w)
            restored = writeText(store, *w->key, w->old) && restored;
        if (!restored)
            loadSettings(run, store);
        return false;
    }

    // Run changes only once every write has succeeded; rangeBound converts each box text to its
    // bound.
    for (int i = 0; i < kRangeBoxCount; ++i)
        boxBound(run, i) = rangeBound(texts[i]);
    run.usePraise = praise;
    return true;
}

SheetNumber loadSheetNumber(const RunState& run, const SettingsStore& store)
{
    SheetNumber sheet;
    sheet.stored = readText(store, kSheetNo);
    const std::optional<int> stored = parseSheetNo(sheet.stored);
    sheet.readable = stored.has_value();
    const int number = stored.value_or(kSheetNo.defaultValue);
    // The run's last printed number wins when it is higher: a stored "100" after sheet 104 in this
    // run gives 104. With no sheet printed, the stored number stands.
    sheet.number = std::max(number, run.lastSheetNumber.value_or(number));
    return sheet;
}

bool storeSheetNumber(SettingsStore& store, int number, const SheetNumber& loaded)
{
    const QString text = QString::number(number);
    // A refused write still counts as kept when the store already held the same text, for example
    // "105" for number 105.
    return writeText(store, kSheetNo, text) || text == loaded.stored;
}

bool asksForPassword(const SettingsStore& store)
{
    // Any number but 0 skips the password, and an unparseable value falls back to the default 0,
    // which asks.
    return readInt16Setting(store, kNoPass) == 0;
}

bool storeAsksForPassword(SettingsStore& store, bool ask)
{
    // The stored switch is inverted: asking writes "0" and not asking writes "1".
    return writeText(store, kNoPass, ask ? QStringLiteral("0") : QStringLiteral("1"));
}

} // namespace quizzle
