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
// Bounds are first put in order and limited to 0 to 999, so every operand fits the
// three digit cells of the problem row.
std::optional<Problem> drawProblem(qint16 oper, const Module1& m, RandomSource& random,
                                   const Clock& clock);

// An exact division built backwards from a divisor and a quotient: left = q x right with
// low <= q <= high \ 2 and left <= high; the divisor is drawn from 2 to 11 and, when it
// exceeds high / 2, redrawn from low to high \ 2; the quotient is redrawn while the
// dividend exceeds high. Shared by the drill and the practice sheets.
// Bounds are first put in order and limited to 0 to 999, as the settings loader keeps
// them. Ranges where the redraws could run for ever never hang: each redraw loop stops
// after 64 draws. A divisor that cannot be redrawn, or that leaves no quotient, is then
// replaced by one drawn among the divisors that do (2 to 11 up to high / 2, and low to
// high \ 2), and the quotient is drawn among those that fit it (low to
// min(high \ 2, high / divisor)). When no problem fits the range at all (low above
// high \ 2, or high below 2), the problem comes from the default range 2 to 32. The
// divisor is never 0; with low 0 the quotient (and the dividend) may be 0.
Problem drawDivision(qint16 low, qint16 high, RandomSource& random, const Clock& clock);

} // namespace quizzle
