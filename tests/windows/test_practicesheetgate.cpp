/*
 * Tests the practice-sheet password gate through Qt Test: the password dialog, the gate function
 * that chooses between asking for the password and opening the teacher sheet window, and the
 * new-password dialog. Before each test function and each data row, init builds a fresh
 * TestPlatform; the checks then read its settings store, message log and printer log. Modal flows
 * are driven by ModalScript: each then() step pairs the object name of a dialog expected to open
 * with a handler that acts on it, and run() executes the gate while those dialogs appear.
 * Afterwards, seen, problems and finished() report what happened. A RunState stands for one run of
 * the program, so a fresh RunState models a later run that shares only the stored settings.
 */
#include "core/password.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "support/control.h"
#include "support/failingstore.h"
#include "support/modalscript.h"
#include "support/testplatform.h"
#include "windows/passworddialog.h"
#include "windows/practicesheetgate.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quizzle;
using test::control;
using test::ModalScript;

namespace {

// Label2 shows this notice while the dialog is asking; once the password is accepted,
// kAcceptedText replaces it (see rightPasswordIsAcceptedAsItIsTyped).
const QString kNotice = QStringLiteral(
    "Practice Sheets may only be printed by authorized persons (such as a teacher). If you are "
    "an authorized person, please check your installation documentation for the password.");
const QString kAcceptedText = QStringLiteral(
    "Password accepted! If you do not want to go through this Password screen in future, you "
    "can turn it off by checking the option below.");

// Sends the text as individual key clicks, so code that reacts to each edit runs just as it would
// for a user typing.
void type(QWidget* window, const char* box, const QString& text)
{
    QTest::keyClicks(control<QLineEdit>(window, box), text);
}

// click() emits clicked synchronously, so the button's handler has finished before this returns.
// That lets the checks right after a click see its effects.
void click(QWidget* window, const char* button)
{
    control<QAbstractButton>(window, button)->click();
}

// Ends every script that reaches frmTeacher. Without it the teacher window's modal loop would not
// return and run() would not finish.
void closeSheets(QDialog* teacher)
{
    click(teacher, "lblExit");
}

} // namespace

// Each test function builds its own RunState, so the only thing shared between tests is the
// platform, and init replaces that.
class TestGate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void passwordWindowAsItOpens();
    void rightPasswordIsAcceptedAsItIsTyped_data();
    void rightPasswordIsAcceptedAsItIsTyped();
    void wrongPasswordIsRejectedUntilChanged();
    void okRemembersThePasswordForTheRun_data();
    void okRemembersThePasswordForTheRun();
    void cancelAfterAcceptingLeavesTheGateClosed();
    void storedNoPassDecidesTheQuestion_data();
    void storedNoPassDecidesTheQuestion();
    void failedNoPassWriteIsReported();
    void teacherSetsANewPassword();
    void changeAlwaysAsksForTheCurrentPassword_data();
    void changeAlwaysAsksForTheCurrentPassword();
    void enterInTheSheetWindowOpensNothing_data();
    void enterInTheSheetWindowOpensNothing();
    void newPasswordIsCheckedBeforeItIsStored();
    void failedPasswordWriteIsReported();

private:
    QString storedText() const;
    QString noPass() const;

    // Replaced in init, so settings written by one test or data row never reach the next.
    std::unique_ptr<test::TestPlatform> m_tp;
};

void TestGate::init()
{
    m_tp = std::make_unique<test::TestPlatform>();
}

// Reads the raw settings file to check that no plain password text was written. It returns an
// empty string when the file cannot be opened, so "does not contain" checks also pass when nothing
// has been saved yet.
QString TestGate::storedText() const
{
    QFile file(m_tp->settingsPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The "absent" default tells "never written" apart from a written "0".
QString TestGate::noPass() const
{
    return m_tp->settings->read(QStringLiteral("NoPass"), QStringLiteral("absent"));
}

// Checks the dialog as it first appears: the error label is hidden but red, the no-pass option is
// hidden and unchecked, and the state is Asking.
void TestGate::passwordWindowAsItOpens()
{
    RunState shared;
    PasswordDialog window(shared, m_tp->platform(), nullptr);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Password required to proceed"));
    QCOMPARE(control<QLabel>(&window, "Label1")->text(), QStringLiteral("Enter Password"));
    QCOMPARE(control<QLabel>(&window, "Label2")->text(), kNotice);
    QCOMPARE(control<QLabel>(&window, "Label3")->text(),
             QStringLiteral(
                 "Note - You will only be prompted for the password once per Quizzle session."));
    auto* yikes = control<QLabel>(&window, "lblYikes");
    QCOMPARE(yikes->text(), QStringLiteral("INCORRECT PASSWORD"));
    QVERIFY(yikes->isHidden());
    QCOMPARE(yikes->palette().color(QPalette::WindowText), QColor(Qt::red));
    auto* option = control<QCheckBox>(&window, "chkNoPass");
    QCOMPARE(option->text(),
             QStringLiteral("DO NOT ASK FOR PASSWORD FROM NOW ON (this computer only)"));
    QVERIFY(option->isHidden());
    QVERIFY(!option->isChecked());
    QCOMPARE(control<QPushButton>(&window, "cmdOK")->text(), QStringLiteral("&OK"));
    QCOMPARE(control<QPushButton>(&window, "cmdCancel")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(window.state(), PasswordDialog::State::Asking);

    auto* box = control<QLineEdit>(&window, "txtPword");
    QVERIFY(box->isEnabled());
    QTest::keyClicks(box, QStringLiteral("kite"));
    // Four typed characters show as four '#' mask characters.
    QCOMPARE(box->displayText(), QStringLiteral("####"));
    // A screen reader hears the mask, never the letters.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Password"));
    // Only the length and the absence of a typed letter are checked, not the exact mask text the
    // accessibility layer reports.
    const QString heard = reader->text(QAccessible::Value);
    QCOMPARE(heard.size(), 4);
    QVERIFY(!heard.contains(QStringLiteral("k")));
}

void TestGate::rightPasswordIsAcceptedAsItIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // The three rows differ only in case, so the comparison must ignore case.
    QTest::newRow("as documented") << "bluekite";
    QTest::newRow("capitals") << "BLUEKITE";
    QTest::newRow("mixed case") << "BlueKite";
}

void TestGate::rightPasswordIsAcceptedAsItIsTyped()
{
    QFETCH(QString, typed);
    RunState shared;
    PasswordDialog window(shared, m_tp->platform(), nullptr);
    window.show();
    auto* box = control<QLineEdit>(&window, "txtPword");
    // Types the first seven characters and then the last one. The box must still be enabled after
    // seven, which shows acceptance happens on the eighth key and without pressing OK.
    QTest::keyClicks(box, typed.left(7));
    QVERIFY(box->isEnabled());
    QTest::keyClicks(box, typed.right(1));

    QCOMPARE(window.state(), PasswordDialog::State::Accepted);
    QVERIFY(!box->isEnabled());
    // When the box is disabled after acceptance, its background takes the Button colour.
    QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button));
    QVERIFY(control<QCheckBox>(&window, "chkNoPass")->isVisible());
    QCOMPARE(control<QLabel>(&window, "Label2")->text(), kAcceptedText);
    QVERIFY(window.isVisible());
    // Acceptance alone grants nothing; only OK records the grant (checked after the click below).
    QVERIFY(shared.passwordGrant.isEmpty());

    click(&window, "cmdOK");
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(passwordAcceptedThisRun(shared, *m_tp->settings));
    // Neither the run's grant nor the settings file may contain the password in any letter case.
    QVERIFY(!shared.passwordGrant.contains(QStringLiteral("bluekite"), Qt::CaseInsensitive));
    QVERIFY(!storedText().contains(QStringLiteral("bluekite"), Qt::CaseInsensitive));
}

void TestGate::wrongPasswordIsRejectedUntilChanged()
{
    RunState shared;
    PasswordDialog window(shared, m_tp->platform(), nullptr);
    window.show();
    // Makes the window active, because hasFocus() is only true inside the active window.
    QApplication::setActiveWindow(&window);
    auto* box = control<QLineEdit>(&window, "txtPword");
    auto* yikes = control<QLabel>(&window, "lblYikes");
    QTest::keyClicks(box, QStringLiteral("redkite"));
    // Focus is moved to OK first, so the hasFocus check below proves that rejection puts focus
    // back in the box.
    control<QPushButton>(&window, "cmdOK")->setFocus();
    click(&window, "cmdOK");

    QCOMPARE(window.state(), PasswordDialog::State::Rejected);
    QVERIFY(yikes->isVisible());
    QVERIFY(window.isVisible());
    QVERIFY(box->hasFocus());
    // The whole wrong entry is selected, so the next keystroke replaces it rather than appending
    // to it.
    QCOMPARE(box->selectedText(), QStringLiteral("redkite"));
    QVERIFY(shared.passwordGrant.isEmpty());
    QCOMPARE(noPass(), QStringLiteral("absent"));

    // Typing replaces the selected text and takes the message away.
    QTest::keyClicks(box, QStringLiteral("blue"));
    QCOMPARE(box->text(), QStringLiteral("blue"));
    QVERIFY(yikes->isHidden());
    QCOMPARE(window.state(), PasswordDialog::State::Asking);
    // "blue" plus "KITE" gives "blueKITE", which is accepted because case is ignored.
    QTest::keyClicks(box, QStringLiteral("KITE"));
    QCOMPARE(window.state(), PasswordDialog::State::Accepted);
}

void TestGate::okRemembersThePasswordForTheRun_data()
{
    QTest::addColumn<bool>("dontAskAgain");
    QTest::addColumn<QString>("stored");
    // OK writes NoPass whether or not the option is checked: "0" when unchecked, "1" when checked.
    QTest::newRow("option unchecked") << false << "0";
    QTest::newRow("option checked") << true << "1";
}

void TestGate::okRemembersThePasswordForTheRun()
{
    QFETCH(bool, dontAskAgain);
    QFETCH(QString, stored);
    RunState shared;
    ModalScript script;
    script
        .then(QStringLiteral("frmPword"),
              [dontAskAgain](QDialog* w) {
                  type(w, "txtPword", QStringLiteral("BLUEKITE"));
                  control<QCheckBox>(w, "chkNoPass")->setChecked(dontAskAgain);
                  click(w, "cmdOK");
              })
        .then(QStringLiteral("frmTeacher"), closeSheets);
    // Password dialog first, then the teacher window, which closeSheets ends.
    script.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(u'\n')));
    QVERIFY(script.finished());
    QCOMPARE(noPass(), stored);

    // Later in the same run the sheets open at once.
    ModalScript sameRun;
    sameRun.then(QStringLiteral("frmTeacher"), closeSheets);
    sameRun.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    // With the same RunState the gate skips the password dialog and only the teacher window opens.
    QCOMPARE(sameRun.seen, QStringList{QStringLiteral("frmTeacher")});

    // A later run asks again unless the option was checked.
    RunState nextRun;
    ModalScript later;
    // Only the stored NoPass carries over to a new RunState. The first dialog is rejected, and
    // seen holding exactly one entry shows no second dialog followed.
    later.then(dontAskAgain ? QStringLiteral("frmTeacher") : QStringLiteral("frmPword"),
               [](QDialog* w) { w->reject(); });
    later.run([&] { runPracticeSheetGate(nextRun, m_tp->platform(), nullptr); });
    QVERIFY2(later.problems.isEmpty(), qPrintable(later.problems.join(u'\n')));
    QCOMPARE(later.seen.size(), 1);
}

void TestGate::cancelAfterAcceptingLeavesTheGateClosed()
{
    RunState shared;
    ModalScript script;
    script.then(QStringLiteral("frmPword"), [](QDialog* w) {
        type(w, "txtPword", QStringLiteral("bluekite"));
        control<QCheckBox>(w, "chkNoPass")->setChecked(true);
        // Cancel is pressed after the password was already accepted and the option checked.
        click(w, "cmdCancel");
    });
    script.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    // The teacher window never opened, no grant was recorded, and NoPass was not written.
    QCOMPARE(script.seen, QStringList{QStringLiteral("frmPword")});
    QVERIFY(shared.passwordGrant.isEmpty());
    QCOMPARE(noPass(), QStringLiteral("absent"));

    ModalScript again;
    again.then(QStringLiteral("frmPword"), [](QDialog* w) { click(w, "cmdCancel"); });
    again.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    // The same RunState is asked again, so Cancel granted nothing for the run.
    QCOMPARE(again.seen, QStringList{QStringLiteral("frmPword")});
}

void TestGate::storedNoPassDecidesTheQuestion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("firstWindow");
    const QString ask = QStringLiteral("frmPword");
    const QString sheets = QStringLiteral("frmTeacher");
    // A null stored value means the key is never written. Any integer other than zero, including a
    // negative one or one padded with blanks, opens the sheets directly. Zero, non-numeric text,
    // exponent notation and 99999, which exceeds the 16-bit range, all lead to the password
    // dialog.
    QTest::newRow("nothing stored") << QString() << ask;
    QTest::newRow("0") << "0" << ask;
    QTest::newRow("1") << "1" << sheets;
    QTest::newRow("any other number") << "-3" << sheets;
    QTest::newRow("blanks around") << " 1 " << sheets;
    QTest::newRow("not a number: asks") << "yes" << ask;
    QTest::newRow("exponent: asks") << "1e3" << ask;
    QTest::newRow("beyond 16 bits: asks") << "99999" << ask;
}

void TestGate::storedNoPassDecidesTheQuestion()
{
    QFETCH(QString, stored);
    QFETCH(QString, firstWindow);
    // Only rows with a non-null value write NoPass, so "nothing stored" really leaves the key
    // unset.
    if (!stored.isNull())
        QVERIFY(m_tp->settings->write(QStringLiteral("NoPass"), stored));
    RunState shared;
    ModalScript script;
    // Whichever window opens first is rejected. seen must then hold exactly that one window, which
    // proves the gate chose it.
    script.then(firstWindow, [](QDialog* w) { w->reject(); });
    script.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(u'\n')));
    QCOMPARE(script.seen, QStringList{firstWindow});
}

void TestGate::failedNoPassWriteIsReported()
{
    // Writes of NoPass through this store fail, while other keys still pass through to the real
    // settings.
    test::FailingStore store(*m_tp->settings, {QStringLiteral("NoPass")});
    const Platform failing = m_tp->platform(&store);
    RunState shared;
    ModalScript script;
    script
        .then(QStringLiteral("frmPword"),
              [](QDialog* w) {
                  type(w, "txtPword", QStringLiteral("bluekite"));
                  control<QCheckBox>(w, "chkNoPass")->setChecked(true);
                  click(w, "cmdOK");
              })
        .then(QStringLiteral("frmTeacher"), closeSheets);
    script.run([&] { runPracticeSheetGate(shared, failing, nullptr); });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(u'\n')));
    // Exactly one warning is shown, yet the flow still reaches the teacher window, and the grant
    // for the run holds despite the failed write.
    QCOMPARE(m_tp->messages.shown.size(), 1);
    QVERIFY(m_tp->messages.shown[0].text.contains(QStringLiteral("could not be saved")));
    QCOMPARE(m_tp->messages.shown[0].icon, MessageBoxes::Icon::Warning);
    QVERIFY(passwordAcceptedThisRun(shared, store));
}

void TestGate::teacherSetsANewPassword()
{
    RunState shared;
    ModalScript script;
    script
        .then(QStringLiteral("frmPword"),
              [](QDialog* w) {
                  type(w, "txtPword", QStringLiteral("bluekite"));
                  click(w, "cmdOK");
              })
        .then(QStringLiteral("frmTeacher"), [](QDialog* w) { click(w, "cmdChangePword"); })
        .then(QStringLiteral("frmNewPword"), [](QDialog* w) {
            type(w, "txtOldPword", QStringLiteral("bluekite"));
            type(w, "txtNewPword", QStringLiteral("Heron 9"));
            // The confirmation differs from the new password only in case and is accepted. Seven
            // characters show as seven '#'.
            type(w, "txtAgain", QStringLiteral("heron 9"));
            QCOMPARE(control<QLineEdit>(w, "txtAgain")->displayText(), QStringLiteral("#######"));
            click(w, "cmdOK");
            // The new-password dialog's parent is the teacher window, so after OK the script
            // closes that window from inside this handler.
            closeSheets(qobject_cast<QDialog*>(w->parentWidget()));
        });
    script.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(u'\n')));
    QVERIFY(script.finished());
    QCOMPARE(m_tp->messages.shown.size(), 1);
    QCOMPARE(m_tp->messages.shown[0].text, QStringLiteral("The password has been changed."));

    const QString record = passwordRecordInForce(*m_tp->settings);
    // The stored record accepts the new password in capitals and no longer accepts the old one.
    QVERIFY(passwordMatches(QStringLiteral("HERON 9"), record));
    QVERIFY(!passwordMatches(QStringLiteral("bluekite"), record));
    QVERIFY(passwordAcceptedThisRun(shared, *m_tp->settings));
    // The new password must not appear in plain text in the settings file.
    QVERIFY(!storedText().contains(QStringLiteral("heron"), Qt::CaseInsensitive));

    // The next run wants the new password.
    RunState nextRun;
    ModalScript later;
    later.then(QStringLiteral("frmPword"), [](QDialog* w) {
        auto* window = static_cast<PasswordDialog*>(w);
        // In the next run the old password leaves the dialog in Asking, and the new one in lower
        // case is accepted.
        type(w, "txtPword", QStringLiteral("bluekite"));
        QCOMPARE(window->state(), PasswordDialog::State::Asking);
        control<QLineEdit>(w, "txtPword")->clear();
        type(w, "txtPword", QStringLiteral("heron 9"));
        QCOMPARE(window->state(), PasswordDialog::State::Accepted);
        click(w, "cmdCancel");
    });
    later.run([&] { runPracticeSheetGate(nextRun, m_tp->platform(), nullptr); });
    QVERIFY2(later.problems.isEmpty(), qPrintable(later.problems.join(u'\n')));
    QVERIFY(later.finished());
}

void TestGate::changeAlwaysAsksForTheCurrentPassword_data()
{
    QTest::addColumn<bool>("askingOff");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("changed");
    // In the askingOff rows, NoPass is "1", so no password dialog appears and the change dialog is
    // the first place a password is checked. "bluekit" is one letter short of the accepted
    // password, and an empty entry is also refused.
    QTest::newRow("given in this run, wrong") << false << "redkite" << false;
    QTest::newRow("given in this run, left empty") << false << "" << false;
    QTest::newRow("given in this run, in capitals") << false << "BLUEKITE" << true;
    QTest::newRow("asking switched off, wrong") << true << "bluekit" << false;
    QTest::newRow("asking switched off, mixed case") << true << "BlueKite" << true;
}

void TestGate::changeAlwaysAsksForTheCurrentPassword()
{
    QFETCH(bool, askingOff);
    QFETCH(QString, current);
    QFETCH(bool, changed);
    if (askingOff)
        QVERIFY(m_tp->settings->write(QStringLiteral("NoPass"), QStringLiteral("1")));
    RunState shared;
    ModalScript script;
    if (!askingOff) {
        script.then(QStringLiteral("frmPword"), [](QDialog* w) {
            type(w, "txtPword", QStringLiteral("bluekite"));
            click(w, "cmdOK");
        });
    }
    QString problem;
    bool stayedOpen = false;
    // These steps are appended after the optional frmPword step, so the script order matches the
    // windows the gate opens.
    script.then(QStringLiteral("frmTeacher"), [](QDialog* w) { click(w, "cmdChangePword"); })
        .then(QStringLiteral("frmNewPword"), [&](QDialog* w) {
            auto* oldBox = control<QLineEdit>(w, "txtOldPword");
            // The current-password box must have focus as soon as the dialog opens.
            QVERIFY(oldBox->hasFocus());
            type(w, "txtOldPword", current);
            type(w, "txtNewPword", QStringLiteral("heron"));
            type(w, "txtAgain", QStringLiteral("heron"));
            click(w, "cmdOK");
            // This is read right after the click: a correct change closes the dialog
            // synchronously, while a wrong current password leaves it open with a message.
            stayedOpen = w->isVisible();
            problem = control<QLabel>(w, "lblProblem")->text();
            if (stayedOpen) {
                // Ready for another try at the current password.
                QVERIFY(oldBox->hasFocus());
                // After a refusal the wrong entry is selected and focused, ready to be overtyped.
                QCOMPARE(oldBox->selectedText(), current);
                click(w, "cmdCancel");
            }
            closeSheets(qobject_cast<QDialog*>(w->parentWidget()));
        });
    script.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(u'\n')));
    QVERIFY(script.finished());

    const QString record = passwordRecordInForce(*m_tp->settings);
    if (changed) {
        QVERIFY(!stayedOpen);
        QCOMPARE(m_tp->messages.shown.size(), 1);
        QCOMPARE(m_tp->messages.shown[0].text, QStringLiteral("The password has been changed."));
        QVERIFY(passwordMatches(QStringLiteral("heron"), record));
        return;
    }
    QVERIFY(stayedOpen);
    QCOMPARE(problem, QStringLiteral("The current password is not right."));
    QVERIFY(m_tp->messages.shown.isEmpty());
    // A refused change writes no hash key, and the record in force still matches the old password.
    QVERIFY(!storedText().contains(QLatin1String(kPwordHashKey)));
    QVERIFY(passwordMatches(QStringLiteral("bluekite"), record));
}

void TestGate::enterInTheSheetWindowOpensNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestGate::enterInTheSheetWindowOpensNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Each press goes to the focused widget when it lies inside the window, and otherwise to the
    // window itself, which is where a real key press would land.
    const auto press = [key, modifiers](QWidget* window, int times) {
        for (int i = 0; i < times; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
        }
    };
    RunState shared;
    ModalScript script;
    bool stillOpen = false;
    script
        .then(QStringLiteral("frmPword"),
              [&](QDialog* w) {
                  type(w, "txtPword", QStringLiteral("bluekite"));
                  // A single Enter confirms the password dialog; the script only moves on if the
                  // teacher window opens next.
                  press(w, 1);
              })
        .then(QStringLiteral("frmTeacher"),
              [&](QDialog* w) {
                  // The Enter that confirmed the password, pressed again or held.
                  press(w, 3);
                  // Read after three Enter presses: the teacher window must still be open.
                  stillOpen = w->isVisible();
                  // The change stays within reach of the keyboard: Tab to it, Space.
                  auto* change = control<QPushButton>(w, "cmdChangePword");
                  // The change button must accept Tab focus, and Space must activate it, opening
                  // frmNewPword.
                  QVERIFY(change->focusPolicy() & Qt::TabFocus);
                  change->setFocus();
                  QTest::keyClick(change, Qt::Key_Space);
              })
        .then(QStringLiteral("frmNewPword"), [](QDialog* w) {
            click(w, "cmdCancel");
            closeSheets(qobject_cast<QDialog*>(w->parentWidget()));
        });
    script.run([&] { runPracticeSheetGate(shared, m_tp->platform(), nullptr); });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(u'\n')));
    QVERIFY(script.finished());
    QVERIFY(stillOpen);
    // No print job was asked about or started either.
    QVERIFY(m_tp->messages.shown.isEmpty());
    // The printer log must also stay empty, so Enter started no print job.
    QVERIFY(m_tp->printers.documents.empty());
}

// Uses the dialog directly with an empty RunState, without going through the gate.
void TestGate::newPasswordIsCheckedBeforeItIsStored()
{
    RunState shared;
    NewPasswordDialog window(shared, m_tp->platform(), nullptr);
    window.show();
    auto* problem = control<QLabel>(&window, "lblProblem");

    type(&window, "txtOldPword", QStringLiteral("BlueKite"));
    type(&window, "txtNewPword", QStringLiteral("heron"));
    type(&window, "txtAgain", QStringLiteral("herring"));
    click(&window, "cmdOK");
    // A mismatch between the new password and its confirmation is reported before anything is
    // stored.
    QCOMPARE(problem->text(),
             QStringLiteral("The two new passwords differ; please type them again."));

    control<QLineEdit>(&window, "txtNewPword")->clear();
    control<QLineEdit>(&window, "txtAgain")->clear();
    click(&window, "cmdOK");
    // Once both new boxes are emptied, the empty-password message replaces the mismatch message.
    QCOMPARE(problem->text(), QStringLiteral("Please type the new password."));

    QVERIFY(window.isVisible());
    // Neither refused attempt wrote the hash key.
    QCOMPARE(m_tp->settings->read(QLatin1String(kPwordHashKey), QStringLiteral("absent")),
             QStringLiteral("absent"));

    // setText leaves the old-password box as it was; only the new boxes are refilled, and this
    // time the change succeeds and closes the dialog.
    control<QLineEdit>(&window, "txtNewPword")->setText(QStringLiteral("heron"));
    control<QLineEdit>(&window, "txtAgain")->setText(QStringLiteral("heron"));
    click(&window, "cmdOK");
    QVERIFY(!window.isVisible());
    QVERIFY(passwordMatches(QStringLiteral("heron"), passwordRecordInForce(*m_tp->settings)));
}

void TestGate::failedPasswordWriteIsReported()
{
    // Writes of the password hash key through this store fail.
    test::FailingStore store(*m_tp->settings, {QLatin1String(kPwordHashKey)});
    const Platform failing = m_tp->platform(&store);
    RunState shared;
    // Presets the grant to the record in force, as if the password had already been accepted in
    // this run.
    shared.passwordGrant = passwordRecordInForce(store);
    NewPasswordDialog window(shared, failing, nullptr);
    window.show();
    type(&window, "txtOldPword", QStringLiteral("bluekite"));
    type(&window, "txtNewPword", QStringLiteral("heron"));
    type(&window, "txtAgain", QStringLiteral("heron"));
    click(&window, "cmdOK");
    QCOMPARE(m_tp->messages.shown.size(), 1);
    QCOMPARE(m_tp->messages.shown[0].text,
             QStringLiteral("The new password could not be saved in the settings."));
    QCOMPARE(m_tp->messages.shown[0].icon, MessageBoxes::Icon::Warning);
    // After the failed save the old password is still in force, and the run's grant is still
    // accepted against the store.
    QVERIFY(passwordMatches(QStringLiteral("bluekite"), passwordRecordInForce(store)));
    QVERIFY(passwordAcceptedThisRun(shared, store));
}

// Supplies main() and the application object that these widget tests need.
QTEST_MAIN(TestGate)
#include "test_practicesheetgate.moc"
