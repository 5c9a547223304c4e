#include "core/sheetlayout.h"

#include "core/practicesheet.h"
#include "core/printer.h"
#include "core/runstate.h"

#include <QCoreApplication>

#include <algorithm>

namespace quizzle {

namespace {

class SheetText
{
    Q_DECLARE_TR_FUNCTIONS(SheetText)
};

// Page geometry in inches from the top-left corner of the printable area.
constexpr double kHeaderY = 0.4;
constexpr double kBlankLineY = 0.5;
constexpr double kTitleRuleY = 0.7;
constexpr double kRuleLeft = 0.6;
constexpr double kRuleRight = 7.5;
constexpr double kGridLeft = 1.0;
constexpr double kGridTop = 1.2;
constexpr double kColumnStep = 1.3;
constexpr double kRowStep = 1.25;
constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr double kRightNumberDrop = 0.2;
constexpr double kAnswerRuleDrop = 0.4;
constexpr double kAnswerRuleLead = 0.06;
constexpr double kAnswerRuleLength = 0.6;
constexpr double kAnswerDrop = 0.5;
constexpr double kFooterY = 9.95;
constexpr double kFooterTextDrop = 0.1;

constexpr double kHeaderPoints = 11;
constexpr double kNumberPoints = 14;
constexpr double kSignPoints = 18;
constexpr double kFooterPoints = 8;
constexpr int kHeaderLineWidth = 2;
constexpr int kGridLineWidth = 4;
constexpr int kFooterLineWidth = 1;

constexpr char16_t kGridFont[] = u"Courier";
constexpr char16_t kFooterFont[] = u"Arial";

// The blanks to write on, each label followed by its line. The line starts 0.6" after the
// label's start, room for five characters of the 11-point face and a blank; a longer
// label pushes its line on to keep that blank.
constexpr double kLabelGap = 0.1;
// A pupil's name is written on the name blank, shrunk down to this size if need be to end
// before the next label; a name too long even then is cut short.
constexpr double kNameInset = 0.05;
constexpr double kSmallestNamePoints = 6;
constexpr double kNameStep = 0.5;

struct Blank
{
    const char* label;
    double labelX;
    double lineFrom;
    double lineTo;
};

constexpr Blank kBlanks[] = {
    {QT_TRANSLATE_NOOP("SheetText", "Name:"), 0.5, 1.1, 2.5},
    //: The class or form the pupil is in.
    {QT_TRANSLATE_NOOP("SheetText", "Room:"), 3.0, 3.6, 4.75},
    {QT_TRANSLATE_NOOP("SheetText", "Date:"), 5.3, 5.9, 7.0},
};

void printAt(Printer& printer, double x, double y, const QString& text)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print(text);
}

void printCentred(Printer& printer, double y, const QString& text)
{
    printAt(printer, (printer.printableWidth() - printer.textWidth(text)) / 2, y, text);
}

// A number too wide for its five-character field keeps the field's right edge, so that
// it stays in line with the numbers above it.
void printPadded(Printer& printer, double x, double y, int number)
{
    const QString text = rightAligned(number);
    if (text.size() > kPadWidth)
        x -= printer.textWidth(text) - printer.textWidth(QString(kPadWidth, u' '));
    printAt(printer, x, y, text);
}

// Sets the font size that lets text fit within width, from points down to the smallest
// size; the text as it then fits, cut short with an ellipsis if it still does not.
QString fitted(Printer& printer, QString text, double width, double points)
{
    printer.setFontSize(points);
    const double whole = printer.textWidth(text);
    if (whole <= width)
        return text;
    // Type does not shrink quite in proportion to its size: step down until it fits.
    for (double size = points * width / whole; size > kSmallestNamePoints; size -= kNameStep) {
        printer.setFontSize(size);
        if (printer.textWidth(text) <= width)
            return text;
    }
    printer.setFontSize(kSmallestNamePoints);
    while (text.size() > 1 && printer.textWidth(text) > width)
        text = text.first(text.size() - 2) + u'…';
    return text;
}

} // namespace

QString sheetFooter(Operation op, int sheetNo, const QDate& today, const QLocale& locale)
{
    //: The printed sheet's footer, in small print across the page: %1 is the operation
    //: ("Addition"), %2 the sheet number, %3 the notice of the terms the sheets are given
    //: under, %4 the date ("Dec-05-2026").
    return SheetText::tr("Quizzle™  -  %1 Practice Sheet No. %2  -  %3    Printed %4")
        .arg(operationName(op), QString::number(sheetNo),
             SheetText::tr("Free to copy for classroom use"),
             locale.toString(today, QStringLiteral("MMM-dd-yyyy")));
}

bool printSheetPage(Printer& printer, PracticeSheet& sheet, bool answerSheet, const QDate& today,
                    const QLocale& locale)
{
    const Printer::Unit savedUnit = printer.unit();
    const QString savedFont = printer.fontName();
    const Printer::Orientation savedOrientation = printer.orientation();
    printer.setOrientation(Printer::Orientation::Portrait);
    printer.setUnit(Printer::Unit::Inches);
    printer.setFontName(QString::fromUtf16(kGridFont));
    printer.setFontSize(kHeaderPoints);
    printer.setFontBold(false);
    printer.setLineWidth(kHeaderLineWidth);

    if (answerSheet) {
        if (sheet.pupil.isEmpty()) {
            printCentred(printer, kHeaderY, SheetText::tr("Quizzle™  -  Answer Sheet"));
        } else {
            //: The answer sheet's title for a pupil's sheet: %1 is the pupil's name
            const QString title =
                SheetText::tr("Quizzle™  -  Answer Sheet  -  %1").arg(sheet.pupil);
            // Centred on the page, it stays within the rule below it.
            const double middle = printer.printableWidth() / 2;
            const double room = 2 * std::min(middle - kRuleLeft, kRuleRight - middle);
            printCentred(printer, kHeaderY, fitted(printer, title, room, kHeaderPoints));
            printer.setFontSize(kHeaderPoints);
        }
        printer.line(kRuleLeft, kTitleRuleY, kRuleRight, kTitleRuleY);
    } else {
        for (const Blank& blank : kBlanks) {
            const QString label = SheetText::tr(blank.label);
            printAt(printer, blank.labelX, kHeaderY, label);
            const double lineFrom =
                std::max(blank.lineFrom, blank.labelX + printer.textWidth(label) + kLabelGap);
            printer.line(lineFrom, kBlankLineY, blank.lineTo, kBlankLineY);
        }
        if (!sheet.pupil.isEmpty()) {
            const Blank& name = kBlanks[0];
            const double from =
                std::max(name.lineFrom,
                         name.labelX + printer.textWidth(SheetText::tr(name.label)) + kLabelGap) +
                kNameInset;
            const double to = kBlanks[1].labelX - kLabelGap;
            printAt(printer, from, kHeaderY,
                    fitted(printer, sheet.pupil, to - from, kHeaderPoints));
            printer.setFontSize(kHeaderPoints);
        }
    }

    double x = kGridLeft;
    double y = kGridTop;
    printer.setFontSize(kNumberPoints);
    printer.setFontBold(true);
    printer.setLineWidth(kGridLineWidth);
    int k = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const SheetRecord r = parseSheetRecord(sheet.records.at(k));
            ++k;
            sheet.left = r.left;
            sheet.right = r.right;
            sheet.answer = r.answer;
            printPadded(printer, x, y, r.left);
            printPadded(printer, x, y + kRightNumberDrop, r.right);
            printer.setFontSize(kSignPoints);
            printer.setFontBold(false);
            printAt(printer, x, y + kRightNumberDrop, sheet.sign);
            printer.setFontSize(kNumberPoints);
            printer.setFontBold(true);
            printer.line(x - kAnswerRuleLead, y + kAnswerRuleDrop, x + kAnswerRuleLength,
                         y + kAnswerRuleDrop);
            if (answerSheet)
                printPadded(printer, x, y + kAnswerDrop, r.answer);
            x += kColumnStep;
        }
        y += kRowStep;
        x = kGridLeft;
    }
    y = kFooterY;

    printer.setFontName(QString::fromUtf16(kFooterFont));
    printer.setFontSize(kFooterPoints);
    printer.setFontBold(false);
    printer.setLineWidth(kFooterLineWidth);
    printer.line(kRuleLeft, y, kRuleRight, y);
    printCentred(printer, y + kFooterTextDrop,
                 sheetFooter(sheet.operation, sheet.number, today, locale));

    const bool printed = printer.endDocument();

    printer.setFontName(savedFont);
    printer.setUnit(savedUnit);
    printer.setOrientation(savedOrientation);
    printer.setFontBold(false);
    return printed;
}

} // namespace quizzle
