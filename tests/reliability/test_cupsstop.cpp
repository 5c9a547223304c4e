// The print system stops for real in the middle of a two-page job: the CUPS scheduler of
// the test fixture is ended after the practice sheet went out and before the answer sheet
// is sent. While it is down, the progress report is printed too. The scheduler is started
// again afterwards for the tests that follow.
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "platform/qtprinter.h"
#include "support/printcheck.h"
#include "support/testplatform.h"
#include "windows/practicesheetdialog.h"
#include "windows/reportdialog.h"
#include "windows/widgets.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

using namespace quizzle;

namespace {

const QString kPracticeTitle = QStringLiteral("Quizzle Practice Sheet No. 101");

// The real print service, with a hook that runs before the second document is opened.
class StoppingService final : public PrintService
{
public:
    explicit StoppingService(std::function<void()> beforeSecond)
        : m_beforeSecond(std::move(beforeSecond))
    {
    }
    bool hasDefaultPrinter() const override { return m_real.hasDefaultPrinter(); }
    std::unique_ptr<Printer> openDefault(const QString& title) override
    {
        if (m_opened++ == 1)
            m_beforeSecond();
        return m_real.openDefault(title);
    }
    std::unique_ptr<Printer> openPdf(const QString& path, const QString& title) override
    {
        ++m_opened;
        return m_real.openPdf(path, title);
    }

private:
    QtPrintService m_real;
    std::function<void()> m_beforeSecond;
    int m_opened = 0;
};

// Ends the scheduler the fixture started; false when it cannot (not ours to end). Its pid
// file holds "<pid> <start time>".
bool stopScheduler(QString* why)
{
    QFile pidFile(test::cupsFolder() + QStringLiteral("/cupsd.pid"));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("no scheduler started by the cups fixture");
        return false;
    }
    const pid_t pid = pid_t(pidFile.readAll().split(' ').value(0).toLongLong());
    if (pid <= 1 || ::kill(pid, SIGTERM) != 0) {
        *why = QStringLiteral("the scheduler cannot be stopped from here");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (::kill(pid, 0) == 0 && waited.elapsed() < 10000)
        QTest::qWait(50);
    return true;
}

bool isPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

} // namespace

class TestCupsStop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void schedulerStopsBetweenTheTwoPages();
    void cleanup();

private:
    bool m_stopped = false;
    QStringList m_files;
};

void TestCupsStop::cleanup()
{
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
    if (!m_stopped)
        return;
    // Started again in the same folder, for the tests that follow; the fixture's own stop at
    // the end of the run ends it.
    QCOMPARE(
        QProcess::execute(QStringLiteral("bash"), {QStringLiteral(QUIZZLE_CUPS_SCRIPT),
                                                   QStringLiteral("start"), test::cupsFolder()}),
        0);
    m_stopped = false;
}

void TestCupsStop::schedulerStopsBetweenTheTwoPages()
{
    if (!QtPrintService().hasDefaultPrinter())
        QSKIP("no default printer: run through ctest, whose cups fixture sets up the queue");

    test::TestPlatform tp;
    QString why;
    const QStringList before = test::cupsPdfFiles(kPracticeTitle);
    QString practicePath;
    StoppingService service([&] {
        // The first page is printed before the print system goes away.
        practicePath = test::waitForCupsPdf(kPracticeTitle, before);
        m_stopped = stopScheduler(&why);
    });
    const Platform platform = tp.platform(nullptr, &service);
    tp.messages.fileNameAnswer = tp.m_dir.filePath(QStringLiteral("answers.pdf"));

    RunState shared;
    loadSettings(shared, *tp.settings);
    {
        PracticeSheetDialog window(shared, platform, nullptr);
        window.show();
        window.findChild<TextButton*>(QStringLiteral("lblPrint_1"))->click();
        window.findChild<PictureButton*>(QStringLiteral("imgPrint"))->click();
        if (!practicePath.isEmpty())
            m_files << practicePath;
        if (!m_stopped)
            QSKIP(qPrintable(why));
        QVERIFY2(!practicePath.isEmpty(), "the practice sheet never reached the queue's folder");

        // Confirmation, then the failure of the answer sheet with the offer of a PDF file.
        QCOMPARE(tp.messages.shown.size(), 2);
        const QString told = tp.messages.shown.at(1).text;
        QVERIFY2(told.startsWith(QStringLiteral(
                     "Practice Sheet No. 101 was printed, but its answer sheet could not be.")),
                 qPrintable(told));
        QCOMPARE(tp.messages.shown.at(1).icon, MessageBoxes::Icon::Warning);
        QVERIFY(isPdf(tp.messages.fileNameAnswer));
        QVERIFY(test::pdfText(tp.messages.fileNameAnswer).contains(QStringLiteral("Answer Sheet")));
        // The number went out on paper: it stays used, and is stored.
        QCOMPARE(window.sheet().number, 101);
        window.close();
    }
    QCOMPARE(tp.settings->read(QStringLiteral("SheetNo"), QString()), QStringLiteral("101"));

    // With the scheduler still down there is no printer; the report offers a PDF file.
    shared.log.append({2, Operation::Addition, 3, QStringLiteral("5"), Outcome::Correct});
    shared.report.problems = 2;
    shared.report.right = 1;
    tp.messages.shown.clear();
    tp.messages.fileNameAnswer = tp.m_dir.filePath(QStringLiteral("report.pdf"));
    ReportDialog report(shared, platform, nullptr);
    report.show();
    report.findChild<PictureButton*>(QStringLiteral("imgPrint"))->click();
    QCOMPARE(tp.messages.shown.size(), 3); // print?, no printer: PDF?, saved as
    QVERIFY(tp.messages.shown.at(1).text.startsWith(QStringLiteral("No default printer")));
    QVERIFY(isPdf(tp.messages.fileNameAnswer));
    QVERIFY(test::pdfText(tp.messages.fileNameAnswer).contains(QStringLiteral("2 + 3 = 5")));
}

QTEST_MAIN(TestCupsStop)
#include "test_cupsstop.moc"
