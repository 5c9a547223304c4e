/*
 * Makes the problems of a practice sheet and converts them to and from the comma-separated records
 * the sheet stores. GetProbs fills each record by calling CreateExpr, which draws a problem from
 * the shared ranges into the sheet's last-problem fields; sheetRecord then formats those fields.
 * parseSheetRecord and parseSheetNo read stored text back through a strict 32-bit parse. rPad
 * right-aligns numbers for printing.
 */
#include "sheets/sheetgen.h"

#include "app/module1.h"
#include "session/generator.h"
#include "session/scoring.h"

#include <QStringList>

#include <limits>
#include <utility>

namespace quizzle {

namespace {

// Accepts blanks around the number. Reading 64 bits first means out-of-range text is refused
// instead of wrapping, and non-integer text also gives no value.
std::optional<qint32> parseInt32(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

void CreateExpr(PracticeSheet& sheet, const SheetDraw& d)
{
    const auto problem = drawProblem(sheet.SheetOper, d.ranges, d.random, d.clock);
    // With no problem drawn, the fields keep the last problem, and GetProbs writes that problem
    // again.
    if (!problem)
        return;
    Problem p = *problem;
    // For example, 3 and 8 drawn for addition become 8 and 3; division keeps the order it was
    // drawn in.
    if (sheet.SheetOper != Division && p.right > p.left)
        std::swap(p.left, p.right);
    sheet.SheetLeft = p.left;
    sheet.SheetRight = p.right;
    sheet.SheetAnswer = correctAnswer(sheet.SheetOper, p.left, p.right);
    // Blanks are removed from both ends so that only the sign itself is stored.
    sheet.SheetSign = operationSign(sheet.SheetOper).trimmed();
}

void GetProbs(PracticeSheet& sheet, const SheetDraw& d)
{
    for (QString& record : sheet.Probs) {
        CreateExpr(sheet, d);
        record = sheetRecord(sheet.SheetLeft, sheet.SheetRight, sheet.SheetAnswer);
    }
}

QString rPad(qint32 zNum)
{
    // Zero becomes empty text and pads to five blanks. For example, 42 gives three blanks then 42,
    // and -1234, already five characters, comes back unchanged.
    const QString text = zNum == 0 ? QString() : QString::number(zNum);
    if (text.size() >= kPadWidth)
        return text;
    return QString(kPadWidth - text.size(), u' ') + text;
}

QString sheetRecord(qint32 left, qint32 right, qint32 answer)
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

std::optional<qint32> parseSheetNo(const QString& text)
{
    const auto value = parseInt32(text);
    // The largest 32-bit value is refused because the next sheet number, one more, would not fit.
    if (!value || *value == std::numeric_limits<qint32>::max())
        return std::nullopt;
    return value;
}

} // namespace quizzle
