#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quizzle {

class RandomSource;
class Clock;
struct Module1;

inline constexpr int kSheetProblems = 35;
inline constexpr int kPadWidth = 5;

// The practice-sheet window's sheet: the chosen operation, the problem made last, the
// sheet's problem records in page order and the number of the last sheet printed.
struct PracticeSheet
{
    qint16 SheetOper = 0;
    qint32 SheetLeft = 0;
    qint32 SheetRight = 0;
    qint32 SheetAnswer = 0;
    QString SheetSign;
    // "left,right,answer" in plain decimal, row by row.
    std::array<QString, kSheetProblems> Probs;
    qint32 SheetNo = 0;
};

// Everything a sheet problem is drawn with.
struct SheetDraw
{
    const Module1& ranges;
    RandomSource& random;
    const Clock& clock;
};

// Makes one problem of sheet.SheetOper from its range. Addition, subtraction and
// multiplication put the larger number on the left; division is the drill's exact,
// never-hanging rule. A code outside 0 to 3 leaves the fields as they are.
void CreateExpr(PracticeSheet& sheet, const SheetDraw& draw);

// Replaces all 35 records with fresh problems.
void GetProbs(PracticeSheet& sheet, const SheetDraw& draw);

// zNum right-aligned in a field of five characters; zero gives five blanks, as the "#"
// placeholder renders it. A number too wide for the field comes back whole, without
// blanks: its digits are never cut, and the page places it so that it still ends at the
// field's right edge.
QString rPad(qint32 zNum);

struct SheetRecord
{
    qint32 left = 0;
    qint32 right = 0;
    qint32 answer = 0;
};

QString sheetRecord(qint32 left, qint32 right, qint32 answer);
// A record that is not three whole numbers reads as zeros, which print blank.
SheetRecord parseSheetRecord(const QString& record);

// The stored number of the last sheet printed, as a whole number that still has a
// successor in 32 bits; anything else is no number.
std::optional<qint32> parseSheetNo(const QString& text);

} // namespace quizzle
