#pragma once

#include "core/operation.h"

#include <QString>

#include <array>
#include <optional>

namespace quizzle {

class RandomSource;
class Clock;
class NumberRanges;

inline constexpr int kSheetProblems = 35;
inline constexpr int kPadWidth = 5;

// The practice-sheet window's sheet: the chosen operation, the problem made last, the
// sheet's problem records in page order and the number of the last sheet printed.
struct PracticeSheet
{
    Operation operation = Operation::Addition;
    int left = 0;
    int right = 0;
    int answer = 0;
    QString sign;
    // "left,right,answer" in plain decimal, row by row.
    std::array<QString, kSheetProblems> records;
    int number = 0;
    // The pupil the sheet is for, printed on both pages; empty for a sheet for anyone.
    QString pupil;
};

// Everything a sheet problem is drawn with.
struct SheetDraw
{
    const NumberRanges& ranges;
    RandomSource& random;
    const Clock& clock;
};

// Makes one problem of sheet.operation from its range. Addition, subtraction and
// multiplication put the larger number on the left; division is the drill's exact,
// never-hanging rule.
void drawSheetProblem(PracticeSheet& sheet, const SheetDraw& draw);

// Replaces all 35 records with fresh problems.
void drawSheetProblems(PracticeSheet& sheet, const SheetDraw& draw);

// number right-aligned in a field of five characters; zero gives five blanks, as the "#"
// placeholder renders it. A number too wide for the field comes back whole, without
// blanks: its digits are never cut, and the page places it so that it still ends at the
// field's right edge.
QString rightAligned(int number);

struct SheetRecord
{
    int left = 0;
    int right = 0;
    int answer = 0;
};

QString sheetRecord(int left, int right, int answer);
// A record that is not three whole numbers reads as zeros, which print blank.
SheetRecord parseSheetRecord(const QString& record);

// The stored number of the last sheet printed, as a whole number that still has a
// successor in 32 bits; anything else is no number.
std::optional<int> parseSheetNo(const QString& text);

} // namespace quizzle
