#pragma once

#include "core/message.h"
#include "core/operation.h"

#include <QString>

#include <array>
#include <optional>

namespace quizzle {

// The texts of the eight range boxes in their tab order: for each operation (addition,
// subtraction, multiplication, division) its low box, then its high box.
inline constexpr int kRangeBoxCount = 8;
using RangeTexts = std::array<QString, kRangeBoxCount>;
constexpr int lowBox(Operation op)
{
    return 2 * indexOf(op);
}
constexpr int highBox(Operation op)
{
    return 2 * indexOf(op) + 1;
}

// The checks a save runs, in the order they run; None when every range is usable.
// ProductsTooLong: a multiplication answer could need more than four digits.
// DivisionEmpty: the division rule finds no problem in the range.
enum class RangeProblem {
    None,
    SameNumbers,
    TooSmall,
    DivisionZero,
    ZeroElsewhere,
    ProductsTooLong,
    DivisionEmpty
};

struct RangeMessage
{
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
    QString title; // empty: the application's title
};

struct RangeCheck
{
    RangeProblem problem = RangeProblem::None;
    // The boxes as the checks leave them: a range whose high number lies below its low
    // number has its two texts swapped, even when a later check fails. Untouched when
    // low and high are the same somewhere, since that check comes first.
    RangeTexts texts;
};

// Runs the checks on the box texts, each read as a number from its start (empty or
// non-numeric text counts as 0), and stops at the first that fails. loaded holds the
// texts the window opened with: the spread check applies only to ranges whose numbers
// differ from them, so that a range saved before, or the program's own multiplication
// range 3 to 12, is kept as it stands. The other checks apply to every range.
RangeCheck checkRanges(const RangeTexts& texts, const RangeTexts& loaded);

// What the user is told when check found a problem (the ranges it names are read from
// check.texts); nothing for RangeProblem::None.
std::optional<RangeMessage> rangeMessage(const RangeCheck& check);

// The whole number a box's text stands for, as the ranges hold it: read from the start
// of the text, rounded halves to even, kept within 16 bits.
int rangeBound(const QString& text);

} // namespace quizzle
