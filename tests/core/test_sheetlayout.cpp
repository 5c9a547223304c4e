/*
 * Prints a practice sheet page through a RecordingPrinter and compares what it drew with a page
 * rebuilt by hand from the layout's coordinates. The printer logs every text and line as a
 * PrintStep, together with the font, size, bold flag, line width and unit in effect at that
 * moment. sampleSheet supplies known subtraction records and expectedPage lists the steps in
 * drawing order; same compares steps within a small tolerance, and describe spells out a mismatch.
 * Further cases check that the printer's own settings are put back, that a zero answer prints
 * blank above its rule, that wide numbers keep the right edge and that the footer date follows the
 * language.
 */
#include "core/practicesheet.h"
#include "core/sheetlayout.h"
#include "support/recordingprinter.h"

#include <QTest>

using namespace quizzle;
using test::PrintStep;
using test::RecordedDocument;
using test::RecordingPrinter;

namespace {

using Unit = Printer::Unit;

// Centring below uses this width: a centred string starts at (width - text width) / 2.
constexpr double kPrintableWidth = test::RecordingPrintService::kPrintableWidthInches;
const QDate kToday(2026, 12, 5);
// This is the footer expected on sheet 101 in the C locale; the printed date is month, day and
// year joined by dashes.
const QString kFooter = QStringLiteral("Quizzle\u2122  -  Subtraction Practice Sheet No. 101  -  "
                                       "Free to copy for classroom use    Printed Dec-05-2026");

PrintStep text(const QString& t, double x, double y, const QString& font, double size, bool bold,
               int lineWidth)
{
    // Value-initialising the step leaves x2 and y2 at zero for text steps.
    PrintStep s{};
    s.kind = PrintStep::Text;
    s.text = t;
    s.x1 = x;
    s.y1 = y;
    s.fontName = font;
    s.fontSize = size;
    s.bold = bold;
    s.lineWidth = lineWidth;
    s.unit = Unit::Inches;
    return s;
}

PrintStep line(double x1, double y1, double x2, double y2, const QString& font, double size,
               bool bold, int lineWidth)
{
    // A line starts as an empty-text step and is then given its kind and its end point.
    PrintStep s = text(QString(), x1, y1, font, size, bold, lineWidth);
    s.kind = PrintStep::Line;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

bool near(double a, double b)
{
    // Coordinates come from sums such as 2.45 + 0.4, so exact equality on doubles would be
    // fragile.
    return qAbs(a - b) < 1e-9;
}

QString describe(const PrintStep& s)
{
    // describe only makes failure messages readable.
    return QStringLiteral("%1 '%2' (%3, %4)-(%5, %6) %7 %8%9 w%10 u%11")
        .arg(s.kind == PrintStep::Text ? QStringLiteral("text") : QStringLiteral("line"), s.text)
        .arg(s.x1)
        .arg(s.y1)
        .arg(s.x2)
        .arg(s.y2)
        .arg(s.fontName)
        .arg(s.fontSize)
        .arg(s.bold ? QStringLiteral(" bold") : QString())
        .arg(s.lineWidth)
        .arg(int(s.unit));
}

bool same(const PrintStep& a, const PrintStep& b)
{
    // End points are compared only for lines, since a text step carries just a start point.
    return a.kind == b.kind && a.text == b.text && near(a.x1, b.x1) && near(a.y1, b.y1) &&
           (a.kind == PrintStep::Text || (near(a.x2, b.x2) && near(a.y2, b.y2))) &&
           a.fontName == b.fontName && a.fontSize == b.fontSize && a.bold == b.bold &&
           a.lineWidth == b.lineWidth && a.unit == b.unit;
}

// Cell k holds left 10 + k, right k and their difference; cell 7 is 5 - 5, a zero answer.
PracticeSheet sampleSheet()
{
    PracticeSheet sheet;
    sheet.operation = Operation::Subtraction;
    sheet.sign = QStringLiteral("-");
    sheet.number = 101;
    // sheetRecord's third argument is the answer, so every cell's difference is 10; for example,
    // cell 34 is 44 - 34 = 10.
    for (int k = 0; k < kSheetProblems; ++k)
        sheet.records[k] = sheetRecord(10 + k, k, 10);
    // A record is comma-separated text holding the left operand, the right operand and the answer.
    // Cell 7 is overwritten as raw text to get a zero answer.
    sheet.records[7] = QStringLiteral("5,5,0");
    return sheet;
}

// The page written out step by step from the layout's numbers.
QList<PrintStep> expectedPage(const PracticeSheet& sheet, bool answerSheet)
{
    const QString courier = QStringLiteral("Courier");
    QList<PrintStep> steps;
    if (answerSheet) {
        // The answer sheet replaces the Name, Room and Date fields with a centred title and a rule
        // beneath it.
        const QString title = QStringLiteral("Quizzle\u2122  -  Answer Sheet");
        steps << text(title, (kPrintableWidth - RecordingPrinter::widthInches(title, 11)) / 2, 0.4,
                      courier, 11, false, 2)
              << line(0.6, 0.7, 7.5, 0.7, courier, 11, false, 2);
    } else {
        // Each label is followed by an underline at y 0.5, a tenth of an inch below the label's
        // top.
        steps << text(QStringLiteral("Name:"), 0.5, 0.4, courier, 11, false, 2)
              << line(1.1, 0.5, 2.5, 0.5, courier, 11, false, 2)
              << text(QStringLiteral("Room:"), 3.0, 0.4, courier, 11, false, 2)
              << line(3.6, 0.5, 4.75, 0.5, courier, 11, false, 2)
              << text(QStringLiteral("Date:"), 5.3, 0.4, courier, 11, false, 2)
              << line(5.9, 0.5, 7.0, 0.5, courier, 11, false, 2);
    }
    // Five columns by seven rows give 35 cells read in row order, so k runs through records 0 to
    // 34.
    const double columns[] = {1.0, 2.3, 3.6, 4.9, 6.2};
    const double rows[] = {1.2, 2.45, 3.7, 4.95, 6.2, 7.45, 8.7};
    int k = 0;
    for (double y : rows) {
        for (double x : columns) {
            const SheetRecord r = parseSheetRecord(sheet.records[k++]);
            // Numbers are right-aligned in a fixed field. The right operand sits 0.2 in below the
            // left one, and the sign shares its position in 18-point, non-bold type. The 14-point
            // rule runs from 0.06 in left of the cell to 0.6 in right of it, at y + 0.4.
            steps << text(rightAligned(r.left), x, y, courier, 14, true, 4)
                  << text(rightAligned(r.right), x, y + 0.2, courier, 14, true, 4)
                  << text(sheet.sign, x, y + 0.2, courier, 18, false, 4)
                  << line(x - 0.06, y + 0.4, x + 0.6, y + 0.4, courier, 14, true, 4);
            // Only the answer sheet prints the answer, 0.5 in below the top of the cell.
            if (answerSheet)
                steps << text(rightAligned(r.answer), x, y + 0.5, courier, 14, true, 4);
        }
    }
    const QString arial = QStringLiteral("Arial");
    // The footer's rule and text use Arial 8 with line width 1, so Arial is the last font used on
    // the page.
    steps << line(0.6, 9.95, 7.5, 9.95, arial, 8, false, 1)
          << text(kFooter, (kPrintableWidth - RecordingPrinter::widthInches(kFooter, 8)) / 2, 10.05,
                  arial, 8, false, 1);
    return steps;
}

} // namespace

class TestSheetLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageIsLaidOutStepByStep_data();
    void pageIsLaidOutStepByStep();
    void printerSettingsAreRestored_data();
    void printerSettingsAreRestored();
    void zeroAnswerPrintsBlankAboveItsRule();
    void widerNumbersKeepTheRightEdge();
    void footerDateFollowsTheLanguage();
};

void TestSheetLayout::pageIsLaidOutStepByStep_data()
{
    QTest::addColumn<bool>("answerSheet");
    QTest::newRow("practice sheet") << false;
    QTest::newRow("answer sheet") << true;
}

void TestSheetLayout::pageIsLaidOutStepByStep()
{
    QFETCH(bool, answerSheet);
    PracticeSheet sheet = sampleSheet();
    RecordedDocument doc;
    // With false as the second argument this printer succeeds, so its failure message is left
    // empty.
    RecordingPrinter printer(doc, false, QString());
    // The page argument selects the page: 0 prints the practice sheet and 1 the answer sheet.
    QVERIFY(printSheetPage(printer, sheet, answerSheet ? 1 : 0, kToday, QLocale::c()));
    QVERIFY(doc.ended);

    // A fresh sample is used because printing changes the sheet's fields, as the checks below
    // show.
    const QList<PrintStep> expected = expectedPage(sampleSheet(), answerSheet);
    // The sizes are compared first, so the loop below cannot read past either list.
    QCOMPARE(doc.steps.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(same(doc.steps[i], expected[i]),
                 qPrintable(QStringLiteral("step %1: got %2, want %3")
                                .arg(i)
                                .arg(describe(doc.steps[i]), describe(expected[i]))));
    // Reading the records back leaves the last problem in the sheet's fields.
    QCOMPARE(sheet.left, 44);
    QCOMPARE(sheet.right, 34);
    QCOMPARE(sheet.answer, 10);
}

void TestSheetLayout::printerSettingsAreRestored_data()
{
    QTest::addColumn<bool>("fail");
    QTest::newRow("printed") << false;
    QTest::newRow("failed") << true;
}

void TestSheetLayout::printerSettingsAreRestored()
{
    QFETCH(bool, fail);
    PracticeSheet sheet = sampleSheet();
    RecordedDocument doc;
    RecordingPrinter printer(doc, fail, QStringLiteral("Out of paper."));
    // Settings unlike the sheet's are set first, so the checks below can tell whether
    // printSheetPage restores them.
    printer.setUnit(Unit::Twips);
    printer.setFontName(QStringLiteral("Times"));
    printer.setFontBold(true);
    printer.setOrientation(Printer::Orientation::Landscape);
    // Clearing the recorded orientations drops the Landscape set above, so element 0 is the first
    // orientation printSheetPage chose.
    doc.orientationsSet.clear();

    // A failing printer makes printSheetPage return false; the restoration checks below must hold
    // either way.
    QCOMPARE(printSheetPage(printer, sheet, 0, kToday, QLocale::c()), !fail);

    QCOMPARE(doc.orientationsSet.value(0), Printer::Orientation::Portrait);
    // At the end of the document the page was still portrait, in inches, with the footer's Arial
    // font.
    QCOMPARE(doc.orientationAtEnd, Printer::Orientation::Portrait);
    QCOMPARE(doc.unitAtEnd, Unit::Inches);
    QCOMPARE(doc.fontNameAtEnd, QStringLiteral("Arial"));
    // Afterwards the printer reports the caller's unit, font and orientation again.
    QCOMPARE(printer.unit(), Unit::Twips);
    QCOMPARE(printer.fontName(), QStringLiteral("Times"));
    QCOMPARE(printer.orientation(), Printer::Orientation::Landscape);
    QVERIFY(!doc.steps.isEmpty());
    // Every step was drawn in inches, so the earlier Twips setting never reached the page.
    for (const PrintStep& s : doc.steps)
        QCOMPARE(s.unit, Unit::Inches);
}

void TestSheetLayout::zeroAnswerPrintsBlankAboveItsRule()
{
    PracticeSheet sheet = sampleSheet();
    RecordedDocument doc;
    RecordingPrinter printer(doc, false, QString());
    QVERIFY(printSheetPage(printer, sheet, 1, kToday, QLocale::c()));
    // Cell 7: second row, third column.
    const double x = 3.6, y = 2.45;
    // Each flag keeps the result from the last step found at its position.
    bool blankAnswer = false, rule = false, left = false;
    for (const PrintStep& s : doc.steps) {
        // The answer position is 0.5 in below the top of the cell; a zero answer must print only
        // blanks there.
        if (s.kind == PrintStep::Text && near(s.x1, x) && near(s.y1, y + 0.5))
            blankAnswer = s.text.trimmed().isEmpty();
        if (s.kind == PrintStep::Text && near(s.x1, x) && near(s.y1, y))
            left = s.text == QStringLiteral("    5");
        if (s.kind == PrintStep::Line && near(s.x1, x - 0.06) && near(s.y1, y + 0.4))
            rule = near(s.x2, x + 0.6) && s.lineWidth == 4;
    }
    QVERIFY(left);
    QVERIFY(blankAnswer);
    QVERIFY(rule);
}

void TestSheetLayout::widerNumbersKeepTheRightEdge()
{
    PracticeSheet sheet = sampleSheet();
    // Switching the operation and sign to multiplication allows six-digit answers.
    sheet.operation = Operation::Multiplication;
    sheet.sign = QStringLiteral("x");
    // 999 x 999 gives the six-character answer 998001, one character wider than the five-character
    // field.
    sheet.records[0] = QStringLiteral("999,999,998001");
    sheet.records[1] = QStringLiteral("9,3,27");
    RecordedDocument doc;
    RecordingPrinter printer(doc, false, QString());
    QVERIFY(printSheetPage(printer, sheet, 1, kToday, QLocale::c()));
    // Finds the first 14-point text step at height y within half an inch of the cell and returns
    // where its text ends, or -1 if there is none. The 14-point filter skips the 18-point sign.
    const auto rightEdge = [&doc](double y, double cellX) {
        for (const PrintStep& s : doc.steps) {
            if (s.kind == PrintStep::Text && near(s.y1, y) && s.x1 > cellX - 0.5 &&
                s.x1 < cellX + 0.5 && s.fontSize == 14)
                return s.x1 + RecordingPrinter::widthInches(s.text, 14);
        }
        return -1.0;
    };
    // A field's right edge is the cell's x plus the width of five 14-point characters.
    const double fieldEnd = 1.0 + RecordingPrinter::widthInches(QStringLiteral("12345"), 14);
    QVERIFY(near(rightEdge(1.7, 1.0), fieldEnd));       // 998001, one character further left
    QVERIFY(near(rightEdge(1.2, 1.0), fieldEnd));       // 999 above it
    // The next column starts 1.3 in further right, so its edge moves by the same amount.
    QVERIFY(near(rightEdge(1.7, 2.3), 1.3 + fieldEnd)); // 27 in the next cell
}

void TestSheetLayout::footerDateFollowsTheLanguage()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // sheetFooter builds the footer from the operation's name, the sheet number, the date and the
    // locale.
    const QString footer = sheetFooter(Operation::Division, 7, kToday, german);
    QVERIFY2(
        footer.startsWith(QStringLiteral("Quizzle\u2122  -  Division Practice Sheet No. 7  -  ")),
        qPrintable(footer));
    // The date is month, day and year, using the locale's short month name, here the German one.
    QVERIFY2(footer.endsWith(QStringLiteral("    Printed ") +
                             german.monthName(12, QLocale::ShortFormat) +
                             QStringLiteral("-05-2026")),
             qPrintable(footer));
    // No English month name may remain in the footer.
    QVERIFY(!footer.contains(QStringLiteral("Dec")));
}

QTEST_GUILESS_MAIN(TestSheetLayout)
#include "test_sheetlayout.moc"
