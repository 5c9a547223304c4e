/*
 * Draws practice-sheet problems, turns them to and from the stored "left,right,answer" text, pads
 * numbers for the page and parses the stored sheet number. drawSheetProblem writes into the
 * sheet's single current-problem fields, and drawSheetProblems reuses them for each row. After a
 * fill, those fields therefore hold the last row's problem.
 */
#include "core/practicesheet.h"

#include "core/generator.h"
#include "core/operation.h"
#include "core/runstate.h"
#include "core/scoring.h"

#include <QStringList>

#include <limits>
#include <utility>

namespace quizzle {

namespace {

// Reads through 64 bits first, so text such as 3000000000 is refused as out of range instead of
// wrapping; blanks around the number are ignored.
std::optional<int> parseInt32(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

void drawSheetProblem(PracticeSheet& sheet, const SheetDraw& d)
{
    Problem p = drawProblem(sheet.operation, d.ranges, d.random, d.clock);
    // Division keeps its drawn order; the other operations turn 3 and 8 into 8 and 3 before the
    // answer is computed, so 3 - 8 prints as 8 - 3.
    if (sheet.operation != Operation::Division && p.right > p.left)
        std::swap(p.left, p.right);
    sheet.left = p.left;
    sheet.right = p.right;
    sheet.answer = correctAnswer(sheet.operation, p.left, p.right);
    sheet.sign = sheetSign(sheet.operation);
}

void drawSheetProblems(PracticeSheet& sheet, const SheetDraw& d)
{
    for (QString& record : sheet.records) {
        drawSheetProblem(sheet, d);
        record = sheetRecord(sheet.left, sheet.right, sheet.answer);
    }
}

QString rightAligned(int number)
{
    // Zero becomes an empty text and so pads to five blanks; 42 gives three blanks followed by
    // "42".
    const QString text = number == 0 ? QString() : QString::number(number);
    if (text.size() >= kPadWidth)
        return text;
    return QString(kPadWidth - text.size(), u' ') + text;
}

QString sheetRecord(int left, int right, int answer)
{
    return QString::number(left) + u',' + QString::number(right) + u',' + QString::number(answer);
}

SheetRecord parseSheetRecord(const QString& record)
{
    const QStringList parts = record.split(u',');
    if (parts.size() != 3)
        return {};
    const auto left = parseInt32(parts[0]);
    const auto right = parseInt32(parts[1]);
    const auto answer = parseInt32(parts[2]);
    if (!left || !right || !answer)
        return {};
    return {*left, *right, *answer};
}

std::optional<int> parseSheetNo(const QString& text)
{
    const auto value = parseInt32(text);
    // The largest int is refused because the next sheet's number would overflow.
    if (!value || *value == std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

} // namespace quizzle
