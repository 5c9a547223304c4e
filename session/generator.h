#pragma once

#include <QtGlobal>

#include <optional>

namespace quizzle {

class RandomSource;
class Clock;
struct Module1;

struct Problem
{
    qint32 left = 0;
    qint32 right = 0;
};

// The operands of the drill's next problem for oper, drawn from its range in m
// (left operand first). Subtraction puts the larger number on the left; addition and
// multiplication keep the order of the draws. No problem for a code outside 0 to 3.
std::optional<Problem> drawProblem(qint16 oper, const Module1& m, RandomSource& random,
                                   const Clock& clock);

// An exact division built backwards from a divisor and a quotient: left = q x right with
// low <= q <= high \ 2 and left <= high; the divisor is drawn from 2 to 11 and, when it
// exceeds high / 2, redrawn from low to high \ 2. The redraws are bounded; ranges in
// which no problem fits get the nearest problem that does, never a hang or a zero
// divisor. Shared by the drill and the practice sheets.
Problem drawDivision(qint16 low, qint16 high, RandomSource& random, const Clock& clock);

} // namespace quizzle
