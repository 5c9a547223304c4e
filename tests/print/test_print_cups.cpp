/*
 * Prints the progress report through the machine's print service onto a CUPS test queue and reads
 * back the PDF it writes. run and attemptLine build the same attempts twice, once into a RunState
 * and once as the text each should print as, so the PDF can be checked line by line. RealPrinting
 * shows a report window on the real service and clicks its print button with the test's message
 * boxes set to answer Yes. Files the tests find are removed when the case ends.
 */
#include "core/attemptlog.h"
#include "core/runstate.h"
#include "core/scoring.h"
#include "platform/qtprinter.h"
#include "support/printcheck.h"
#include "support/reportrun.h"
#include "support/testplatform.h"
#include "windows/reportdialog.h"
#include "windows/widgets.h"

#include <QFile>
#include <QTest>

using namespace quizzle;
using Answer = MessageBoxes::Answer;

namespace {

// A run of `count` attempts, every fourth one wrong, and the report's totals.
RunState run(int count, const Tallies& totals)
{
    RunState m = test::reportRun(totals, QStringLiteral("7.5"));
    for (int i = 1; i <= count; ++i) {
        // Attempts 4, 8, 12 and so on are wrong, answering one more than 2 x i, so attempt 4
        // answers "9".
        const bool right = i % 4 != 0;
        m.log.append({i, Operation::Multiplication, 2, QString::number(2 * i + !right),
                      right ? Outcome::Correct : Outcome::Wrong});
    }
    return m;
}

QString attemptLine(int i)
{
    const bool right = i % 4 != 0;
    // The attempt as the report prints it, e.g. "4. 4 x 2 = 9" followed by the wrong outcome's
    // text.
    return QStringLiteral("%1. %1 x 2 = %2").arg(i).arg(2 * i + !right) +
           outcomeText(right ? Outcome::Correct : Outcome::Wrong);
}

// The report window printing on the machine's real print service.
struct RealPrinting
{
    RealPrinting(int attempts, const Tallies& totals) : shared(run(attempts, totals))
    {
        // The test platform with the real print service put in, and the window shown at once.
        window = std::make_unique<ReportDialog>(shared, tp.platform(nullptr, &printers), nullptr);
        window->show();
    }
    void print()
    {
        // Only the first question gets a scripted answer, Yes.
        tp.messages.answers = {Answer::Yes};
        window->findChild<PictureButton*>(QStringLiteral("imgPrint"))->click();
    }

    test::TestPlatform tp;
    QtPrintService printers;
    RunState shared;
    std::unique_ptr<ReportDialog> window;
};

} // namespace

// Printing through CUPS onto the test queue "PDF", which writes each job to a PDF file.
class TestPrintCups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reportPrintsWholeThroughCups();
    void stoppedPrinterTellsWhy();
    void cleanupTestCase();

private:
    QStringList m_made;
};

void TestPrintCups::initTestCase()
{
    QtPrintService printers;
    // Failing here stops the case before either print test runs.
    QVERIFY2(printers.hasDefaultPrinter(),
             "no default printer: run through ctest, whose cups fixture sets up the queue");
}

void TestPrintCups::reportPrintsWholeThroughCups()
{
    const int count = 300;
    // 300 attempts make the report run to at least three pages; the header must show 226 problems,
    // 225 correct and 75 incorrect.
    RealPrinting p(count, {226, 225, 75});
    const QStringList before = test::cupsPdfFiles(ReportDialog::kJobTitle);
    p.print();
    // Only the question: no fault was reported.
    QCOMPARE(p.tp.messages.shown.size(), 1);

    const QString file = test::waitForCupsPdf(ReportDialog::kJobTitle, before);
    QVERIFY2(!file.isEmpty(), qPrintable(u"no PDF of the job in "_qs + test::cupsPdfFolder()));
    m_made << file;

    QString error;
    QList<test::PdfPage> pages;
    test::pdfWords(file, &pages, &error);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size()) + error));
    const QString text = test::pdfText(file, &error).simplified();
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    const QStringList header{
        u"Quizzle\u2122 Progress Report Dec 05 2026"_qs,
        u"Total problems done today = 226 Total Attempts = 300"_qs,
        u"Total Correct Answers = 225 Total Incorrect/Assisted Answers =75"_qs,
        u"Your Score = 75% Your Skill level = 7.5"_qs,
    };
    // The header lines must appear in order, each search starting just past the previous match.
    qsizetype from = 0;
    for (const QString& line : header) {
        const qsizetype at = text.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + u"\nin: "_qs + text.left(400)));
        from = at + line.size();
    }
    for (int i = 1; i <= count; ++i) {
        const qsizetype at = text.indexOf(attemptLine(i), from);
        QVERIFY2(at >= 0, qPrintable(attemptLine(i)));
        // Each attempt line must start after the start of the one before, keeping all 300 in
        // order.
        from = at + 1;
    }
}

void TestPrintCups::stoppedPrinterTellsWhy()
{
    // The test queue that is stopped and refuses jobs stands in as this user's default.
    const QByteArray saved = qgetenv("PRINTER");
    // Makes the stopped queue the default; the guard restores PRINTER, or unsets it if it was
    // unset, when the test ends.
    qputenv("PRINTER", "QuizzleStopped");
    const auto restore = qScopeGuard([&] {
        if (saved.isNull())
            qunsetenv("PRINTER");
        else
            qputenv("PRINTER", saved);
    });

    RealPrinting p(10, {9, 8, 2});
    p.print();
    const auto& shown = p.tp.messages.shown;
    // The Yes question first, then the warning with the reason.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].icon, MessageBoxes::Icon::Warning);
    QVERIFY2(shown[1].text.startsWith(u"The Progress Report could not be printed."_qs),
             qPrintable(shown[1].text));
    QVERIFY2(shown[1].text.contains(u"\"QuizzleStopped\" is stopped"_qs),
             qPrintable(shown[1].text));
    // The report window stays open after the failure.
    QVERIFY(p.window->isVisible());
}

void TestPrintCups::cleanupTestCase()
{
    // Removes the PDFs this case printed from the queue's folder.
    for (const QString& file : m_made)
        QFile::remove(file);
}

QTEST_MAIN(TestPrintCups)
#include "test_print_cups.moc"
