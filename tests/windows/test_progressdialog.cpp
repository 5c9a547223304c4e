/*
 * Qt Test suite for the practice record: the main window opens its RecordStore only after the
 * first frame, a PracticeRecorder stores judged answers while keeping an in-memory FactRecord
 * equal to what the store reads back, and ProgressDialog shows, exports, prints, guards and
 * forgets that record. Most tests make a TestPlatform with its own record folder. They then either
 * drive a whole window by keys through RecordDrill and MainDriver, or fill a RecordStore with
 * RecordedAttempt rows and build the recorder and dialog directly. Modal windows are answered by
 * ModalScript callbacks matched on object name while the key that opens them is pressed, and
 * message-box answers and file names are set on tp.messages beforehand. Results are read from
 * widgets found by object name and compared with a fresh read of the store.
 */
#include "core/factrecord.h"
#include "platform/qtprinter.h"
#include "platform/recordstore.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "support/printcheck.h"
#include "support/recorddrill.h"
#include "windows/practicerecorder.h"
#include "windows/progressdialog.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace quizzle;
using namespace quizzle::test;

namespace {

using Drill = RecordDrill;

// The spoken name of the focused cell, as a screen reader asks for it.
QString focusedCellName(QTableWidget* table)
{
    // The lookup can yield no interface, and a view can have no focused child, so each step is
    // guarded and the result falls back to an empty name instead of a null dereference.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface* cell = view ? view->focusChild() : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

} // namespace

// QTest runs each private slot as a test function; a slot with a _data partner runs once per row
// that partner adds and reads the row through QFETCH.
class TestProgressDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openedOnlyAfterTheFirstFrame();
    void recordsJudgedAnswersOfShowings();
    void untimedWhenAnotherWindowWasOpen();
    void problemAtStartIsTold_data();
    void problemAtStartIsTold();
    void failureMidDrillLeavesTheKeys();
    void drillClosedAndStartedAgainShows();
    void attemptsAfterTheFirstReadShow();
    void readInSlicesAfterTheFirstFrame_data();
    void readInSlicesAfterTheFirstFrame();
    void facesMenuOpensIt();
    void wideRangeListsWeakestFirst();
    void csvRoundTrip();
    void printedMarks();
    void thresholdBehindThePassword();
    void forgetTheRecord();
    void everyControlByTab();
    void chartDrawsTheDays();
};

// Recording must start only once the window is on screen, without any message, and must leave the
// window's pixels exactly as they are without a record.
void TestProgressDialog::openedOnlyAfterTheFirstFrame()
{
    TestPlatform tp;
    RecordStore store(tp.recordFolder());
    tp.record = &store;
    RunState run;
    MainWindow window(run, tp.platform());
    QVERIFY(!window.recorder().isOpen());
    // The file not existing yet proves that building the window did not open the store.
    QVERIFY(!QFile::exists(store.filePath()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QTRY_VERIFY polls, because the recorder opens after the first frame rather than inside
    // show().
    QTRY_VERIFY(window.recorder().isOpen());
    QVERIFY(store.isRecording());
    QVERIFY(tp.messages.shown.isEmpty());

    // A first start with a record looks as one without.
    TestPlatform plain;
    RunState plainRun;
    MainWindow without(plainRun, plain.platform());
    without.show();
    QVERIFY(QTest::qWaitForWindowExposed(&without));
    // Any visible trace of recording, such as a notice, would make the two grabs differ; the plain
    // platform never has tp.record set.
    QCOMPARE(window.grab().toImage(), without.grab().toImage());
}

// Checks which answers are stored, and that a wrong answer followed by a retry of the same showing
// both count for that fact.
void TestProgressDialog::recordsJudgedAnswersOfShowings()
{
    TestPlatform tp;
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    // With no operation chosen, the typed answer and Enter leave the store empty.
    d.type(u"12\r"_qs); // no operation chosen: nothing to record
    QCOMPARE(drill.store.attemptCount(), 0);
    d.type(u"*"_qs);
    // The operands are captured before answering moves on, so the summary of this first fact can
    // be looked up afterwards.
    const int left = d.window->session().left(), right = d.window->session().right();
    d.answerWrong();
    d.answerRight(); // a retry of the same showing
    d.answerRight();
    d.press({Qt::Key_F2});
    QCOMPARE(drill.store.attemptCount(), 4);
    const FactSummary first =
        drill.store.read().summary(factOf(Operation::Multiplication, left, right));
    QVERIFY(first.attempts >= 2);
    // The next showing may pick the same fact, which adds attempts and can change its state, so
    // either outcome is accepted.
    QCOMPARE(first.state == FactState::Missed || first.attempts > 2, true);
    QVERIFY(first.medianMs.has_value());
}

// An About window opened during a showing makes that showing's answer untimed, while the next
// showing is timed again, so exactly one addition fact ends up with a median time.
void TestProgressDialog::untimedWhenAnotherWindowWasOpen()
{
    TestPlatform tp;
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    d.type(u"+"_qs);
    ModalScript about;
    about.then(QStringLiteral("frmAbout"), [](QDialog* w) { w->accept(); });
    QVERIFY(d.throughKeys({Qt::Key_F4}, about).isEmpty());
    d.answerRight();
    d.answerRight(); // a new showing, timed
    const FactRecord record = drill.store.read();
    QCOMPARE(record.attemptCount(), 2);
    int timed = 0;
    for (const FactSummary& s : record.seenFacts(Operation::Addition))
        timed += s.medianMs ? 1 : 0;
    QCOMPARE(timed, 1);
}

// Two rows: a file that is not a database at all, and a valid store whose schema version was
// raised to 99.
void TestProgressDialog::problemAtStartIsTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words");
    QTest::newRow("damaged") << u"damaged"_qs << u"was damaged"_qs;
    QTest::newRow("newer") << u"newer"_qs << u"newer"_qs;
}

void TestProgressDialog::problemAtStartIsTold()
{
    QFETCH(QString, file);
    QFETCH(QString, words);
    TestPlatform tp;
    QDir().mkpath(tp.recordFolder());
    const QString path = QDir(tp.recordFolder()).filePath(QLatin1String(RecordStore::kFileName));
    // Ten thousand 'z' bytes cannot be read as a database file.
    if (file == u"damaged") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(10000, 'z'));
    } else {
        {
            // The inner scope destroys the store and closes its file before the raw connection
            // touches it.
            RecordStore made(tp.recordFolder());
            made.open();
        }
        // A separately named connection keeps this edit apart from any connection the store itself
        // holds.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99")));
        db.close();
        // The handle is cleared before removeDatabase, because Qt warns while a QSqlDatabase still
        // refers to the connection.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    Drill drill(tp);
    // Exactly one message is expected, and it must name the problem and the path where the old
    // file was put aside.
    QCOMPARE(tp.messages.shown.size(), 1);
    const QString told = tp.messages.shown.first().text;
    QVERIFY2(told.contains(words), qPrintable(told));
    QVERIFY2(told.contains(drill.store.keptPath()), qPrintable(told));
    QVERIFY(QFile::exists(drill.store.keptPath()));
    // Then the drill as ever.
    QVERIFY(drill.driver->window->session().operation() == std::nullopt);
}

// The attempt table is dropped mid-drill. The drill must go on by keys with no message box taking
// focus, a spoken notice must appear, recording must stop, and the progress dialog must show the
// recorder's problem text.
void TestProgressDialog::failureMidDrillLeavesTheKeys()
{
    TestPlatform tp;
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    d.type(u"-"_qs);
    d.answerRight();
    {
        // The record's table goes away under the running program.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(drill.store.filePath());
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE attempt")));
        db.close();
    }
    // The connection is removed only after db has left its scope, so no handle still refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    const int problems = d.window->session().problemNumber();
    d.answerRight();
    d.answerRight();
    // Two answers advancing the problem number by two shows that the keys still work after the
    // failure.
    QCOMPARE(d.window->session().problemNumber(), problems + 2);
    QVERIFY(tp.messages.shown.isEmpty());
    // Focus stays on the main window or one of its children, or nowhere; it must not move to
    // another window.
    QVERIFY(d.window->hasFocus() || !QApplication::focusWidget() ||
            QApplication::focusWidget()->window() == d.window.get());
    auto* notice = d.get<Announcer>(QStringLiteral("recordNotice"));
    QVERIFY(notice->accessibleName().contains(u"cannot be recorded"_qs));
    QVERIFY(!drill.store.isRecording());

    ModalScript script;
    QString shown;
    script.then(QStringLiteral("frmProgress"), [&](QDialog* w) {
        shown = control<QLabel>(w, "lblRecord")->text();
        w->accept();
    });
    QVERIFY(d.throughKeys({Qt::Key_F8}, script).isEmpty());
    QCOMPARE(shown, d.window->recorder().problemText());
}

// The first drill is destroyed at the end of its scope, which closes its store; the second drill
// on the same platform must read that one attempt back.
void TestProgressDialog::drillClosedAndStartedAgainShows()
{
    TestPlatform tp;
    int left = 0, right = 0;
    {
        Drill first(tp);
        first.driver->type(u"*"_qs);
        left = first.driver->window->session().left();
        right = first.driver->window->session().right();
        first.driver->answerRight();
    }
    Drill again(tp);
    QCOMPARE(again.store.attemptCount(), 1);
    ModalScript script;
    QString cell, summary;
    script.then(QStringLiteral("frmProgress"), [&](QDialog* w) {
        auto* tabs = control<QTabWidget>(w, "tabOperations");
        // The dialog opens on the tab of the operation practised last.
        QCOMPARE(tabs->currentIndex(), indexOf(Operation::Multiplication));
        auto* grid = control<QTableWidget>(w, "tblFacts_2");
        const FactSpace space(Operation::Multiplication,
                              again.driver->shared.ranges[Operation::Multiplication]);
        // The cell is set and then reached again with Right and Left, so the focused cell's spoken
        // name is read after keyboard navigation.
        grid->setFocus();
        grid->setCurrentCell(int(space.firsts().indexOf(left)),
                             int(space.seconds().indexOf(right)));
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Left);
        cell = focusedCellName(grid);
        summary = control<QLabel>(w, "lblSummary_2")->text();
        w->accept();
    });
    QVERIFY(again.driver->throughKeys({Qt::Key_F8}, script).isEmpty());
    QVERIFY(script.finished());
    // The spoken name gives the operands in words, the right count and a time in seconds.
    QVERIFY2(cell.startsWith(u"%1 times %2: "_qs.arg(left).arg(right)), qPrintable(cell));
    QVERIFY2(cell.contains(u"1 of 1 right"_qs), qPrintable(cell));
    QVERIFY2(cell.contains(u" seconds"_qs), qPrintable(cell));
    QVERIFY2(summary.contains(u"Attempts today: 1"_qs), qPrintable(summary));
}

// The recorder reads the record once before the drill and then keeps it up to date; after a wrong
// and a right answer its copy must match a fresh read field by field, and the dialog must count
// both attempts for today.
void TestProgressDialog::attemptsAfterTheFirstReadShow()
{
    TestPlatform tp;
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    PracticeRecorder& recorder = d.window->recorder();
    QCOMPARE(recorder.record().attemptCount(), 0); // read once, before the drill
    d.type(u"*"_qs);
    const Fact fact =
        factOf(Operation::Multiplication, d.window->session().left(), d.window->session().right());
    d.answerWrong();
    d.answerRight();
    // What the recorder keeps is what the store reads back.
    const FactSummary kept = recorder.record().summary(fact);
    const FactSummary read = drill.store.read().summary(fact);
    QCOMPARE(kept.attempts, 2);
    QCOMPARE(kept.attempts, read.attempts);
    QCOMPARE(kept.right, read.right);
    QCOMPARE(kept.medianMs, read.medianMs);
    QCOMPARE(kept.state, read.state);

    ModalScript script;
    QString summary;
    script.then(QStringLiteral("frmProgress"), [&](QDialog* w) {
        summary = control<QLabel>(w, "lblSummary_2")->text();
        w->accept();
    });
    QVERIFY(d.throughKeys({Qt::Key_F8}, script).isEmpty());
    QVERIFY2(summary.contains(u"Attempts today: 2"_qs), qPrintable(summary));
}

// storedMeanwhile adds attempts judged just after the store opens, slicesDone waits before asking,
// and thresholdChanged switches the store to untimed and makes the recorder read again in the
// middle of reading.
void TestProgressDialog::readInSlicesAfterTheFirstFrame_data()
{
    QTest::addColumn<int>("storedMeanwhile");
    QTest::addColumn<bool>("slicesDone");
    QTest::addColumn<bool>("thresholdChanged");
    QTest::newRow("asked at once") << 0 << false << false;
    QTest::newRow("asked after the slices") << 0 << true << false;
    QTest::newRow("attempts stored while reading") << 3 << false << false;
    QTest::newRow("attempts stored while reading, asked after") << 3 << true << false;
    QTest::newRow("threshold changed while reading") << 3 << false << true;
}

// The recorder reads the record a slice at a time after the first frame; whenever it is
// asked, it holds every attempt in the file once, folded as a read of the store folds them.
void TestProgressDialog::readInSlicesAfterTheFirstFrame()
{
    QFETCH(int, storedMeanwhile);
    QFETCH(bool, slicesDone);
    QFETCH(bool, thresholdChanged);
    TestPlatform tp;
    // 4500 rows span more than two slices, so reading cannot finish in a single step.
    constexpr int kStored = 4500; // more than two slices
    {
        RecordStore filling(tp.recordFolder());
        QCOMPARE(filling.open(), RecordStore::Problem::None);
        RecordedAttempt a;
        for (int i = 0; i < kStored; ++i) {
            // Each run of 300 attempts shares a day: i = 0 falls 20 days back and i = 4499 falls
            // at 14 - 20, six days back.
            a.day = tp.clock.today().addDays(i / 300 - 20);
            a.operation = kOperations[i % kOperationCount];
            // The multiply is done before the modulo, so the operands stay in 1..12; for i = 5,
            // left is 1 + 35 % 12 = 12 and right is 1 + 25 % 12 = 2.
            a.left = 1 + i * 7 % 12;
            a.right = 1 + i * 5 % 12;
            // Every ninth attempt is wrong, and the one after it is a retry that does not open a
            // new showing.
            a.verdict = i % 9 == 0 ? AttemptVerdict::Wrong : AttemptVerdict::Right;
            a.responseMs = 1000 + i * 37 % 4000;
            a.opensShowing = i % 9 != 1;
            QVERIFY(filling.add(a));
        }
    }
    RecordStore store(tp.recordFolder());
    tp.record = &store;
    QWidget window;
    PracticeRecorder recorder(tp.platform(), &window);
    window.show();
    // Waiting for isOpen confirms that the recorder opened after the window showed, before the new
    // attempts are judged.
    QVERIFY(QTest::qWaitFor([&] { return recorder.isOpen(); }));
    for (int i = 0; i < storedMeanwhile; ++i) {
        recorder.problemShown();
        recorder.judged(Operation::Multiplication, 3, 4, u"12"_qs, true);
    }
    if (thresholdChanged) {
        QVERIFY(store.setThreshold(Threshold::untimed()));
        recorder.reread();
    }
    if (slicesDone)
        QTest::qWait(500);

    const FactRecord& kept = recorder.record();
    const FactRecord read = store.read();
    // Each stored and each new attempt must be counted exactly once, even where slicing overlaps
    // with live answers.
    QCOMPARE(kept.attemptCount(), kStored + storedMeanwhile);
    QCOMPARE(kept.threshold(), read.threshold());
    for (Operation op : kOperations) {
        QCOMPARE(kept.progress(op), read.progress(op));
        const QList<FactSummary> keptFacts = kept.seenFacts(op), readFacts = read.seenFacts(op);
        QCOMPARE(keptFacts.size(), readFacts.size());
        for (qsizetype i = 0; i < keptFacts.size(); ++i) {
            QCOMPARE(keptFacts[i].fact, readFacts[i].fact);
            QCOMPARE(keptFacts[i].attempts, readFacts[i].attempts);
            QCOMPARE(keptFacts[i].medianMs, readFacts[i].medianMs);
            QCOMPARE(keptFacts[i].state, readFacts[i].state);
        }
    }
    // Kept up to date from here on, as before.
    recorder.problemShown();
    recorder.judged(Operation::Addition, 2, 2, u"4"_qs, true);
    QCOMPARE(recorder.record().attemptCount(), kStored + storedMeanwhile + 1);
}

// A right-click on the face opens mnuFace, whose Progress entry names F8 in its tooltip and
// carries F8 as its shortcut; choosing the entry by keyboard opens the dialog and closes the menu.
void TestProgressDialog::facesMenuOpensIt()
{
    TestPlatform tp;
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    // The event carries the face point both in window coordinates and mapped to global ones, as a
    // real mouse context-menu event would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, MainDriver::facePoint(),
                            d.window->mapToGlobal(MainDriver::facePoint()));
    QApplication::sendEvent(d.window.get(), &event);
    auto* menu = d.get<QMenu>(QStringLiteral("mnuFace"));
    QVERIFY(menu->isVisible());
    auto* progress = menu->findChild<QAction*>(QStringLiteral("mnuProgress"));
    QVERIFY(progress);
    QVERIFY(progress->toolTip().contains(u"F8"_qs));
    QCOMPARE(progress->shortcut(), QKeySequence(Qt::Key_F8));
    ModalScript script;
    script.then(QStringLiteral("frmProgress"), [](QDialog* w) { w->accept(); });
    // The menu is driven inside script.run so the modal dialog is answered, and the wait lasts
    // until the dialog is accepted and no modal widget remains.
    script.run([&] {
        menu->setActiveAction(progress);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor(
            [&] { return script.finished() && !QApplication::activeModalWidget(); }));
    });
    QCOMPARE(script.seen, QStringList{u"frmProgress"_qs});
    QVERIFY(script.problems.isEmpty());
    QVERIFY(!menu->isVisible());
}

// With addition widened to 0..50, the fact list shows only the facts seen; 41 + 2, which was
// missed, comes before 40 + 2, which was right.
void TestProgressDialog::wideRangeListsWeakestFirst()
{
    TestPlatform tp;
    RecordStore store(tp.recordFolder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    RecordedAttempt a;
    a.day = tp.clock.today();
    a.operation = Operation::Addition;
    for (const auto& [left, verdict] :
         {std::pair{40, AttemptVerdict::Right}, std::pair{41, AttemptVerdict::Wrong}}) {
        a.left = left;
        a.right = 2;
        a.verdict = verdict;
        a.responseMs = 1000;
        QVERIFY(store.add(a));
    }
    tp.record = &store;
    RunState run;
    run.ranges[Operation::Addition] = {0, 50};
    QWidget owner;
    tp.record = &store;
    PracticeRecorder recorder(tp.platform(), &owner);
    ProgressDialog window(run, tp.platform(), recorder, &owner);
    auto* list = control<QTableWidget>(&window, "tblFacts_0");
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(0, 0)->text(), u"41 + 2"_qs);
    QCOMPARE(list->item(0, 1)->text(), u"x missed"_qs);
    QCOMPARE(list->item(1, 0)->text(), u"40 + 2"_qs);
    // Both attempts fall on the same day, so the days table has a single row.
    QCOMPARE(control<QTableWidget>(&window, "tblDays_0")->rowCount(), 1);
}

// Division drilled with five right answers, one wrong and then F2; the exported CSV must match the
// store's facts one row each after a header.
void TestProgressDialog::csvRoundTrip()
{
    TestPlatform tp;
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    d.type(u"/"_qs);
    for (int i = 0; i < 5; ++i)
        d.answerRight();
    d.answerWrong();
    d.press({Qt::Key_F2});
    const QString path = tp.m_dir.filePath(QStringLiteral("facts.csv"));
    // The canned file name stands in as the answer to the save dialog that Export asks.
    tp.messages.fileNameAnswer = path;
    ModalScript script;
    script.then(QStringLiteral("frmProgress"), [](QDialog* w) {
        control<QPushButton>(w, "cmdExport")->click();
        w->accept();
    });
    QVERIFY(d.throughKeys({Qt::Key_F8}, script).isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parseCsv(file.readAll());
    const QList<FactSummary> facts = drill.store.read().seenFacts(Operation::Division);
    // One header row plus one row per seen fact, in the order seenFacts gives.
    QCOMPARE(rows.size(), facts.size() + 1);
    QCOMPARE(rows.first(), csvHeader());
    int attempts = 0;
    for (int i = 0; i < facts.size(); ++i) {
        QCOMPARE(rows.at(i + 1), csvFields(facts.at(i)));
        // Field index 3 holds each fact's attempt count, and over this drill they must add up to
        // 7.
        attempts += rows.at(i + 1).at(3).toInt();
    }
    QCOMPARE(attempts, 7);
}

// 3 x 4 is stored right twice and 5 x 4 once wrong, so the printed grid must mark row 3 fluent and
// row 5 missed.
void TestProgressDialog::printedMarks()
{
    TestPlatform tp;
    RecordStore store(tp.recordFolder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    RecordedAttempt a;
    a.day = tp.clock.today();
    a.operation = Operation::Multiplication;
    a.left = 3;
    a.right = 4;
    a.responseMs = 900;
    QVERIFY(store.add(a));
    QVERIFY(store.add(a)); // fluent
    a.left = 5;
    a.verdict = AttemptVerdict::Wrong;
    QVERIFY(store.add(a)); // missed
    RunState run;
    run.ranges[Operation::Multiplication] = {1, 6};
    QtPrintService printers; // no print server answers: the window offers a PDF
    const QString pdf = tp.m_dir.filePath(QStringLiteral("progress.pdf"));
    tp.messages.fileNameAnswer = pdf;
    QWidget owner;
    tp.record = &store;
    PracticeRecorder recorder(tp.platform(), &owner);
    // The printers service goes in through platform(), so printing falls back to the PDF whose
    // name was set above.
    ProgressDialog window(run, tp.platform(nullptr, &printers), recorder, &owner);
    control<QPushButton>(&window, "cmdPrint")->click();
    QString error;
    const QString text = pdfText(pdf, &error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    QVERIFY(text.contains(u"Key: + fluent"_qs));
    const QStringList lines = text.split(u'\n');
    // Row 3 of the multiplication grid: 3 x 4 fluent; row 5: 5 x 4 missed.
    auto row = [&](const QString& start) {
        for (const QString& line : lines) {
            if (line.simplified().startsWith(start))
                return line.simplified();
        }
        return QString();
    };
    // The header runs 1 to 6, matching the range {1, 6} given to multiplication.
    QCOMPARE(row(u"x 1 2 3"_qs), u"x 1 2 3 4 5 6"_qs);
    // Each row holds one mark, so the whole simplified line is just the row number and that mark.
    QCOMPARE(row(u"3 +"_qs), u"3 +"_qs);
    QCOMPARE(row(u"5 x"_qs), u"5 x"_qs);
}

// The default threshold shows as "3 s". Choosing the entry with data 4500 asks for a password, and
// rejecting it puts the box back and leaves the store at Threshold(). With NoPass set to "1",
// choosing the entry with data 0 goes through and makes the store untimed.
void TestProgressDialog::thresholdBehindThePassword()
{
    TestPlatform tp;
    Drill drill(tp);
    ModalScript script;
    script.then(QStringLiteral("frmProgress"), [](QDialog* w) {
        auto* box = control<QComboBox>(w, "cboThreshold");
        QCOMPARE(box->currentText(), u"3 s"_qs);
        box->setCurrentIndex(box->findData(4500));
        // activated is emitted only for user choices, not for setCurrentIndex, so the test emits
        // it itself.
        Q_EMIT box->activated(box->currentIndex());
        QCOMPARE(box->currentText(), u"3 s"_qs); // the password was not given
        w->accept();
    });
    // The password window opens on top of the progress dialog, so the script answers it second.
    script.then(QStringLiteral("frmPword"), [](QDialog* w) { w->reject(); });
    QVERIFY(drill.driver->throughKeys({Qt::Key_F8}, script).isEmpty());
    QCOMPARE(drill.store.threshold(), Threshold());

    tp.settings->write(QStringLiteral("NoPass"), QStringLiteral("1"));
    ModalScript open;
    open.then(QStringLiteral("frmProgress"), [](QDialog* w) {
        auto* box = control<QComboBox>(w, "cboThreshold");
        box->setCurrentIndex(box->findData(0));
        Q_EMIT box->activated(box->currentIndex());
        w->accept();
    });
    QVERIFY(drill.driver->throughKeys({Qt::Key_F8}, open).isEmpty());
    QVERIFY(drill.store.threshold().isUntimed());
}

// NoPass is set so no password is asked. The first Forget click gets No and keeps the record, the
// second gets Yes and empties it, and Forget is then disabled.
void TestProgressDialog::forgetTheRecord()
{
    TestPlatform tp;
    tp.settings->write(QStringLiteral("NoPass"), QStringLiteral("1"));
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    d.type(u"+"_qs);
    d.answerRight();
    d.answerRight();
    tp.messages.answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::Yes};
    ModalScript script;
    script.then(QStringLiteral("frmProgress"), [](QDialog* w) {
        control<QPushButton>(w, "cmdForget")->click(); // No
        control<QPushButton>(w, "cmdForget")->click(); // Yes
        QVERIFY(!control<QPushButton>(w, "cmdForget")->isEnabled());
        w->accept();
    });
    QVERIFY(d.throughKeys({Qt::Key_F8}, script).isEmpty());
    QCOMPARE(tp.messages.shown.size(), 2);
    // The first confirmation states how many attempts would be lost.
    QVERIFY(tp.messages.shown.at(0).text.contains(u"Attempts it holds: 2."_qs));
    QCOMPARE(drill.store.attemptCount(), 0);
    // Forgetting empties the store but leaves recording on.
    QVERIFY(drill.store.isRecording());
}

// Tabbing must reach exactly the listed controls, and each must have an accessible name unless it
// is a button or combo box.
void TestProgressDialog::everyControlByTab()
{
    TestPlatform tp;
    RecordStore store(tp.recordFolder());
    RunState run;
    QWidget owner;
    tp.record = &store;
    PracticeRecorder recorder(tp.platform(), &owner);
    store.open();
    RecordedAttempt a;
    a.day = tp.clock.today();
    // One stored attempt keeps the record from being empty, so Forget and the other controls tied
    // to it can be enabled and are reachable by Tab.
    QVERIFY(store.add(a));
    ProgressDialog window(run, tp.platform(), recorder, &owner);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList reached;
    // Twelve presses are more than the eleven stops, so the cycle wraps and no stop is missed.
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (!reached.contains(focus->objectName()))
            reached << focus->objectName();
        QVERIFY2(!focus->accessibleName().isEmpty() || qobject_cast<QAbstractButton*>(focus) ||
                     qobject_cast<QComboBox*>(focus),
                 qPrintable(focus->objectName()));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    reached.sort();
    // qt_tabwidget_tabbar is the object name QTabWidget gives its own tab bar.
    QCOMPARE(reached,
             (QStringList{u"cboThreshold"_qs, u"chkAdapts"_qs, u"cmdClass"_qs, u"cmdClose"_qs,
                          u"cmdExport"_qs, u"cmdForget"_qs, u"cmdPrint"_qs, u"cmdPupils"_qs,
                          u"qt_tabwidget_tabbar"_qs, u"tblDays_0"_qs, u"tblFacts_0"_qs}));
}

// The chart plugin loads when the window opens and draws the days of the table beside it.
void TestProgressDialog::chartDrawsTheDays()
{
    TestPlatform tp;
    RecordStore store(tp.recordFolder());
    RunState run;
    QWidget owner;
    tp.record = &store;
    PracticeRecorder recorder(tp.platform(), &owner);
    store.open();
    // Two days of multiplication: 3 attempts yesterday, 2 today.
    const QDate today = tp.clock.today();
    // Three attempts yesterday and two today give the multiplication tab two day rows.
    for (const auto& [day, count] : {std::pair{today.addDays(-1), 3}, std::pair{today, 2}}) {
        for (int i = 0; i < count; ++i) {
            RecordedAttempt a;
            a.day = day;
            a.operation = Operation::Multiplication;
            a.left = 2 + i;
            a.right = 3;
            QVERIFY(store.add(a));
        }
    }
    ProgressDialog window(run, tp.platform(), recorder, &owner);
    window.show();
    auto* view = window.findChild<QChartView*>(u"chartProgress_2"_qs);
    QVERIFY(view);
    QVERIFY(!view->accessibleName().isEmpty());
    // The chart takes no focus, so it stays out of the Tab order checked in everyControlByTab.
    QCOMPARE(view->focusPolicy(), Qt::NoFocus);
    auto* table = control<QTableWidget>(&window, "tblDays_2");
    auto* fluent = view->chart()->findChild<QLineSeries*>(u"seriesFluent"_qs);
    auto* attempts = view->chart()->findChild<QLineSeries*>(u"seriesAttempts"_qs);
    QVERIFY(fluent && attempts);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(fluent->count(), 2);
    QCOMPARE(attempts->count(), 2);
    for (int r = 0; r < 2; ++r) {
        // Each point has the row index as x and, as y, the integer in table column 1 for the
        // fluent series and column 2 for the attempts series.
        QCOMPARE(fluent->at(r), QPointF(r, table->item(r, 1)->text().toInt()));
        QCOMPARE(attempts->at(r), QPointF(r, table->item(r, 2)->text().toInt()));
    }
    // Yesterday's three attempts come first and today's two second, so the rows run from older to
    // newer.
    QCOMPARE(attempts->at(0).y(), 3.0);
    QCOMPARE(attempts->at(1).y(), 2.0);
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestProgressDialog)
#include "test_progressdialog.moc"
