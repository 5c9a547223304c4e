// The class view and a pupil's trouble-fact sheet printed through the real print service to
// the CUPS test queue, and read back from the PDF files.
#include "core/classrecord.h"
#include "core/practicesheet.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "platform/qtprinter.h"
#include "platform/recordstore.h"
#include "support/control.h"
#include "support/printcheck.h"
#include "support/testplatform.h"
#include "windows/classdialog.h"
#include "windows/practicesheetdialog.h"
#include "windows/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace quizzle;
using test::control;

namespace {

// Two pupils: Anna missed 7 x 6 twice and 8 x 3 once, and knows 4 x 4; Ben did an addition.
struct Class
{
    // Opens a record store under the test folder and adds both pupils. Each pupil's attempts are
    // filed while that pupil is chosen. tp.record is then pointed at the store, so the store must
    // outlive every window built from tp.
    explicit Class(test::TestPlatform& tp) : store(tp.m_dir.filePath(QStringLiteral("data/Q")))
    {
        store.open();
        anna = store.addPupil(QStringLiteral("Anna"), false);
        ben = store.addPupil(QStringLiteral("Ben"), false);
        store.choosePupil(anna, 1);
        for (const auto& [left, right, verdict] :
             {std::tuple{7, 6, AttemptVerdict::Wrong}, std::tuple{7, 6, AttemptVerdict::Wrong},
              std::tuple{8, 3, AttemptVerdict::Wrong}, std::tuple{4, 4, AttemptVerdict::Right},
              std::tuple{4, 4, AttemptVerdict::Right}})
            add(tp, Operation::Multiplication, left, right, verdict);
        // Attempts go to whichever pupil was chosen last, so Ben's single addition is filed only
        // after the switch.
        store.choosePupil(ben, 2);
        add(tp, Operation::Addition, 9, 6, AttemptVerdict::Right);
        tp.record = &store;
    }
    // Files one attempt dated today by the test clock. Whatever the operands, the stored answer
    // text is "1" and the response time 900 ms; only the verdict varies.
    void add(test::TestPlatform& tp, Operation op, int left, int right, AttemptVerdict verdict)
    {
        RecordedAttempt a;
        a.day = tp.clock.today();
        a.operation = op;
        a.left = left;
        a.right = right;
        a.verdict = verdict;
        a.answer = QStringLiteral("1");
        a.responseMs = 900;
        store.add(a);
    }
    RecordStore store;
    qint64 anna = 0, ben = 0;
};

// First line of text containing part, with its whitespace collapsed; an empty string when there is
// none.
QString lineWith(const QString& text, const QString& part)
{
    for (const QString& line : text.split(u'\n')) {
        if (line.contains(part))
            return line.simplified();
    }
    return QString();
}

} // namespace

class TestTeacherPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void classViewFigures();
    void troubleSheetNameAndProblems();

private:
    QStringList m_files;
};

// QSKIP inside init skips the test function about to run, so each test is skipped on its own when
// no default printer exists.
void TestTeacherPrint::init()
{
    QtPrintService service;
    if (!service.hasDefaultPrinter())
        QSKIP("no default printer: run through ctest, whose cups fixture sets up the queue");
}

void TestTeacherPrint::cleanup()
{
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
}

void TestTeacherPrint::classViewFigures()
{
    test::TestPlatform tp;
    // Declared before the window, so the store that tp.record points to outlives the window.
    Class c(tp);
    QtPrintService service;
    RunState run;
    loadSettings(run, *tp.settings); // multiplication 3 to 12: 100 facts
    // The dialog's own job title is used to find its PDF in the queue's folder, both before and
    // after printing.
    const QString title = ClassDialog::jobTitle();
    const QStringList before = test::cupsPdfFiles(title);
    ClassDialog window(run, tp.platform(nullptr, &service), nullptr);
    control<QPushButton>(&window, "cmdPrint")->click();
    // No message box may be shown while the class view prints.
    QVERIFY(tp.messages.shown.isEmpty());
    const QString path = test::waitForCupsPdf(title, before);
    m_files << path;
    QVERIFY2(!path.isEmpty(), "the class view never reached the queue's folder");
    QString error;
    const QString text = test::pdfText(path, &error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    // The last-practised column is expected to show today's date in the locale's short format,
    // since every attempt was dated today by the test clock.
    const QString day = QLocale().toString(tp.clock.today(), QLocale::ShortFormat);
    QCOMPARE(lineWith(text, u"Pupil"_qs),
             u"Pupil Addition Subtraction Multiplication Division Last 7 days Last practised"_qs);
    // Anna: 4 x 4 fluent of the 100 multiplication facts, 5 attempts; Ben: 1 attempt.
    const QString anna = lineWith(text, u"Anna"_qs);
    // Anna has no addition attempts, so her first column reads 0 of some total.
    QVERIFY2(anna.startsWith(u"Anna 0 of "_qs), qPrintable(anna));
    // The division total is taken from the dialog's first row rather than a fixed figure.
    QVERIFY2(anna.endsWith(u" 1 of 100 0 of "_qs + QString::number(window.rows().at(0).inRange[3]) +
                           u" 5 "_qs + day),
             qPrintable(anna));
    // Ben's one attempt today shows as 1 in the last-seven-days column, just before the date.
    QVERIFY2(lineWith(text, u"Ben"_qs).endsWith(u" 1 "_qs + day), qPrintable(text));
}

void TestTeacherPrint::troubleSheetNameAndProblems()
{
    test::TestPlatform tp;
    Class c(tp);
    QtPrintService service;
    RunState run;
    loadSettings(run, *tp.settings);
    // Both titles carry the same sheet number, so they differ only in their first word.
    const QString practiceTitle = u"Quizzle Practice Sheet No. 101"_qs;
    const QString answerTitle = u"Quizzle Answer Sheet No. 101"_qs;
    const QStringList practiceBefore = test::cupsPdfFiles(practiceTitle);
    const QStringList answerBefore = test::cupsPdfFiles(answerTitle);

    PracticeSheetDialog window(run, tp.platform(nullptr, &service), nullptr);
    auto* pupil = control<QComboBox>(&window, "cboPupil");
    // Selects Anna by her shown name, ticks the trouble-fact option, picks the third operation
    // button, then prints. The records checked next hold multiplication facts.
    pupil->setCurrentIndex(pupil->findText(u"Anna"_qs));
    control<QCheckBox>(&window, "chkTrouble")->click();
    control<PictureButton>(&window, "imgOper_2")->click();
    control<TextButton>(&window, "lblPrint_1")->click();
    control<PictureButton>(&window, "imgPrint")->click();
    QCOMPARE(tp.messages.shown.size(), 1);
    // Records hold left, right and result. Anna's facts come first: 7 × 6, missed twice, before 8
    // × 3, missed once.
    QCOMPARE(window.sheet().records.at(0), u"7,6,42"_qs);
    QCOMPARE(window.sheet().records.at(1), u"8,3,24"_qs);

    const QString practicePath = test::waitForCupsPdf(practiceTitle, practiceBefore);
    const QString answerPath = test::waitForCupsPdf(answerTitle, answerBefore);
    m_files << practicePath << answerPath;
    QVERIFY2(!practicePath.isEmpty() && !answerPath.isEmpty(), "a sheet never reached the queue");
    const QString practice = test::pdfText(practicePath);
    const QString answers = test::pdfText(answerPath);
    // The practice sheet's header carries the chosen pupil's name.
    QCOMPARE(lineWith(practice, u"Name:"_qs), u"Name: Anna Room: Date:"_qs);
    QCOMPARE(lineWith(answers, u"Answer Sheet"_qs), u"Quizzle™ - Answer Sheet - Anna"_qs);
    // The first row of the grid begins with Anna's most missed facts, 7 x 6 and then 8 x 3.
    QStringList rows;
    for (const QString& line : answers.split(u'\n')) {
        // Grid lines here hold only digits, whitespace and the letter x standing for the
        // multiplication sign.
        if (!line.trimmed().isEmpty() && line.contains(QRegularExpression(u"^[\\s\\dx]+$"_qs)))
            rows << line.simplified();
    }
    // At least three lines are needed before rows.at(2) is read.
    QVERIFY2(rows.size() >= 3, qPrintable(answers));
    QVERIFY2(rows.at(0).startsWith(u"7 8 "_qs), qPrintable(rows.at(0)));
    // The second grid line pairs each sign with its right number.
    QVERIFY2(rows.at(1).startsWith(u"x 6 x 3 "_qs), qPrintable(rows.at(1)));
    QVERIFY2(rows.at(2).startsWith(u"42 24 "_qs), qPrintable(rows.at(2)));
}

QTEST_MAIN(TestTeacherPrint)
#include "test_teacherprint.moc"
