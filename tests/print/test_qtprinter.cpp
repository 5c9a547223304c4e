/*
 * Tests the Qt printer by writing PDFs into a temporary folder and reading them back through the
 * helpers: words with their boxes, page sizes, a rendered page image, and the fonts pdffonts
 * lists. Positions are checked against an 18-point edge, so a position of x inches lands at 18 +
 * 72x points. The tests cover unit conversion, where text starts and where tabs stop, flow onto
 * further pages, wrapping, a drawn line, font choice and orientation. They also cover the two ways
 * endDocument fails.
 */
#include "platform/qtprinter.h"
#include "support/printcheck.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quizzle;
using namespace quizzle::test;

namespace {
// PDF pages keep a quarter-inch edge; pdftotext measures in points.
constexpr double kEdge = 18;
// Allowance, in points, for where a word's box begins.
constexpr double kTolerance = 1.5;

const PdfWord* findWord(const QList<PdfWord>& words, const QString& text)
{
    // The first word with exactly this text, or null when there is none.
    for (const PdfWord& w : words) {
        if (w.text == text)
            return &w;
    }
    return nullptr;
}
} // namespace

// The printer on Qt's print system, checked through the PDF files it writes. The
// process runs without a reachable print server, so its page is the standard one.
class TestQtPrinter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void unitsAndMeasuring();
    void textSitsTopLeftAndTabsStopEveryEightColumns();
    void longTextFlowsOntoFurtherPages();
    void overlongLinesWrapInsideThePage();
    void linesAreDrawnInBlack();
    void coreFontsPrintInMetricCompatibleFaces_data();
    void coreFontsPrintInMetricCompatibleFaces();
    void landscapePage();
    void unwritableFileFails();
    void withoutAPrinterTheJobFails();

private:
    // A path inside the temporary folder, whose validity initTestCase checks.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    QtPrintService m_service;
};

void TestQtPrinter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // An empty path is passed only to learn whether the PDF tool is installed; an error calling it
    // missing stops the case.
    pdfText(QString(), &error);
    QVERIFY2(!error.contains(u"missing"_qs), qPrintable(error));
}

void TestQtPrinter::unitsAndMeasuring()
{
    auto printer = m_service.openPdf(path(u"units.pdf"_qs), u"units"_qs);
    // A new printer measures in twips.
    QCOMPARE(printer->unit(), Printer::Unit::Twips);
    printer->setUnit(Printer::Unit::Inches);
    printer->setCurrentX(1.5);
    printer->setCurrentY(0.25);
    printer->setUnit(Printer::Unit::Points);
    // The position stays put across unit changes: 1.5 inches at 72 points each is 108, and 0.25
    // inch is 18.
    QCOMPARE(printer->currentX(), 108.0);
    QCOMPARE(printer->currentY(), 18.0);
    printer->setUnit(Printer::Unit::Twips);
    // 1.5 inches at 1440 twips each gives 2160.
    QCOMPARE(printer->currentX(), 2160.0);

    // Courier New (or its metric twin) advances 0.6 of the size per character.
    printer->setFontName(u"Courier New"_qs);
    printer->setFontSize(10);
    printer->setUnit(Printer::Unit::Points);
    // Ten characters at 0.6 x 10 points each make 60 points; size 20 doubles that to 120.
    QVERIFY2(qAbs(printer->textWidth(u"0123456789"_qs) - 60.0) < 0.5,
             qPrintable(QString::number(printer->textWidth(u"0123456789"_qs))));
    printer->setFontSize(20);
    QVERIFY(qAbs(printer->textWidth(u"0123456789"_qs) - 120.0) < 1.0);
    const double inches = [&] {
        printer->setUnit(Printer::Unit::Inches);
        return printer->printableWidth();
    }();
    printer->setUnit(Printer::Unit::Twips);
    // The printable width agrees across units: inches times 1440 twips.
    QVERIFY(qAbs(printer->printableWidth() - inches * 1440) < 1);
    // A4 or Letter less two quarter-inch edges.
    QVERIFY2(inches > 7.7 && inches < 8.05, qPrintable(QString::number(inches)));
    // One character so the document has a page to end.
    printer->print(u"x"_qs);
    QVERIFY(printer->endDocument());
}

void TestQtPrinter::textSitsTopLeftAndTabsStopEveryEightColumns()
{
    const QString file = path(u"tabs.pdf"_qs);
    auto printer = m_service.openPdf(file, u"tabs"_qs);
    printer->setFontName(u"Courier New"_qs);
    printer->setFontSize(10);
    printer->setUnit(Printer::Unit::Inches);
    printer->setCurrentX(1);
    printer->setCurrentY(2);
    printer->print(u"Anchor"_qs);
    // Printing returns X to 0 and moves Y down one line of 10-point text, between 0.1 and 0.25
    // inch.
    QCOMPARE(printer->currentX(), 0.0);
    QVERIFY(printer->currentY() > 2.1 && printer->currentY() < 2.25);
    printer->setCurrentY(3);
    // Tabs and CRLF breaks in one call; at 6 points per character a stop falls every 48 points.
    printer->print(u"A\tBB\t\tC\r\nabcdefgh\tD\r\nabcdefghi\tE"_qs);
    QVERIFY2(printer->endDocument(), qPrintable(printer->errorText()));

    QString error;
    const QList<PdfWord> words = pdfWords(file, nullptr, &error);
    QVERIFY2(!words.isEmpty(), qPrintable(error));
    const PdfWord* anchor = findWord(words, u"Anchor"_qs);
    QVERIFY(anchor);
    // X of 1 inch puts the word at 18 + 72 = 90 points.
    QVERIFY(qAbs(anchor->xMin - (kEdge + 72)) < kTolerance);
    // The top of the text, not its baseline, sits at the position.
    QVERIFY2(anchor->yMin > kEdge + 144 - 1 && anchor->yMin < kEdge + 144 + 3,
             qPrintable(QString::number(anchor->yMin)));

    struct Expect
    {
        const char16_t* word;
        int column;
        int row;
    };
    // A tab at a stop moves on to the next one.
    const Expect expected[] = {{u"A", 0, 0},        {u"BB", 8, 0}, {u"C", 24, 0},
                               {u"abcdefgh", 0, 1}, {u"D", 16, 1}, {u"abcdefghi", 0, 2},
                               {u"E", 16, 2}};
    const PdfWord* a = findWord(words, u"A"_qs);
    QVERIFY(a);
    for (const Expect& e : expected) {
        const PdfWord* w = findWord(words, QString::fromUtf16(e.word));
        QVERIFY2(w, qPrintable(QString::fromUtf16(e.word)));
        // Column c sits at 18 + 6c points, so "C" at column 24 starts at 162.
        QVERIFY2(qAbs(w->xMin - (kEdge + 6.0 * e.column)) < kTolerance,
                 qPrintable(QString::fromUtf16(e.word) + u" at "_qs + QString::number(w->xMin)));
        // Rows follow each other at the font's line spacing, a little over the size.
        const double rowTop = a->yMin + e.row * (w->yMax - w->yMin);
        QVERIFY2(qAbs(w->yMin - rowTop) < 2.5, qPrintable(QString::fromUtf16(e.word)));
    }
}

void TestQtPrinter::longTextFlowsOntoFurtherPages()
{
    const QString file = path(u"long.pdf"_qs);
    auto printer = m_service.openPdf(file, u"long"_qs);
    printer->setFontSize(12);
    QString text;
    const int lineCount = 250;
    for (int i = 1; i <= lineCount; ++i)
        text += u"Line%1\tend%1\r\n"_qs.arg(i, 4, 10, QLatin1Char('0'));
    printer->print(text);
    QVERIFY2(printer->endDocument(), qPrintable(printer->errorText()));

    QList<PdfPage> pages;
    const QList<PdfWord> words = pdfWords(file, &pages);
    QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
    QStringList lines;
    int lastPage = 0;
    for (const PdfWord& w : words) {
        // Words come in page order.
        QVERIFY(w.page >= lastPage);
        lastPage = w.page;
        // Nothing runs off the foot of a page.
        QVERIFY2(w.yMax <= pages[w.page].height - kEdge + 1, qPrintable(w.text));
        QVERIFY(w.yMin >= kEdge - 1);
        if (w.text.startsWith(u"Line"_qs))
            lines.append(w.text);
    }
    // Every line appears once and in order, none lost at a page break.
    QCOMPARE(lines.size(), lineCount);
    for (int i = 0; i < lineCount; ++i)
        QCOMPARE(lines[i], u"Line%1"_qs.arg(i + 1, 4, 10, QLatin1Char('0')));
    // A trailing line break does not add an empty page.
    QCOMPARE(words.last().text, u"end0250"_qs);
    // The last word lies on the last page.
    QCOMPARE(words.last().page, pages.size() - 1);
}

void TestQtPrinter::overlongLinesWrapInsideThePage()
{
    const QString file = path(u"wide.pdf"_qs);
    auto printer = m_service.openPdf(file, u"wide"_qs);
    printer->setFontSize(10);
    QStringList expected;
    // Sixty words, w01 to w60, joined by spaces, then a tab and a run of 150 x characters far
    // wider than a line at 10 points.
    for (int i = 1; i <= 60; ++i)
        expected.append(u"w%1"_qs.arg(i, 2, 10, QLatin1Char('0')));
    const QString unbroken(150, u'x');
    printer->print(expected.join(u' ') + u'\t' + unbroken);
    QVERIFY2(printer->endDocument(), qPrintable(printer->errorText()));

    QList<PdfPage> pages;
    const QList<PdfWord> words = pdfWords(file, &pages);
    QStringList seen;
    QString xs;
    for (const PdfWord& w : words) {
        // No word's right edge passes the right edge of the printable area.
        QVERIFY2(w.xMax <= pages[0].width - kEdge + 1, qPrintable(w.text));
        if (w.text.startsWith(u'w'))
            seen.append(w.text);
        else
            xs += w.text;
    }
    // The words break only between each other and keep their order, while the x run is split
    // across lines whose pieces join back into all 150 characters.
    QCOMPARE(seen, expected);
    QCOMPARE(xs, unbroken);
}

void TestQtPrinter::linesAreDrawnInBlack()
{
    const QString file = path(u"line.pdf"_qs);
    auto printer = m_service.openPdf(file, u"line"_qs);
    printer->setUnit(Printer::Unit::Inches);
    printer->setLineWidth(24); // 24 dots of 1200 per inch: 1.44 points
    printer->line(1, 1, 3, 1);
    QVERIFY2(printer->endDocument(), qPrintable(printer->errorText()));

    QString error;
    // Renders page 0 at 72 dots per inch, so one pixel is one point.
    const QImage page = pdfPageImage(file, 0, 72, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    const int y = int(kEdge + 72);
    // Row 90 at x = 162, two inches in, lies on the line from 1 to 3 inches; six pixels lower is
    // clear of its 1.44 points, and 3.2 inches lies past its end.
    QVERIFY(qGray(page.pixel(int(kEdge + 144), y)) < 100);
    QVERIFY(qGray(page.pixel(int(kEdge + 144), y + 6)) > 200);
    QVERIFY(qGray(page.pixel(int(kEdge + 72 * 3.2), y)) > 200);
}

void TestQtPrinter::coreFontsPrintInMetricCompatibleFaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("embedded");
    // Each requested family must come out embedded as the listed face.
    QTest::newRow("Courier") << u"Courier"_qs << u"LiberationMono"_qs;
    QTest::newRow("Courier New") << u"Courier New"_qs << u"LiberationMono"_qs;
    QTest::newRow("Arial") << u"Arial"_qs << u"LiberationSans"_qs;
}

void TestQtPrinter::coreFontsPrintInMetricCompatibleFaces()
{
    // The sheet layout places texts by the core fonts' metrics; a look-alike with another
    // ascent would push every number into the rule below it.
    QFETCH(QString, family);
    QFETCH(QString, embedded);
    const QString file = path(u"font.pdf"_qs);
    auto printer = m_service.openPdf(file, u"font"_qs);
    printer->setFontName(family);
    printer->print(u"12345"_qs);
    QVERIFY2(printer->endDocument(), qPrintable(printer->errorText()));

    QProcess fonts;
    // pdffonts lists the fonts the PDF uses, with their embedded names.
    fonts.start(u"pdffonts"_qs, {file});
    QVERIFY(fonts.waitForFinished(10000));
    const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
    QVERIFY2(listed.contains(embedded), qPrintable(listed));
}

void TestQtPrinter::landscapePage()
{
    const QString file = path(u"landscape.pdf"_qs);
    auto printer = m_service.openPdf(file, u"landscape"_qs);
    printer->setUnit(Printer::Unit::Inches);
    // The portrait width is taken before turning the page; landscape must be more than two inches
    // wider.
    const double portraitWidth = printer->printableWidth();
    printer->setOrientation(Printer::Orientation::Landscape);
    QCOMPARE(printer->orientation(), Printer::Orientation::Landscape);
    QVERIFY(printer->printableWidth() > portraitWidth + 2);
    printer->print(u"wide"_qs);
    QVERIFY(printer->endDocument());
    QList<PdfPage> pages;
    pdfWords(file, &pages);
    QCOMPARE(pages.size(), 1);
    // The single page comes out wider than it is tall.
    QVERIFY(pages[0].width > pages[0].height);
}

void TestQtPrinter::unwritableFileFails()
{
    // The folder does not exist, so the failure shows only at endDocument, and its error text
    // names the file.
    const QString file = path(u"no/such/folder/out.pdf"_qs);
    auto printer = m_service.openPdf(file, u"lost"_qs);
    printer->print(u"text"_qs);
    QVERIFY(!printer->endDocument());
    QVERIFY2(printer->errorText().contains(file), qPrintable(printer->errorText()));
}

void TestQtPrinter::withoutAPrinterTheJobFails()
{
    QVERIFY(!m_service.hasDefaultPrinter());
    // openDefault still returns a printer when there is no default one.
    auto printer = m_service.openDefault(u"nowhere"_qs);
    // Measuring still works, so a page can be laid out before the fault shows.
    printer->setUnit(Printer::Unit::Inches);
    QVERIFY(printer->printableWidth() > 7);
    printer->print(u"text"_qs);
    printer->line(0, 0, 1, 1);
    // Printing and drawing are accepted, and the fault is reported only at endDocument.
    QVERIFY(!printer->endDocument());
    QCOMPARE(printer->errorText(), u"No default printer is set up on this computer."_qs);
}

QTEST_MAIN(TestQtPrinter)
#include "test_qtprinter.moc"
