/*
 * Qt Test cases that drive the main window through MainDriver and ModalScript to check how pupils
 * are listed, chosen, renamed and removed, and how the choice reaches the attempt record, the
 * window title, the announcements and the report. listPupils seeds the RecordStore before the
 * Drill starts the program, so the start-up chooser sees those pupils. typeInto builds a script
 * action that keys into the chooser's list, and throughMenu opens the face menu and runs one entry
 * under a script. Each test builds its own TestPlatform and Drill, so no state passes between
 * tests. Message-box answers are queued on tp.messages before the click that asks.
 */
#include "core/reporttext.h"
#include "platform/recordstore.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "support/recorddrill.h"
#include "windows/practicerecorder.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quizzle;
using namespace quizzle::test;

namespace {

// Lists pupils in tp's record before the program starts; lastChosen (ms) per pupil, 0 for
// never. Their ids, in the order given.
QList<qint64> listPupils(const TestPlatform& tp, const QStringList& names,
                         const QList<qint64>& lastChosen = {})
{
    // The store is opened over the same record folder the Drill later uses, so whatever it writes
    // here is what the program finds at start.
    RecordStore store(tp.recordFolder());
    store.open();
    QList<qint64> ids;
    for (int i = 0; i < names.size(); ++i) {
        ids << store.addPupil(names.at(i), false);
        // A zero in lastChosen, or an index past its end, leaves that pupil never chosen; for
        // example {100, 0, 300} marks Ann at 100 and Cy at 300 and leaves Ben unchosen.
        if (i < lastChosen.size() && lastChosen.at(i) != 0)
            store.choosePupil(ids.last(), lastChosen.at(i));
    }
    return ids;
}

// Types keys into "Who is practising?": digits and letters as text, "↓" and "↑" as the
// arrows, "\r" Enter and "\x1b" Esc.
ModalScript::Action typeInto(const QString& keys)
{
    // keys is captured by value because the action runs later, when ModalScript meets the window,
    // long after this call has returned.
    return [keys](QDialog* w) {
        auto* list = control<QListWidget>(w, "lstPupils");
        // Every character becomes one key click sent to the list itself, so the list's own key
        // handling is what gets exercised.
        for (const QChar c : keys) {
            if (c == u'↓')
                QTest::keyClick(list, Qt::Key_Down);
            else if (c == u'↑')
                QTest::keyClick(list, Qt::Key_Up);
            else if (c == u'\r')
                QTest::keyClick(list, Qt::Key_Return);
            else if (c == u'\x1b')
                QTest::keyClick(list, Qt::Key_Escape);
            else
                QTest::keyClick(list, c.toLatin1());
        }
    };
}

using Drill = RecordDrill;

// Opens an entry of the main window's face menu and acts on the windows it opens.
QStringList throughMenu(MainDriver& d, const QString& entry, ModalScript& script)
{
    // The event carries both the local and the global point of the face; sending it makes the
    // window build and show its menu before the entry is looked up.
    QContextMenuEvent event(QContextMenuEvent::Mouse, MainDriver::facePoint(),
                            d.window->mapToGlobal(MainDriver::facePoint()));
    QApplication::sendEvent(d.window.get(), &event);
    auto* action = d.get<QMenu>(QStringLiteral("mnuFace"))->findChild<QAction*>(entry);
    // A missing entry becomes a single problem instead of a null dereference.
    if (!action)
        return {u"no menu entry "_qs + entry};
    bool settled = false;
    // The trigger runs inside script.run so that modal windows opened by it are handled by the
    // script; qWaitFor then polls until every scripted window has appeared and no modal window is
    // left.
    script.run([&] {
        action->trigger();
        settled = QTest::qWaitFor(
            [&] { return script.finished() && !QApplication::activeModalWidget(); });
    });
    // The script's own problems come first, then one line for each way the wait could fail.
    QStringList problems = script.problems;
    if (!settled)
        problems << u"a window stayed open"_qs;
    if (!script.finished())
        problems << u"a window the script waited for did not open"_qs;
    return problems;
}

// Reads the text the "notice" Announcer exposes to accessibility tools through its accessible
// name.
QString announced(QWidget* window)
{
    return control<Announcer>(window, "notice")->accessibleName();
}

} // namespace

// Q_OBJECT and the moc include at the end are needed for QTest to find the private slots; each
// _data slot feeds rows to the test slot of the same name.
class TestPupilWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noPupilsNoQuestion();
    void chooserAtStart_data();
    void chooserAtStart();
    void escAtStartEnds();
    void addRenameRemove();
    void firstPupilTakesTheRecord_data();
    void firstPupilTakesTheRecord();
    void nobodyChosenNothingRecorded();
    void behindThePassword();
    void fromTheProgressWindow();
    void f9StartsANewRun();
    void removingThePupilPractising();
    void forgettingTakesEveryPupil();
};

// With no pupils listed, no chooser opens at start, F9 opens nothing, and attempts go to the
// record with no pupil.
void TestPupilWindows::noPupilsNoQuestion()
{
    TestPlatform tp;
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    // The short wait gives any start-up window time to appear before the check that none is modal.
    QTest::qWait(20);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(d.window->windowTitle(), u"Quizzle"_qs);
    QCOMPARE(d.shared.pupil, Pupil());
    ModalScript nothing;
    // An empty problem list together with an empty seen list means F9 opened no window at all.
    QVERIFY(d.throughKeys({Qt::Key_F9}, nothing).isEmpty());
    QVERIFY(nothing.seen.isEmpty());
    // The face's menu names F9, but offers it only once pupils are listed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, MainDriver::facePoint(),
                            d.window->mapToGlobal(MainDriver::facePoint()));
    QApplication::sendEvent(d.window.get(), &event);
    auto* menu = d.get<QMenu>(u"mnuFace"_qs);
    auto* who = menu->findChild<QAction*>(u"mnuWho"_qs);
    QVERIFY(who);
    QVERIFY(who->toolTip().contains(u"(F9)"_qs));
    QCOMPARE(who->shortcut(), QKeySequence(Qt::Key_F9));
    QVERIFY(!who->isEnabled());
    QVERIFY(menu->findChild<QAction*>(u"mnuPupils"_qs)->isEnabled());
    // The menu is closed so it does not take the keys typed next.
    menu->close();
    // The record is the computer's user's, as ever.
    d.type(u"+"_qs);
    d.answerRight();
    QCOMPARE(drill.store.attemptCount(), 1);
    // The report names no pupil while none is chosen.
    QVERIFY(!composeReport(d.shared, tp.clock.today()).contains(u"Pupil"_qs));
}

// Rows give the keys typed in the chooser and the pupil they should pick.
void TestPupilWindows::chooserAtStart_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("chosen");
    // Listed as Cy (chosen last), Ann (chosen before), Ben (never chosen).
    QTest::newRow("number") << u"2\r"_qs << u"Ann"_qs;
    // Traces: "↓↓↑" goes Cy, Ann, Ben, then back to Ann; "a↓" jumps to Ann and then down to Ben;
    // "AN" matches letters regardless of case.
    QTest::newRow("first letter") << u"b\r"_qs << u"Ben"_qs;
    QTest::newRow("letters, upper case") << u"AN\r"_qs << u"Ann"_qs;
    QTest::newRow("arrows") << u"↓↓↑\r"_qs << u"Ann"_qs;
    QTest::newRow("letter, then arrow") << u"a↓\r"_qs << u"Ben"_qs;
    QTest::newRow("Enter alone: the latest") << u"\r"_qs << u"Cy"_qs;
}

void TestPupilWindows::chooserAtStart()
{
    QFETCH(QString, keys);
    QFETCH(QString, chosen);
    TestPlatform tp;
    // Last-chosen times 100, 0 and 300 make the list order Cy, Ann, Ben, newest choice first and
    // the never-chosen pupil last.
    const QList<qint64> ids = listPupils(tp, {u"Ann"_qs, u"Ben"_qs, u"Cy"_qs}, {100, 0, 300});
    ModalScript script;
    QStringList entries;
    QString listName;
    // The chooser opens while the Drill is being built, so its script entry has to be registered
    // before the Drill exists.
    script.then(u"frmWho"_qs, [&](QDialog* w) {
        auto* list = control<QListWidget>(w, "lstPupils");
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        // The list's accessible name carries the question, and the list must hold the focus so
        // typed keys reach it.
        listName = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
        QVERIFY(list->hasFocus());
        typeInto(keys)(w);
    });
    Drill drill(tp, &script);
    MainDriver& d = *drill.driver;
    QVERIFY(script.problems.isEmpty());
    // Entries are numbered from 1, with two spaces between the number and the name, which is what
    // the "2" row relies on.
    QCOMPARE(entries, (QStringList{u"1.  Cy"_qs, u"2.  Ann"_qs, u"3.  Ben"_qs}));
    QCOMPARE(listName, u"Who is practising?"_qs);

    // ids follow the order given to listPupils, so the chosen name's index in that same list gives
    // its id.
    const qint64 id = ids.at(QStringList{u"Ann"_qs, u"Ben"_qs, u"Cy"_qs}.indexOf(chosen));
    QCOMPARE(d.shared.pupil.id, id);
    QCOMPARE(d.shared.pupil.name, chosen);
    // store.pupil() reports the chosen pupil's id as held by the store, not only the window's
    // copy.
    QCOMPARE(drill.store.pupil(), id);
    QCOMPARE(d.window->windowTitle(), u"Quizzle — "_qs + chosen);
    const QString told = announced(d.window.get());
    QVERIFY2(told.startsWith(chosen + u" is practising."_qs), qPrintable(told));
    QVERIFY2(told.contains(u"F9 asks who is practising."_qs), qPrintable(told));
    d.type(u"*"_qs);
    d.answerRight();
    // The new attempt is counted for the chosen pupil, and the total of 1 shows nothing was
    // recorded anywhere else.
    QCOMPARE(drill.store.attemptCount(id), 1);
    QCOMPARE(drill.store.attemptCountAll(), 1);
}

// Esc in the start-up chooser ends the program instead of going on with nobody chosen.
void TestPupilWindows::escAtStartEnds()
{
    TestPlatform tp;
    listPupils(tp, {u"Ann"_qs});
    ModalScript script;
    script.then(u"frmWho"_qs, [](QDialog* w) {
        QCOMPARE(control<QPushButton>(w, "cmdLeave")->text(), u"&End Quizzle"_qs);
        typeInto(u"\x1b"_qs)(w);
    });
    Drill drill(tp, &script);
    QVERIFY(script.problems.isEmpty());
    // QTRY_VERIFY retries because the window hides only after queued events have run.
    QTRY_VERIFY(!drill.driver->window->isVisible());
    // A pupil id of 0 means no pupil was stored as chosen.
    QCOMPARE(drill.store.pupil(), 0);
}

void TestPupilWindows::addRenameRemove()
{
    TestPlatform tp;
    // Without NoPass, the Pupils entry opens frmPword first, as behindThePassword shows.
    tp.settings->write(u"NoPass"_qs, u"1"_qs);
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    ModalScript script;
    script.then(u"frmPupils"_qs, [&](QDialog* w) {
        auto* name = control<QLineEdit>(w, "txtName");
        auto* list = control<QListWidget>(w, "lstNames");
        auto* error = control<QLabel>(w, "lblError");
        auto* add = control<QPushButton>(w, "cmdAdd");
        auto* rename = control<QPushButton>(w, "cmdRename");
        auto* remove = control<QPushButton>(w, "cmdRemove");
        QVERIFY(!rename->isEnabled() && !remove->isEnabled());

        // An empty name is refused, and the error is also announced with the same text.
        add->click();
        QCOMPARE(error->text(), u"Type the pupil's name first."_qs);
        QCOMPARE(announced(w), error->text());
        QCOMPARE(list->count(), 0);

        // Surrounding spaces are trimmed, so "  Ann  " is listed as "Ann".
        name->setText(u"  Ann  "_qs);
        add->click();
        QCOMPARE(error->text(), QString());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), u"Ann"_qs);
        QCOMPARE(announced(w), u"Ann added."_qs);

        // The duplicate check ignores case, and the message repeats the name as it was typed.
        name->setText(u"aNN"_qs);
        add->click();
        QCOMPARE(error->text(), u"There is already a pupil called aNN."_qs);
        QCOMPARE(announced(w), error->text());
        // 41 characters is one over the 40 allowed.
        name->setText(QString(41, u'x'));
        add->click();
        QCOMPARE(error->text(), u"A name may have at most 40 characters."_qs);
        QCOMPARE(list->count(), 1);

        // Enter in the name field adds.
        name->setText(u"Ben"_qs);
        // Enter in the field adds the name without closing the window.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(list->count(), 2);
        QVERIFY(w->isVisible());

        // Selecting a row copies its name into the field, which rename then works on.
        list->setCurrentRow(1);
        QCOMPARE(name->text(), u"Ben"_qs);
        name->setText(u"ANN"_qs);
        rename->click();
        QVERIFY(error->text().contains(u"already"_qs));
        name->setText(u"Benjamin"_qs);
        rename->click();
        QCOMPARE(list->item(1)->text(), u"Benjamin"_qs);
        // Its own name in another case is no clash.
        name->setText(u"BENJAMIN"_qs);
        rename->click();
        QCOMPARE(error->text(), QString());
        QCOMPARE(list->item(1)->text(), u"BENJAMIN"_qs);

        list->setCurrentRow(0);
        // Answers are used in the order the questions come: the first removal is answered No and
        // leaves both pupils, the second is answered Yes.
        tp.messages.answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::Yes};
        remove->click();
        QCOMPARE(list->count(), 2);
        QCOMPARE(tp.messages.shown.last().text,
                 u"Remove Ann from the pupils? Attempts that go with them: 0."_qs);
        QCOMPARE(tp.messages.shown.last().buttons, MessageBoxes::Buttons::YesNo);
        remove->click();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), u"BENJAMIN"_qs);
        // Accepting closes the window; because pupils are listed now, the chooser follows.
        w->accept();
    });
    // Pupils are listed now: the drill asks who is practising.
    script.then(u"frmWho"_qs, typeInto(u"\r"_qs));
    // An empty result means both windows opened and closed in the order the script gave.
    QVERIFY(throughMenu(d, u"mnuPupils"_qs, script).isEmpty());
    QCOMPARE(script.seen, (QStringList{u"frmPupils"_qs, u"frmWho"_qs}));
    QCOMPARE(drill.store.pupils().size(), 1);
    QCOMPARE(d.shared.pupil.name, u"BENJAMIN"_qs);
    QCOMPARE(d.window->windowTitle(), u"Quizzle — BENJAMIN"_qs);
}

void TestPupilWindows::firstPupilTakesTheRecord_data()
{
    QTest::addColumn<bool>("takes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Adding the first pupil while the record with no pupil holds attempts asks once whether that
// pupil takes them.
void TestPupilWindows::firstPupilTakesTheRecord()
{
    QFETCH(bool, takes);
    TestPlatform tp;
    tp.settings->write(u"NoPass"_qs, u"1"_qs);
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    d.type(u"+"_qs);
    d.answerRight();
    d.answerWrong();
    QCOMPARE(drill.store.attemptCount(), 2);
    // Only one answer is queued, because only the first added pupil brings a question.
    tp.messages.answers = {takes ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::No};
    ModalScript script;
    script.then(u"frmPupils"_qs, [&](QDialog* w) {
        control<QLineEdit>(w, "txtName")->setText(u"Ann"_qs);
        control<QPushButton>(w, "cmdAdd")->click();
        // The second pupil is not asked about.
        control<QLineEdit>(w, "txtName")->setText(u"Ben"_qs);
        control<QPushButton>(w, "cmdAdd")->click();
        w->accept();
    });
    script.then(u"frmWho"_qs, typeInto(u"a\r"_qs));
    QVERIFY(throughMenu(d, u"mnuPupils"_qs, script).isEmpty());
    QCOMPARE(tp.messages.shown.size(), 1);
    QVERIFY2(tp.messages.shown.first().text.contains(u"holds 2 attempts"_qs),
             qPrintable(tp.messages.shown.first().text));
    QCOMPARE(d.shared.pupil.name, u"Ann"_qs);
    // Answering Yes moves both earlier attempts to Ann; No leaves her with none.
    QCOMPARE(drill.store.attemptCount(d.shared.pupil.id), takes ? 2 : 0);
    QCOMPARE(drill.store.attemptCountAll(), 2); // not taken: kept apart
    // The recorder's record in the window follows the same choice as the store.
    QCOMPARE(d.window->recorder().record().attemptCount(), takes ? 2 : 0);
}

void TestPupilWindows::nobodyChosenNothingRecorded()
{
    TestPlatform tp;
    tp.settings->write(u"NoPass"_qs, u"1"_qs);
    Drill drill(tp);
    MainDriver& d = *drill.driver;
    d.type(u"+"_qs);
    d.answerRight();
    // No is the answer to whether Ann takes the two-attempt record.
    tp.messages.answers = {MessageBoxes::Answer::No};
    ModalScript script;
    script.then(u"frmPupils"_qs, [](QDialog* w) {
        control<QLineEdit>(w, "txtName")->setText(u"Ann"_qs);
        control<QPushButton>(w, "cmdAdd")->click();
        w->accept();
    });
    script.then(u"frmWho"_qs, typeInto(u"\x1b"_qs));
    QVERIFY(throughMenu(d, u"mnuPupils"_qs, script).isEmpty());
    QCOMPARE(d.shared.pupil, Pupil());
    QCOMPARE(d.window->windowTitle(), u"Quizzle"_qs);
    // Pupils are listed, nobody is chosen: the drill goes on, and nobody's record grows.
    d.answerRight();
    // The total stays at the single earlier attempt: the answer given with nobody chosen added
    // nothing.
    QCOMPARE(drill.store.attemptCountAll(), 1);
    QCOMPARE(d.get<Announcer>(u"recordNotice"_qs)->accessibleName(), QString());
    QVERIFY(drill.store.isRecording());
}

// Without NoPass the Pupils entry opens the password window first, and rejecting it opens nothing
// else.
void TestPupilWindows::behindThePassword()
{
    TestPlatform tp;
    Drill drill(tp);
    ModalScript script;
    script.then(u"frmPword"_qs, [](QDialog* w) { w->reject(); });
    QVERIFY(throughMenu(*drill.driver, u"mnuPupils"_qs, script).isEmpty());
    QCOMPARE(script.seen, QStringList{u"frmPword"_qs});
}

// F8 opens the progress window, whose cmdPupils button opens the pupil list from inside it.
void TestPupilWindows::fromTheProgressWindow()
{
    TestPlatform tp;
    tp.settings->write(u"NoPass"_qs, u"1"_qs);
    Drill drill(tp);
    ModalScript script;
    script.then(u"frmProgress"_qs, [](QDialog* w) {
        control<QPushButton>(w, "cmdPupils")->click();
        QCOMPARE(w->windowTitle(), u"Fact Progress"_qs);
        w->accept();
    });
    script.then(u"frmPupils"_qs, [](QDialog* w) {
        // A name outside ASCII is accepted and later shown as the chosen pupil's name.
        control<QLineEdit>(w, "txtName")->setText(u"Олена"_qs);
        control<QPushButton>(w, "cmdAdd")->click();
        w->accept();
    });
    script.then(u"frmWho"_qs, typeInto(u"1\r"_qs));
    QVERIFY(drill.driver->throughKeys({Qt::Key_F8}, script).isEmpty());
    QCOMPARE(drill.driver->shared.pupil.name, u"Олена"_qs);
}

void TestPupilWindows::f9StartsANewRun()
{
    TestPlatform tp;
    const QList<qint64> ids = listPupils(tp, {u"Ann"_qs, u"Ben"_qs});
    ModalScript start;
    start.then(u"frmWho"_qs, typeInto(u"1\r"_qs));
    Drill drill(tp, &start);
    MainDriver& d = *drill.driver;
    QCOMPARE(d.shared.pupil.id, ids.at(0));
    // Ranges are copied now to show later that switching pupils keeps them.
    const NumberRanges ranges = d.shared.ranges;
    d.type(u"*"_qs);
    d.answerRight();
    d.answerWrong();
    QCOMPARE(d.shared.log.size(), 2);
    // A grant is set so the switch can be seen to clear it.
    d.shared.passwordGrant = u"granted"_qs;

    // Esc keeps the pupil and the run.
    ModalScript keep;
    keep.then(u"frmWho"_qs, [](QDialog* w) {
        QCOMPARE(control<QPushButton>(w, "cmdLeave")->text(), u"&Cancel"_qs);
        typeInto(u"\x1b"_qs)(w);
    });
    QVERIFY(d.throughKeys({Qt::Key_F9}, keep).isEmpty());
    QCOMPARE(d.shared.pupil.id, ids.at(0));
    QCOMPARE(d.shared.log.size(), 2);
    // Cancel keeps the question that was showing.
    QVERIFY(d.window->session().hasProblem());

    // The test clock moves on before Ben is chosen, and the last check shows the later choice
    // listed first.
    tp.clock.set(3600);
    ModalScript other;
    QStringList entries;
    other.then(u"frmWho"_qs, [&](QDialog* w) {
        auto* list = control<QListWidget>(w, "lstPupils");
        // The chooser opens on the pupil already practising.
        QCOMPARE(list->currentRow(), 0); // the pupil practising
        typeInto(u"b\r"_qs)(w);
    });
    QVERIFY(d.throughKeys({Qt::Key_F9}, other).isEmpty());
    QCOMPARE(d.shared.pupil.name, u"Ben"_qs);
    QCOMPARE(d.window->windowTitle(), u"Quizzle — Ben"_qs);
    QCOMPARE(announced(d.window.get()), u"Ben is practising."_qs);
    // Switching starts a new run: log, tallies and grant are cleared, a fresh question is shown
    // with the first action picture visible and the solved count at 0.
    QVERIFY(d.shared.log.isEmpty());
    QCOMPARE(d.shared.report, Tallies());
    QVERIFY(d.shared.passwordGrant.isEmpty());
    QCOMPARE(d.shared.ranges, ranges);
    QVERIFY(!d.window->session().hasProblem());
    QVERIFY(d.get(u"imgAction_0"_qs)->isVisible());
    QCOMPARE(d.text(u"lblSolved_0"_qs), u"0"_qs);

    d.type(u"+"_qs);
    d.answerRight();
    // Ann keeps her two attempts from the earlier run; only Ben's one attempt is in the window's
    // record.
    QCOMPARE(drill.store.attemptCount(ids.at(0)), 2);
    QCOMPARE(drill.store.attemptCount(ids.at(1)), 1);
    QCOMPARE(d.window->recorder().record().attemptCount(), 1);

    ModalScript report;
    QString reportText;
    report.then(u"frmReport"_qs, [&](QDialog* w) {
        reportText = control<QPlainTextEdit>(w, "txtReport")->toPlainText();
        w->reject();
    });
    // F6 opens the report, which names the pupil and counts only this run's attempt.
    QVERIFY(d.throughKeys({Qt::Key_F6}, report).isEmpty());
    QVERIFY2(reportText.contains(u"Pupil: Ben"_qs), qPrintable(reportText));
    QVERIFY2(reportText.contains(u"Total Attempts = 1"_qs), qPrintable(reportText));

    ModalScript progress;
    QString progressTitle;
    progress.then(u"frmProgress"_qs, [&](QDialog* w) {
        progressTitle = w->windowTitle();
        w->accept();
    });
    // F8's progress window puts the pupil's name in its title.
    QVERIFY(d.throughKeys({Qt::Key_F8}, progress).isEmpty());
    QCOMPARE(progressTitle, u"Fact Progress — Ben"_qs);

    // Ben was chosen last: first in the list now.
    ModalScript again;
    again.then(u"frmWho"_qs, [&](QDialog* w) {
        auto* list = control<QListWidget>(w, "lstPupils");
        entries << list->item(0)->text() << list->item(1)->text();
        typeInto(u"\x1b"_qs)(w);
    });
    QVERIFY(d.throughKeys({Qt::Key_F9}, again).isEmpty());
    QCOMPARE(entries, (QStringList{u"1.  Ben"_qs, u"2.  Ann"_qs}));
}

void TestPupilWindows::removingThePupilPractising()
{
    TestPlatform tp;
    tp.settings->write(u"NoPass"_qs, u"1"_qs);
    const QList<qint64> ids = listPupils(tp, {u"Ann"_qs});
    ModalScript start;
    start.then(u"frmWho"_qs, typeInto(u"\r"_qs));
    Drill drill(tp, &start);
    MainDriver& d = *drill.driver;
    d.type(u"+"_qs);
    d.answerRight();
    // One Yes confirms removing Ann.
    tp.messages.answers = {MessageBoxes::Answer::Yes};
    ModalScript script;
    script.then(u"frmPupils"_qs, [](QDialog* w) {
        control<QListWidget>(w, "lstNames")->setCurrentRow(0);
        control<QPushButton>(w, "cmdRemove")->click();
        w->accept();
    });
    QVERIFY(throughMenu(d, u"mnuPupils"_qs, script).isEmpty());
    // The question counts the one attempt Ann made before removal.
    QVERIFY2(tp.messages.shown.last().text.contains(u"Attempts that go with them: 1."_qs),
             qPrintable(tp.messages.shown.last().text));
    // No pupils left: the record is the computer's user's again, as before any was added.
    QCOMPARE(d.shared.pupil, Pupil());
    QCOMPARE(d.window->windowTitle(), u"Quizzle"_qs);
    QVERIFY(d.shared.log.isEmpty());
    // All attempts went with Ann, and the run's log was cleared.
    QCOMPARE(drill.store.attemptCountAll(), 0);
    d.type(u"+"_qs);
    d.answerRight();
    // The next attempt goes to the record with no pupil, as it did before any pupil was listed.
    QCOMPARE(drill.store.attemptCount(), 1);
}

void TestPupilWindows::forgettingTakesEveryPupil()
{
    TestPlatform tp;
    tp.settings->write(u"NoPass"_qs, u"1"_qs);
    listPupils(tp, {u"Ann"_qs, u"Bo"_qs});
    ModalScript start;
    // Both pupils were never chosen; "2" picks whichever is listed second, and d.shared.pupil.id
    // names it afterwards.
    start.then(u"frmWho"_qs, typeInto(u"2\r"_qs));
    Drill drill(tp, &start);
    MainDriver& d = *drill.driver;
    d.type(u"+"_qs);
    d.answerRight();
    // Two attempts of Ann's, as another run left them.
    QVERIFY(drill.store.choosePupil(drill.store.pupils().first().id, 1));
    RecordedAttempt earlier;
    earlier.day = QDate(2026, 12, 12);
    QVERIFY(drill.store.add(earlier));
    QVERIFY(drill.store.add(earlier));
    // Choosing the practising pupil again at time 2 puts the store back on the pupil the window
    // holds.
    QVERIFY(drill.store.choosePupil(d.shared.pupil.id, 2));

    // The question counts what goes: every pupil's attempts, and the pupils themselves.
    tp.messages.answers = {MessageBoxes::Answer::Yes};
    ModalScript script;
    script.then(u"frmProgress"_qs, [](QDialog* w) {
        control<QPushButton>(w, "cmdForget")->click();
        w->accept();
    });
    QVERIFY(d.throughKeys({Qt::Key_F8}, script).isEmpty());
    const QString asked = tp.messages.shown.last().text;
    // Three attempts are counted: the two added above plus the one answered at the start.
    QVERIFY2(asked.contains(u"every pupil"_qs) && asked.contains(u"Attempts it holds: 3."_qs),
             qPrintable(asked));
    // After Yes, both pupils and every attempt are gone and the window falls back to no pupil.
    QVERIFY(drill.store.pupils().isEmpty());
    QCOMPARE(drill.store.attemptCountAll(), 0);
    QCOMPARE(d.shared.pupil, Pupil());
    QCOMPARE(d.window->windowTitle(), u"Quizzle"_qs);
}

QTEST_MAIN(TestPupilWindows)
#include "test_pupilwindows.moc"
