#include "sheets/sheetgen.h"

#include "app/module1.h"
#include "session/generator.h"

#include <QStringList>

#include <limits>
#include <utility>

namespace quizzle {

namespace {

qint32 draw(const SheetDraw& d, qint16 high, qint16 low)
{
    return static_cast<qint32>(RandomBetween(d.random, d.clock, high, low));
}

void orderedPair(PracticeSheet& sheet, const SheetDraw& d, qint16 high, qint16 low)
{
    qint32 a = draw(d, high, low);
    qint32 b = draw(d, high, low);
    if (b > a)
        std::swap(a, b);
    sheet.SheetLeft = a;
    sheet.SheetRight = b;
}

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
    const Module1& m = d.ranges;
    switch (sheet.SheetOper) {
    case Addition:
        orderedPair(sheet, d, m.AddHigh, m.AddLow);
        sheet.SheetAnswer = sheet.SheetLeft + sheet.SheetRight;
        sheet.SheetSign = QStringLiteral("+");
        break;
    case Subtraction:
        orderedPair(sheet, d, m.MinusHigh, m.MinusLow);
        sheet.SheetAnswer = sheet.SheetLeft - sheet.SheetRight;
        sheet.SheetSign = QStringLiteral("-");
        break;
    case Multiplication:
        orderedPair(sheet, d, m.MultiHigh, m.MultiLow);
        sheet.SheetAnswer = sheet.SheetLeft * sheet.SheetRight;
        sheet.SheetSign = QStringLiteral("x");
        break;
    case Division: {
        const Problem p = drawDivision(m.DivLow, m.DivHigh, d.random, d.clock);
        sheet.SheetLeft = p.left;
        sheet.SheetRight = p.right;
        sheet.SheetAnswer = p.left / p.right;
        sheet.SheetSign = QStringLiteral("\u00F7");
        break;
    }
    default:
        break;
    }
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
    if (!value || *value == std::numeric_limits<qint32>::max())
        return std::nullopt;
    return value;
}

} // namespace quizzle
