/*
 * Checks the eight range-box texts before a save and turns each failed check into the message the
 * user sees. checkRanges works on its own copy of the texts and reads each one with textValue. It
 * runs its checks in a fixed order and returns at the first failure, with the texts as the earlier
 * checks left them. rangeMessage maps the resulting problem to text, icon, buttons and title.
 * rangeBound converts a single box text to the 16-bit bound the ranges hold.
 */
#include "setup/rangecheck.h"

#include "app/module1.h"
#include "session/scoring.h"

#include <algorithm>
#include <utility>

namespace quizzle {

namespace {
// The smallest difference between low and high that keeps problems from repeating.
constexpr double kMinimumSpread = 10;
} // namespace

RangeCheck checkRanges(const RangeTexts& texts)
{
    // The swap below edits check.texts, so the caller's texts stay as they were given.
    RangeCheck check{RangeProblem::None, texts};
    RangeTexts& t = check.texts;
    // The lambdas read through t on every call, so after a swap low and high see the exchanged
    // texts.
    const auto low = [&t](qint16 oper) { return textValue(t[lowBox(oper)]); };
    const auto high = [&t](qint16 oper) { return textValue(t[highBox(oper)]); };

    for (qint16 oper = 0; oper < kOperationCount; ++oper) {
        // This runs first because equal ends have a spread of 0, which the spread check would
        // otherwise report as too small.
        if (high(oper) == low(oper)) {
            check.problem = RangeProblem::SameNumbers;
            return check;
        }
    }
    // Orders each range before its spread is measured: for example, low 30 and high 5 become low 5
    // and high 30, a spread of 25.
    for (qint16 oper = 0; oper < kOperationCount; ++oper) {
        if (high(oper) < low(oper))
            std::swap(t[lowBox(oper)], t[highBox(oper)]);
    }
    for (qint16 oper = 0; oper < kOperationCount; ++oper) {
        // For example, 1 to 10 gives a spread of 9 and fails, while 1 to 11 gives 10 and passes.
        if (high(oper) - low(oper) < kMinimumSpread) {
            check.problem = RangeProblem::TooSmall;
            return check;
        }
    }
    // Division is checked apart from the others so that its zero gets its own message; addition,
    // subtraction and multiplication share a single one.
    if (low(Division) == 0 || high(Division) == 0) {
        check.problem = RangeProblem::DivisionZero;
        return check;
    }
    for (qint16 oper : {Addition, Subtraction, Multiplication}) {
        if (low(oper) == 0 || high(oper) == 0) {
            check.problem = RangeProblem::ZeroElsewhere;
            return check;
        }
    }
    return check;
}

std::optional<RangeMessage> rangeMessage(RangeProblem problem)
{
    using Icon = MessageBoxes::Icon;
    using Buttons = MessageBoxes::Buttons;
    switch (problem) {
    case RangeProblem::None:
        return std::nullopt;
    case RangeProblem::SameNumbers:
        return RangeMessage{
            QStringLiteral("The Minimum and Maximum numbers are the same!\r\nThis means that there "
                           "is NO range of numbers to pick from. Please correct this then click "
                           "Save again"),
            Icon::Question, Buttons::Ok, QStringLiteral("Quizzle - NO RANGE??")};
    case RangeProblem::TooSmall:
        return RangeMessage{
            QStringLiteral("Based on your Lowest and Highest numbers, the range of numbers will be "
                           "too small. This means that the same numbers may appear in the math "
                           "expressions repeatedly. To avoid this, please change the lowest and "
                           "highest numbers so that there is at least a difference of 10 numbers "
                           "between them."),
            Icon::Information, Buttons::Ok, QStringLiteral("Range TOO Small")};
    case RangeProblem::DivisionZero:
        return RangeMessage{QStringLiteral("Division numbers cannot be set to zero"),
                            Icon::Information, Buttons::Ok, QString()};
    case RangeProblem::ZeroElsewhere:
        return RangeMessage{QStringLiteral("Numbers must be greater than zero"), Icon::Information,
                            Buttons::Ok, QString()};
    }
    // Reached only for a value that is none of the enumerators, such as one produced by a cast.
    return std::nullopt;
}

qint16 rangeBound(const QString& text)
{
    // Clamping before the cast keeps out-of-range text inside qint16: 99999 becomes 32767. The
    // value is then rounded half to even, so 2.5 gives 2 and 3.5 gives 4.
    const double value = std::clamp(textValue(text), double(INT16_MIN), double(INT16_MAX));
    return qint16(roundHalfEven(value));
}

} // namespace quizzle
