#include "core/generator.h"

#include "core/random.h"
#include "core/runstate.h"
#include "core/storedsettings.h"

#include <algorithm>
#include <utility>

namespace quizzle {

namespace {

// Enough redraws that a range with any fitting problem almost never exhausts them, few
// enough that a range without one costs well under a millisecond.
constexpr int kMaxRedraws = 64;

// Bounds as the settings loader guarantees them: in order and within the three digit
// cells of the problem row.
Range usableRange(int low, int high)
{
    if (low > high)
        std::swap(low, high);
    return {std::clamp<int>(low, 0, kMaxBound), std::clamp<int>(high, 0, kMaxBound)};
}

int draw(RandomSource& random, const Clock& clock, int high, int low)
{
    return static_cast<int>(randomBetween(random, clock, high, low));
}

// Highest quotient the divisor admits: within high \ 2 and keeping the dividend <= high.
int highestQuotient(Range r, int divisor)
{
    return std::min<int>(r.high / 2, r.high / divisor);
}

bool admitsQuotient(Range r, int divisor)
{
    return divisor >= 1 && highestQuotient(r, divisor) >= r.low;
}

// Every divisor the rule can produce (2 to 11 up to high / 2, and the redraw band low to
// high \ 2 without 0) that leaves at least one quotient, in increasing order.
QList<int> fittingDivisors(Range r)
{
    QList<int> divisors;
    const int bandTop = std::min<int>(kFirstDivisorHigh, r.high / 2);
    const int redrawLow = std::max<int>(r.low, 1);
    const int redrawHigh = r.high / 2;
    const int top = std::max(bandTop, redrawHigh);
    for (int d = 1; d <= top; ++d) {
        const bool inBand = d >= kFirstDivisorLow && d <= bandTop;
        const bool inRedraw = d >= redrawLow && d <= redrawHigh;
        if ((inBand || inRedraw) && admitsQuotient(r, d))
            divisors.append(d);
    }
    return divisors;
}

} // namespace

std::optional<int> highestMultiplicationBound(int low)
{
    int top = 0;
    while (int(top + 1) * (top + 1) <= kMaxAnswer)
        ++top;
    if (low > top)
        return std::nullopt;
    return top;
}

bool divisionFits(int low, int high)
{
    // Quotients run from low to high \ 2, so none is left when low exceeds high \ 2.
    // Otherwise, from high 4 on, the first divisor band holds 2, which takes the quotient
    // low (2 x low <= high); for high 2 and 3 every first divisor is redrawn, from low to
    // 1, where 1 takes the quotient 1. Below 2 the only divisor left would be 0.
    return high >= 2 && low <= high / 2;
}

Problem drawProblem(Operation op, const NumberRanges& ranges, RandomSource& random,
                    const Clock& clock)
{
    Range r = usableRange(ranges[op].low, ranges[op].high);
    if (op == Operation::Division)
        return drawDivision(r.low, r.high, random, clock);
    if (op == Operation::Multiplication) {
        if (const std::optional<int> top = highestMultiplicationBound(r.low)) {
            r.high = std::min(r.high, *top);
        } else {
            const RangeKeys& keys = rangeKeys(Operation::Multiplication);
            r = {keys.low.defaultValue, keys.high.defaultValue};
        }
    }
    Problem p;
    p.left = draw(random, clock, r.high, r.low);
    p.right = draw(random, clock, r.high, r.low);
    if (op == Operation::Subtraction && p.right > p.left)
        std::swap(p.left, p.right);
    return p;
}

Problem drawDivision(int low, int high, RandomSource& random, const Clock& clock)
{
    Range r = usableRange(low, high);
    if (!divisionFits(r.low, r.high))
        r = {kFallbackDivisionLow, kFallbackDivisionHigh};
    const auto halfHigh = static_cast<int>(r.high / 2);

    // 2 * divisor > high is "divisor > high / 2" with the fraction kept.
    int divisor = draw(random, clock, kFirstDivisorHigh, kFirstDivisorLow);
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
            const int quotient = draw(random, clock, halfHigh, r.low);
            if (quotient * divisor <= r.high)
                return {quotient * divisor, divisor};
        }
    } else {
        const QList<int> divisors = fittingDivisors(r);
        const auto last = static_cast<int>(divisors.size() - 1);
        divisor = divisors.at(draw(random, clock, last, 0));
    }
    // Only quotients that fit remain, so one draw among them ends it.
    const auto topQuotient = static_cast<int>(highestQuotient(r, divisor));
    const int quotient = draw(random, clock, topQuotient, r.low);
    return {quotient * divisor, divisor};
}

} // namespace quizzle
