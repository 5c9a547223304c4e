/*
 * Turns operation codes into shown names, log signs and spoken words, parses stored numbers
 * strictly into 16-bit values, and loads the four range pairs and the praise switch from the
 * settings store into the shared Module1. RandomBetween draws a whole number after reseeding the
 * source from the clock, and roundHalfEven rounds ties to the even neighbour.
 */
#include "app/module1.h"

#include "platform/random.h"
#include "platform/settings.h"

#include <cmath>
#include <utility>

namespace quizzle {

QString operationName(qint16 oper)
{
    switch (oper) {
    case Addition:
        return QStringLiteral("Addition");
    case Subtraction:
        return QStringLiteral("Subtraction");
    case Multiplication:
        return QStringLiteral("Multiplication");
    case Division:
        return QStringLiteral("Division");
    }
    return {};
}

QString operationSign(qint16 oper)
{
    switch (oper) {
    case Addition:
        return QStringLiteral(" + ");
    case Subtraction:
        return QStringLiteral(" - ");
    case Multiplication:
        return QStringLiteral(" x ");
    case Division:
        return QStringLiteral(" \u00F7 ");
    }
    return {};
}

QString spokenSign(qint16 oper)
{
    switch (oper) {
    case Addition:
        return QStringLiteral("plus");
    case Subtraction:
        return QStringLiteral("minus");
    case Multiplication:
        return QStringLiteral("times");
    case Division:
        return QStringLiteral("divided by");
    }
    return {};
}

std::optional<qint16> parseInt16(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    // A lone sign, or nothing left after trimming, is no number.
    if (i == t.size())
        return std::nullopt;
    qint32 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The sum runs in 32 bits and stops once it passes 32768, so a long digit run cannot
        // overflow, while 32768 itself still passes so that "-32768" can become INT16_MIN.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Only the positive side can fail here: "32768" gets through the loop but not this check.
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<qint16>(value);
}

qint16 readInt16Setting(const SettingsStore& store, const SettingKey& key)
{
    // The default goes in as text, so a missing key parses back to that same default.
    const QString stored = store.read(QLatin1String(key.key), QString::number(key.defaultValue));
    return parseInt16(stored).value_or(key.defaultValue);
}

namespace {
void loadRange(const SettingsStore& store, const SettingKey& lowKey, const SettingKey& highKey,
               qint16& low, qint16& high)
{
    const auto bound = [&store](const SettingKey& key) {
        const qint16 v = readInt16Setting(store, key);
        // Each bound is checked on its own before the swap, so a stored high of 1200 takes its
        // default first.
        return (v < 0 || v > kMaxBound) ? key.defaultValue : v;
    };
    low = bound(lowKey);
    high = bound(highKey);
    // A stored low of 40 and high of 10 become low 10 and high 40.
    if (low > high)
        std::swap(low, high);
}
} // namespace

void loadSettings(Module1& m, const SettingsStore& store)
{
    loadRange(store, kAddLow, kAddHigh, m.AddLow, m.AddHigh);
    loadRange(store, kMinusLow, kMinusHigh, m.MinusLow, m.MinusHigh);
    loadRange(store, kMultiLow, kMultiHigh, m.MultiLow, m.MultiHigh);
    loadRange(store, kDivLow, kDivHigh, m.DivLow, m.DivHigh);
    m.UsePraise = readInt16Setting(store, kPraise);
}

double RandomBetween(RandomSource& random, const Clock& clock, qint16 high, qint16 low)
{
    random.reseed(clock.secondsSinceMidnight());
    const float r = random.next();
    // The span is a 16-bit quantity; bounds are kept within 0 to 999, so it cannot wrap.
    const qint32 span = qint32(high) - qint32(low) + 1;
    // With high 25 and low 5 the span is 21; an r of 0.5 gives floor(10.5 + 5) = 15.
    return std::floor(double(span) * double(r) + double(low));
}

qint32 roundHalfEven(double value)
{
    // Under the default rounding mode nearbyint sends ties to even: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<qint32>(std::nearbyint(value));
}

} // namespace quizzle
