#pragma once

#include "platform/messages.h"

#include <QString>

#include <array>
#include <optional>

namespace quizzle {

// The texts of the eight range boxes in their tab order: for each operation (addition,
// subtraction, multiplication, division) its low box, then its high box.
inline constexpr int kRangeBoxCount = 8;
using RangeTexts = std::array<QString, kRangeBoxCount>;
constexpr int lowBox(qint16 oper)
{
    return 2 * oper;
}
constexpr int highBox(qint16 oper)
{
    return 2 * oper + 1;
}

// The checks a save runs, in the order they run; None when every range is usable.
enum class RangeProblem { None, SameNumbers, TooSmall, DivisionZero, ZeroElsewhere };

struct RangeMessage
{
    QString text;
    MessageBoxes::Icon icon;
    MessageBoxes::Buttons buttons;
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
// non-numeric text counts as 0), and stops at the first that fails.
RangeCheck checkRanges(const RangeTexts& texts);

// What the user is told when a check fails; nothing for RangeProblem::None.
std::optional<RangeMessage> rangeMessage(RangeProblem problem);

// The whole number a box's text stands for, as the ranges hold it: read from the start
// of the text, rounded halves to even, kept within 16 bits.
qint16 rangeBound(const QString& text);

} // namespace quizzle
