#include "session/generator.h"

#include "app/module1.h"

#include <algorithm>
#include <utility>

namespace quizzle {

namespace {

// Enough redraws that a range with any fitting problem almost never exhausts them, few
// enough that a range without one costs well under a millisecond.
constexpr int kMaxRedraws = 64;

constexpr qint16 kFirstDivisorLow = 2;
constexpr qint16 kFirstDivisorHigh = 11;
constexpr qint16 kFallbackDivLow = 2;
constexpr qint16 kFallbackDivHigh = 32;

struct Range
{
    qint16 low;
    qint16 high;
};

// Bounds as the settings loader guarantees them: in order and within the three digit
// cells of the problem row.
Range usableRange(qint16 low, qint16 high)
{
    if (low > high)
        std::swap(low, high);
    return {std::clamp<qint16>(low, 0, kMaxBound), std::clamp<qint16>(high, 0, kMaxBound)};
}

qint32 draw(RandomSource& random, const Clock& clock, qint16 high, qint16 low)
{
    return static_cast<qint32>(RandomBetween(random, clock, high, low));
}

// Highest quotient the divisor admits: within high \ 2 and keeping the dividend <= high.
qint32 highestQuotient(Range r, qint32 divisor)
{
    return std::min<qint32>(r.high / 2, r.high / divisor);
}

bool admitsQuotient(Range r, qint32 divisor)
{
    return divisor >= 1 && highestQuotient(r, divisor) >= r.low;
}

// Every divisor the rule can produce (2 to 11 up to high / 2, and the redraw band low to
// high \ 2 without 0) that leaves at least one quotient, in increasing order.
QList<qint32> fittingDivisors(Range r)
{
    QList<qint32> divisors;
    const qint32 bandTop = std::min<qint32>(kFirstDivisorHigh, r.high / 2);
    const qint32 redrawLow = std::max<qint32>(r.low, 1);
    const qint32 redrawHigh = r.high / 2;
    const qint32 top = std::max(bandTop, redrawHigh);
    for (qint32 d = 1; d <= top; ++d) {
        const bool inBand = d >= kFirstDivisorLow && d <= bandTop;
        const bool inRedraw = d >= redrawLow && d <= redrawHigh;
        if ((inBand || inRedraw) && admitsQuotient(r, d))
            divisors.append(d);
    }
    return divisors;
}

} // namespace

std::optional<qint16> highestMultiplicationBound(qint16 low)
{
    qint16 top = 0;
    while (qint32(top + 1) * (top + 1) <= kMaxAnswer)
        ++top;
    if (low > top)
        return std::nullopt;
    return top;
}

bool divisionFits(qint16 low, qint16 high)
{
    // Quotients run from low to high \ 2, so none is left when low exceeds high \ 2.
    // Otherwise, from high 4 on, the first divisor band holds 2, which takes the quotient
    // low (2 x low <= high); for high 2 and 3 every first divisor is redrawn, from low to
    // 1, where 1 takes the quotient 1. Below 2 the only divisor left would be 0.
    return high >= 2 && low <= high / 2;
}

std::optional<Problem> drawProblem(qint16 oper, const Module1& m, RandomSource& random,
                                   const Clock& clock)
{
    const auto pair = [&](Range r) {
        Problem p;
        p.left = draw(random, clock, r.high, r.low);
        p.right = draw(random, clock, r.high, r.low);
        return p;
    };
    switch (oper) {
    case Addition:
        return pair(usableRange(m.AddLow, m.AddHigh));
    case Subtraction: {
        Problem p = pair(usableRange(m.MinusLow, m.MinusHigh));
        if (p.right > p.left)
            std::swap(p.left, p.right);
        return p;
    }
    case Multiplication: {
        Range r = usableRange(m.MultiLow, m.MultiHigh);
        if (const std::optional<qint16> top = highestMultiplicationBound(r.low))
            r.high = std::min(r.high, *top);
        else
            r = {kMultiLow.defaultValue, kMultiHigh.defaultValue};
        return pair(r);
    }
    case Division:
        return drawDivision(m.DivLow, m.DivHigh, random, clock);
    }
    return std::nullopt;
}

Problem drawDivision(qint16 low, qint16 high, RandomSource& random, const Clock& clock)
{
    Range r = usableRange(low, high);
    if (!divisionFits(r.low, r.high))
        r = {kFallbackDivLow, kFallbackDivHigh};
    const auto halfHigh = static_cast<qint16>(r.high / 2);

    // 2 * divisor > high is "divisor > high / 2" with the fraction kept.
    qint32 divisor = draw(random, clock, kFirstDivisorHigh, kFirstDivisorLow);
    if (2 * divisor > r.high) {
        bool found = false;
        if (r.low <= halfHigh && halfHigh >= 1) {
            for (int i = 0; i < kMaxRedraws && !found; ++i) {
                divisor = draw(random, clock, halfHigh, r.low);
                found = divisor >= 1;
            }
        }
        if (!found)
            divisor = 0; // chosen below among the divisors that fit
    }

    if (admitsQuotient(r, divisor)) {
        for (int i = 0; i < kMaxRedraws; ++i) {
            const qint32 quotient = draw(random, clock, halfHigh, r.low);
            if (quotient * divisor <= r.high)
                return {quotient * divisor, divisor};
        }
    } else {
        const QList<qint32> divisors = fittingDivisors(r);
        const auto last = static_cast<qint16>(divisors.size() - 1);
        divisor = divisors.at(draw(random, clock, last, 0));
    }
    // Only quotients that fit remain, so one draw among them ends it.
    const auto topQuotient = static_cast<qint16>(highestQuotient(r, divisor));
    const qint32 quotient = draw(random, clock, topQuotient, r.low);
    return {quotient * divisor, divisor};
}

} // namespace quizzle
