#include "core/rangecheck.h"

#include "core/generator.h"
#include "core/operation.h"
#include "core/random.h"
#include "core/scoring.h"
#include "core/storedsettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace quizzle {

namespace {
// The smallest difference between low and high that keeps problems from repeating.
constexpr double kMinimumSpread = 10;

class RangeMessages
{
    Q_DECLARE_TR_FUNCTIONS(RangeMessages)
};

// The highest low bound under which a division problem fits below high; 0 when none
// does (high below 2, which the earlier checks keep out).
int highestDivisionLow(int high)
{
    int low = high;
    while (low > 0 && !divisionFits(low, high))
        --low;
    return low;
}

// The lowest high bound a box can hold that lets a division problem fit above low.
std::optional<int> lowestDivisionHigh(int low)
{
    for (int high = low; high <= kMaxBound; ++high) {
        if (divisionFits(low, high))
            return high;
    }
    return std::nullopt;
}

QString productsTooLongText(int low, int high)
{
    //: %1 is the highest multiplication number, %2 its square. A sentence of advice follows.
    const QString why =
        RangeMessages::tr("Multiplication answers can have at most 4 digits, but %1 x %1 = %2.")
            .arg(high)
            .arg(int(high) * high);
    // The limit is the same for every low bound that has one; a low bound above it has
    // to come down as well.
    const int limit = highestMultiplicationBound(0).value_or(0);
    QString fix;
    if (low <= limit)
        //: %1 is the largest number whose square has 4 digits, %2 that square.
        fix = RangeMessages::tr(
            "Please change the highest multiplication number to %1 or less (%1 x %1 = %2).");
    else
        //: %1 is the largest number whose square has 4 digits, %2 that square.
        fix = RangeMessages::tr(
            "Please change both multiplication numbers to %1 or less (%1 x %1 = %2).");
    return why + u' ' + fix.arg(limit).arg(int(limit) * limit);
}

QString divisionEmptyText(int low, int high)
{
    //: %1 and %2 are the lowest and highest division numbers. A sentence of advice follows.
    const QString why = RangeMessages::tr("No division problem fits from %1 to %2: the answers "
                                          "start at the lowest number and the numbers to divide "
                                          "end at the highest.")
                            .arg(low)
                            .arg(high);
    const int lowFix = highestDivisionLow(high);
    const std::optional<int> highFix = lowestDivisionHigh(low);
    //: %1 and %2 are the bounds that would give division problems.
    const QString fix = highFix ? RangeMessages::tr("Please change the lowest division number to "
                                                    "%1 or less, or the highest to %2 or more.")
                                      .arg(lowFix)
                                      .arg(*highFix)
                                //: %1 is the bound that would give division problems.
                                : RangeMessages::tr("Please change the lowest division number to "
                                                    "%1 or less.")
                                      .arg(lowFix);
    return why + u' ' + fix;
}

} // namespace

RangeCheck checkRanges(const RangeTexts& texts, const RangeTexts& loaded)
{
    RangeCheck check{RangeProblem::None, texts};
    RangeTexts& t = check.texts;
    const auto low = [&t](Operation op) { return textValue(t[lowBox(op)]); };
    const auto high = [&t](Operation op) { return textValue(t[highBox(op)]); };
    // Numbers are compared, so 007 for 7, or the two bounds typed the other way round,
    // leave a range as it was loaded.
    const auto edited = [&](Operation op) {
        const double a = textValue(loaded[lowBox(op)]);
        const double b = textValue(loaded[highBox(op)]);
        return low(op) != std::min(a, b) || high(op) != std::max(a, b);
    };

    for (const Operation op : kOperations) {
        if (high(op) == low(op)) {
            check.problem = RangeProblem::SameNumbers;
            return check;
        }
    }
    for (const Operation op : kOperations) {
        if (high(op) < low(op))
            std::swap(t[lowBox(op)], t[highBox(op)]);
    }
    for (const Operation op : kOperations) {
        if (edited(op) && high(op) - low(op) < kMinimumSpread) {
            check.problem = RangeProblem::TooSmall;
            return check;
        }
    }
    if (low(Operation::Division) == 0 || high(Operation::Division) == 0) {
        check.problem = RangeProblem::DivisionZero;
        return check;
    }
    for (const Operation op :
         {Operation::Addition, Operation::Subtraction, Operation::Multiplication}) {
        if (low(op) == 0 || high(op) == 0) {
            check.problem = RangeProblem::ZeroElsewhere;
            return check;
        }
    }
    // Every bound is now a whole number from 1 to 999 with low below high.
    const auto bound = [&t](int box) { return rangeBound(t[box]); };
    const std::optional<int> multiTop =
        highestMultiplicationBound(bound(lowBox(Operation::Multiplication)));
    if (!multiTop || bound(highBox(Operation::Multiplication)) > *multiTop) {
        check.problem = RangeProblem::ProductsTooLong;
        return check;
    }
    if (!divisionFits(bound(lowBox(Operation::Division)), bound(highBox(Operation::Division)))) {
        check.problem = RangeProblem::DivisionEmpty;
        return check;
    }
    return check;
}

std::optional<RangeMessage> rangeMessage(const RangeCheck& check)
{
    using Icon = MessageIcon;
    using Buttons = MessageButtons;
    const auto bound = [&check](int box) { return rangeBound(check.texts[box]); };
    switch (check.problem) {
    case RangeProblem::None:
        return std::nullopt;
    case RangeProblem::SameNumbers:
        return RangeMessage{
            RangeMessages::tr("The Minimum and Maximum numbers are the same!\r\nThis means that "
                              "there is NO range of numbers to pick from. Please correct this "
                              "then click Save again"),
            Icon::Question, Buttons::Ok, RangeMessages::tr("Quizzle - NO RANGE??")};
    case RangeProblem::TooSmall:
        return RangeMessage{
            RangeMessages::tr("Based on your Lowest and Highest numbers, the range of numbers will "
                              "be too small. This means that the same numbers may appear in the "
                              "math expressions repeatedly. To avoid this, please change the "
                              "lowest and highest numbers so that there is at least a difference "
                              "of 10 numbers between them."),
            Icon::Information, Buttons::Ok, RangeMessages::tr("Range TOO Small")};
    case RangeProblem::DivisionZero:
        return RangeMessage{RangeMessages::tr("Division numbers cannot be set to zero"),
                            Icon::Information, Buttons::Ok, QString()};
    case RangeProblem::ZeroElsewhere:
        return RangeMessage{RangeMessages::tr("Numbers must be greater than zero"),
                            Icon::Information, Buttons::Ok, QString()};
    case RangeProblem::ProductsTooLong:
        return RangeMessage{productsTooLongText(bound(lowBox(Operation::Multiplication)),
                                                bound(highBox(Operation::Multiplication))),
                            Icon::Information, Buttons::Ok, QString()};
    case RangeProblem::DivisionEmpty:
        return RangeMessage{divisionEmptyText(bound(lowBox(Operation::Division)),
                                              bound(highBox(Operation::Division))),
                            Icon::Information, Buttons::Ok, QString()};
    }
    return std::nullopt;
}

int rangeBound(const QString& text)
{
    const double value = std::clamp(textValue(text), double(INT16_MIN), double(INT16_MAX));
    return int(roundHalfEven(value));
}

} // namespace quizzle
