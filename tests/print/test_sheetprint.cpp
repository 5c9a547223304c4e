// Prints a practice sheet and its answer sheet through the real print service to the CUPS
// test queue, and reads both files back.
#include "core/practicesheet.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "platform/qtprinter.h"
#include "support/printcheck.h"
#include "support/testplatform.h"
#include "windows/practicesheetdialog.h"
#include "windows/widgets.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace quizzle;

namespace {

// Practice sheet and answer sheet share the number 101, so their titles differ only in the first
// word and each names one of the two expected files.
const QString kPracticeTitle = QStringLiteral("Quizzle Practice Sheet No. 101");
const QString kAnswerTitle = QStringLiteral("Quizzle Answer Sheet No. 101");

// Text read back from one printed PDF: its non-blank lines, the grid's lines also parsed into
// numbers, and a page count.
struct ReadBack
{
    QStringList lines;
    QList<QList<int>> numberLines; // the grid's lines, each with its numbers
    int pages = 0;
};

// Reads the PDF's text through test::pdfText and warns with the reported error when nothing came
// back. It then derives the page count and keeps every non-blank line, parsing grid lines into
// their numbers.
ReadBack readBack(const QString& path)
{
    ReadBack result;
    QString error;
    const QString text = test::pdfText(path, &error);
    if (text.isEmpty())
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
    // Form feeds separate pages, and a trailing one adds no page: "a\fb" gives 1 + 1 = 2, "a\fb\f"
    // gives 2 + 0 = 2, and empty text still counts as 1.
    result.pages = int(text.count(u'\f')) + (text.endsWith(u'\f') ? 0 : 1);
    // A grid line holds only digits, whitespace and plus signs, so the row of right numbers with
    // their signs qualifies, while headings and the footer, which hold letters, do not.
    static const QRegularExpression gridLine(QStringLiteral("^[\\s\\d+]+$"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (const QString& line : text.split(u'\n')) {
        // Blank lines and lone form feeds are dropped, so page breaks never shift the grid's line
        // indices.
        if (line.trimmed().isEmpty() || line.trimmed() == QStringLiteral("\f"))
            continue;
        result.lines << line;
        if (!gridLine.match(line).hasMatch())
            continue;
        QList<int> numbers;
        for (const auto& m : number.globalMatch(line))
            numbers << m.captured().toInt();
        result.numberLines << numbers;
    }
    return result;
}

// Returns the first line containing part, with its whitespace collapsed, or an empty string when
// none does; the checks read an empty result as "absent".
QString lineWith(const ReadBack& doc, const QString& part)
{
    for (const QString& line : doc.lines) {
        if (line.contains(part))
            return line.simplified();
    }
    return QString();
}

} // namespace

class TestSheetPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void practiceAndAnswerSheetReachThePrinter();
    void cleanup();

private:
    QStringList m_files;
};

void TestSheetPrint::cleanup()
{
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
}

void TestSheetPrint::practiceAndAnswerSheetReachThePrinter()
{
    QtPrintService service;
    if (!service.hasDefaultPrinter())
        QSKIP("no default printer: run through ctest, whose cups fixture sets up the queue");
    test::TestPlatform tp;
    const Platform platform = tp.platform(nullptr, &service);
    RunState shared;
    loadSettings(shared, *tp.settings);
    // Taken before anything is printed, so these lists hold only files older than this test's two
    // jobs.
    const QStringList practiceBefore = test::cupsPdfFiles(kPracticeTitle);
    const QStringList answerBefore = test::cupsPdfFiles(kAnswerTitle);

    PracticeSheetDialog window(shared, platform, nullptr);
    window.show();
    // Clicks lblPrint_1 and then imgPrint; the checks below expect both the practice sheet and the
    // answer sheet to reach the queue.
    window.findChild<TextButton*>(QStringLiteral("lblPrint_1"))->click();
    window.findChild<PictureButton*>(QStringLiteral("imgPrint"))->click();
    QCOMPARE(tp.messages.shown.size(), 1); // the confirmation, and no failure after it

    const QString practicePath = test::waitForCupsPdf(kPracticeTitle, practiceBefore);
    const QString answerPath = test::waitForCupsPdf(kAnswerTitle, answerBefore);
    // Recorded before the checks, because a failing QVERIFY leaves the function at once and
    // cleanup must still remove whatever did arrive.
    m_files << practicePath << answerPath;
    QVERIFY2(!practicePath.isEmpty(), "the practice sheet never reached the queue's folder");
    QVERIFY2(!answerPath.isEmpty(), "the answer sheet never reached the queue's folder");
    QVERIFY(practicePath != answerPath);

    const ReadBack practice = readBack(practicePath);
    const ReadBack answers = readBack(answerPath);
    QCOMPARE(practice.pages, 1);
    QCOMPARE(answers.pages, 1);
    // Only the practice sheet has the pupil's Name: line, and only the answer sheet carries the
    // words Answer Sheet.
    QVERIFY(!lineWith(practice, QStringLiteral("Name:")).isEmpty());
    QVERIFY(lineWith(practice, QStringLiteral("Answer Sheet")).isEmpty());
    QVERIFY(!lineWith(answers, QStringLiteral("Answer Sheet")).isEmpty());
    QVERIFY(lineWith(answers, QStringLiteral("Name:")).isEmpty());

    // Both sheets carry this same footer, so it is compared whole on each.
    const QString footer = QStringLiteral(
        "Quizzle\u2122 - Addition Practice Sheet No. 101 - Free to copy for classroom use "
        "Printed Dec-05-2026");
    QCOMPARE(lineWith(practice, QStringLiteral("Practice Sheet No.")), footer);
    QCOMPARE(lineWith(answers, QStringLiteral("Practice Sheet No.")), footer);

    // Seven rows: the left numbers, then the right numbers beside their signs, and on the
    // answer sheet the answers; five cells to a line.
    QCOMPARE(practice.numberLines.size(), 7 * 2);
    // Practice lines alternate left numbers and right numbers, two per row (2 × 7 = 14). The
    // answer sheet adds each row's results, three per row (3 × 7 = 21).
    QCOMPARE(answers.numberLines.size(), 7 * 3);
    const auto& probs = window.sheet().records;
    for (int row = 0; row < 7; ++row) {
        const QList<int>& lefts = practice.numberLines[2 * row];
        const QList<int>& rights = practice.numberLines[2 * row + 1];
        QCOMPARE(lefts.size(), 5);
        QCOMPARE(rights.size(), 5);
        // The answer sheet repeats the practice sheet's operands line for line, at indices 3 × row
        // and 3 × row + 1.
        QCOMPARE(answers.numberLines[3 * row], lefts);
        QCOMPARE(answers.numberLines[3 * row + 1], rights);
        const QList<int>& results = answers.numberLines[3 * row + 2];
        QCOMPARE(results.size(), 5);
        for (int column = 0; column < 5; ++column) {
            // Problem index in reading order: row 2, column 3 gives 2 × 5 + 3 = 13.
            const int k = row * 5 + column;
            QCOMPARE(results[column], lefts[column] + rights[column]);
            // Each printed problem, rebuilt as a record from its three numbers, must equal the
            // record the dialog holds at the same place.
            QCOMPARE(sheetRecord(lefts[column], rights[column], results[column]), probs[k]);
        }
    }
}

QTEST_MAIN(TestSheetPrint)
#include "test_sheetprint.moc"
