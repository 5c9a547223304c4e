#pragma once

#include <optional>

namespace quizzle {

class RandomSource;
class Clock;
class NumberRanges;
enum class Operation;

struct Problem
{
    int left = 0;
    int right = 0;
};

// The operands of the drill's next problem for op, drawn from its range (left operand
// first). Subtraction puts the larger number on the left; addition and multiplication
// keep the order of the draws.
// Bounds are first put in order and limited to 0 to 999, so every operand fits the
// three digit cells of the problem row. A multiplication range beyond
// highestMultiplicationBound (possible only in an edited settings file) has its high
// bound lowered to it, or, when nothing fits, gives way to the default range 3 to 12,
// so that every answer can be typed.
Problem drawProblem(Operation op, const NumberRanges& ranges, RandomSource& random,
                    const Clock& clock);

// Largest answer the pupil can type: kMaxAnswerDigits nines.
inline constexpr int kMaxAnswer = 9999;

// Highest multiplication bound that keeps every product within kMaxAnswer when the
// range starts at low. Both operands can be the high bound itself, so this is 99
// (99 x 99 = 9801, 100 x 100 = 10000) for every low bound up to 99; nothing when even
// low x low is too long. The setup window refuses ranges beyond it, and the drill and
// the sheets keep a stored one within it.
std::optional<int> highestMultiplicationBound(int low);

// Whether the division rule below can make any problem from low to high (bounds in
// order, from 0): the setup window refuses ranges where it cannot, and drawDivision
// falls back to the default range for them.
bool divisionFits(int low, int high);

// The divisor's first draw, and the range a division range without any problem gives
// way to.
inline constexpr int kFirstDivisorLow = 2;
inline constexpr int kFirstDivisorHigh = 11;
inline constexpr int kFallbackDivisionLow = 2;
inline constexpr int kFallbackDivisionHigh = 32;

// An exact division built backwards from a divisor and a quotient: left = q x right with
// low <= q <= high \ 2 and left <= high; the divisor is drawn from 2 to 11 and, when it
// exceeds high / 2, redrawn from low to high \ 2; the quotient is redrawn while the
// dividend exceeds high. Shared by the drill and the practice sheets.
// Bounds are first put in order and limited to 0 to 999, as the settings loader keeps
// them. Ranges where the redraws could run for ever never hang: each redraw loop stops
// after 64 draws. A divisor that cannot be redrawn, or that leaves no quotient, is then
// replaced by one drawn among the divisors that do (2 to 11 up to high / 2, and low to
// high \ 2), and the quotient is drawn among those that fit it (low to
// min(high \ 2, high / divisor)). When divisionFits finds no problem in the range (low
// above high \ 2, or high below 2), the problem comes from the default range 2 to 32.
// The divisor is never 0; with low 0 the quotient (and the dividend) may be 0.
Problem drawDivision(int low, int high, RandomSource& random, const Clock& clock);

} // namespace quizzle
