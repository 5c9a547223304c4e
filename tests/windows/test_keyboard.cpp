// Every window worked with the keyboard alone: keys go to whichever control holds the
// focus, as a keyboard's would, and the windows are active, so that the buttons' shortcuts
// are in force as on a desktop.
#include "core/storedsettings.h"
#include "support/control.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quizzle;
using test::control;
using test::MainDriver;
using test::ModalScript;

namespace {

// The control that has the keyboard in window, or the window itself.
QWidget* keyboardOf(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyboardOf(window), Qt::Key(key), modifiers);
}

void typeText(QWidget* window, const QString& text)
{
    QTest::keyClicks(keyboardOf(window), text);
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The object names Tab visits from the focus on, until it comes back round.
QStringList tabRound(QWidget* window)
{
    const QString start = focusName();
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        press(window, Qt::Key_Tab);
        names << focusName();
        if (names.last() == start)
            break;
    }
    return names;
}

// The main window, active as on a desktop.
struct Desk : MainDriver
{
    explicit Desk(const QList<QPair<QString, QString>>& settings = {}) : MainDriver(settings)
    {
        active = activate();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press({QKeyCombination(modifiers, Qt::Key(key)).toCombined()});
    }
    QString setting(const char* key) const
    {
        return tp.settings->read(QLatin1String(key), QStringLiteral("unset"));
    }
    // Opens windows with the key and works them with the script's steps.
    void open(int key, ModalScript& steps)
    {
        const QStringList problems = throughKeys({key}, steps);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    bool active = false;
};

// Object names written as one text, blank between.
QStringList names(const char* spaced)
{
    return QString::fromLatin1(spaced).split(u' ');
}

QKeyEvent keyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
                   quint32 scanCode)
{
    return QKeyEvent(type, key, modifiers, scanCode, 0, 0, text);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void walkThroughEveryWindow();

    void operationKeys_data();
    void operationKeys();
    void commandKeysActOnceOnRelease_data();
    void commandKeysActOnceOnRelease();
    void releaseActsAsThePressWasMeant();
    void buttonsNameTheirKeys_data();
    void buttonsNameTheirKeys();

    void tabOrders_data();
    void tabOrders();
    void escapeDiscardsTheSetup();
    void focusFrameShowsOnlyWithTheFocus();
    void sheetChoicesByArrows();
};

// A pupil's session and a teacher's errands, key by key.
void TestKeyboard::walkThroughEveryWindow()
{
    Desk d;
    QVERIFY(d.active);
    MainWindow* main = d.window.get();

    // A session: choose, answer, solve.
    d.key(Qt::Key_Plus);
    QCOMPARE(d.window->session().operation(), Operation::Addition);
    d.answerRight();
    d.answerWrong();
    d.key(Qt::Key_F2);
    QCOMPARE(d.window->session().rightAnswers(), 1);
    QCOMPARE(d.window->session().wrongAnswers(), 1);
    QCOMPARE(d.window->session().assistedAnswers(), 1);

    // Setup: the first box has the keyboard; Tab selects a box's text, so typing replaces it.
    ModalScript setup;
    setup.then(QStringLiteral("frmConfig"), [](QDialog* w) {
        QCOMPARE(focusName(), QStringLiteral("txtLP"));
        press(w, Qt::Key_Tab);
        typeText(w, QStringLiteral("60"));
        for (int i = 0; i < 7; ++i)
            press(w, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("chkPraise"));
        press(w, Qt::Key_Space);
        press(w, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("imgSave"));
        press(w, Qt::Key_Return);
    });
    d.open(Qt::Key_F5, setup);
    QCOMPARE(d.setting("Add-High"), QStringLiteral("60"));
    QCOMPARE(d.shared.ranges[Operation::Addition].high, 60);
    QCOMPARE(d.setting("Praise"), QStringLiteral("0"));

    // The report, printed.
    ModalScript report;
    report.then(QStringLiteral("frmReport"), [](QDialog* w) {
        QCOMPARE(focusName(), QStringLiteral("txtReport"));
        press(w, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("imgPrint"));
        press(w, Qt::Key_Return);
        press(w, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("lblExit"));
        press(w, Qt::Key_Space);
    });
    d.open(Qt::Key_F6, report);
    QCOMPARE(d.tp.messages.shown.size(), 1);
    QCOMPARE(d.tp.printers.documents.size(), size_t(1));
    QVERIFY(d.tp.printers.documents[0].ended);

    // The password, then division and the answer sheet, printed; the window closes with its
    // close mark.
    ModalScript sheets;
    sheets
        .then(QStringLiteral("frmPword"),
              [](QDialog* w) {
                  QCOMPARE(focusName(), QStringLiteral("txtPword"));
                  typeText(w, QStringLiteral("bluekite"));
                  press(w, Qt::Key_Return);
              })
        .then(QStringLiteral("frmTeacher"), [](QDialog* w) {
            // Each set of choices is one stop for Tab; the arrows choose within it.
            QCOMPARE(focusName(), QStringLiteral("imgOper_0"));
            for (int i = 0; i < 3; ++i)
                press(w, Qt::Key_Right);
            QCOMPARE(focusName(), QStringLiteral("imgOper_3"));
            press(w, Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("imgChk_0"));
            press(w, Qt::Key_Down);
            QCOMPARE(focusName(), QStringLiteral("imgChk_1"));
            press(w, Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("imgPrint"));
            press(w, Qt::Key_Return);
            press(w, Qt::Key_Tab);
            press(w, Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("lblExit"));
            press(w, Qt::Key_Return);
        });
    d.open(Qt::Key_F7, sheets);
    QCOMPARE(d.tp.printers.documents.size(), size_t(3));
    QCOMPARE(d.tp.printers.documents[1].title, QStringLiteral("Quizzle Practice Sheet No. 101"));
    QCOMPARE(d.tp.printers.documents[2].title, QStringLiteral("Quizzle Answer Sheet No. 101"));
    QVERIFY(d.tp.messages.shown.last().text.startsWith(QStringLiteral(" Division selected -")));
    QCOMPARE(d.setting("SheetNo"), QStringLiteral("101"));

    // About, closed with Enter on its Close button.
    ModalScript about;
    about.then(QStringLiteral("frmAbout"), [](QDialog* w) {
        QCOMPARE(focusName(), QStringLiteral("cmdClose"));
        press(w, Qt::Key_Return);
    });
    d.open(Qt::Key_F4, about);

    // A new session, and out.
    d.key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!d.window->session().hasProblem());
    QVERIFY(control(main, "imgAction_0")->isVisible());
    QVERIFY(main->isVisible());
    d.key(Qt::Key_Escape);
    QVERIFY(!main->isVisible());
}

void TestKeyboard::operationKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Operation>("operation");
    QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << Operation::Addition;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier)
                              << Operation::Addition;
    QTest::newRow("-") << int(Qt::Key_Minus) << int(Qt::NoModifier) << Operation::Subtraction;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << int(Qt::KeypadModifier)
                              << Operation::Subtraction;
    QTest::newRow("*") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier)
                       << Operation::Multiplication;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier)
                              << Operation::Multiplication;
    QTest::newRow("/") << int(Qt::Key_Slash) << int(Qt::NoModifier) << Operation::Division;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << int(Qt::KeypadModifier)
                              << Operation::Division;
}

void TestKeyboard::operationKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Operation, operation);
    Desk d;
    d.key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(d.window->session().operation(), operation);
    QCOMPARE(d.window->session().problemNumber(), 1);
    QVERIFY(!control(d.window.get(), "imgAction_0")->isVisible());

    // With the choice out of sight the keys choose nothing, and digits still type.
    for (const int other : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash})
        d.key(other);
    QCOMPARE(d.window->session().operation(), operation);
    QCOMPARE(d.window->session().problemNumber(), 1);
    typeText(d.window.get(), QStringLiteral("12"));
    QCOMPARE(d.window->session().typedAnswer(), QStringLiteral("12"));
}

void TestKeyboard::commandKeysActOnceOnRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The window it opens; empty for none.
    QTest::addColumn<QString>("window");
    QTest::newRow("F5 Setup") << int(Qt::Key_F5) << 0 << "frmConfig";
    QTest::newRow("F6 Report") << int(Qt::Key_F6) << 0 << "frmReport";
    QTest::newRow("F7 Print Sheets") << int(Qt::Key_F7) << 0 << "frmPword";
    QTest::newRow("F4 About") << int(Qt::Key_F4) << 0 << "frmAbout";
    QTest::newRow("Ctrl+N New") << int(Qt::Key_N) << int(Qt::ControlModifier) << "";
    QTest::newRow("F2 Solve") << int(Qt::Key_F2) << 0 << "";
}

void TestKeyboard::commandKeysActOnceOnRelease()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, window);
    Desk d;
    d.key(Qt::Key_Asterisk);
    d.answerRight();
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
        QApplication::sendEvent(d.window.get(), &event);
    };

    // A release whose press another window had, and a held key's repeats, do nothing.
    ModalScript nothing;
    nothing.run([&] {
        send(QEvent::KeyRelease, false);
        send(QEvent::KeyPress, false);
        for (int i = 0; i < 3; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
    });
    QVERIFY(nothing.seen.isEmpty());
    QCOMPARE(d.window->session().problemNumber(), 2);
    QVERIFY(d.window->session().hasProblem());

    // The release acts, once; Esc then closes the window it opened.
    ModalScript once;
    if (!window.isEmpty())
        once.then(window, [](QDialog* w) { press(w, Qt::Key_Escape); });
    once.run([&] { send(QEvent::KeyRelease, false); });
    QCOMPARE(once.seen, window.isEmpty() ? QStringList() : QStringList{window});
    QVERIFY(once.problems.isEmpty());
    QVERIFY(d.window->isVisible());
    if (key == Qt::Key_N)
        QVERIFY(!d.window->session().hasProblem());
    else
        QCOMPARE(d.window->session().problemNumber(), key == Qt::Key_F2 ? 3 : 2);

    // Through the keyboard's whole way, shortcuts included, it still acts once.
    if (key == Qt::Key_N)
        d.key(Qt::Key_Plus);
    ModalScript again;
    if (!window.isEmpty())
        again.then(window, [](QDialog* w) { press(w, Qt::Key_Escape); });
    const int problems = d.window->session().problemNumber();
    again.run([&] { d.key(key, Qt::KeyboardModifiers(modifiers)); });
    QCOMPARE(again.seen.size(), window.isEmpty() ? 0 : 1);
    if (key == Qt::Key_N)
        QVERIFY(!d.window->session().hasProblem());
    else
        QCOMPARE(d.window->session().problemNumber(), key == Qt::Key_F2 ? problems + 1 : problems);
}

void TestKeyboard::releaseActsAsThePressWasMeant()
{
    // "*" is Shift+8 on many keyboards: Shift let go first, the release reads "8". The
    // physical key (its scan code) ties the release to the press.
    Desk d;
    constexpr quint32 kEightKey = 17;
    QKeyEvent starPress = keyEvent(QEvent::KeyPress, Qt::Key_Asterisk, Qt::ShiftModifier,
                                   QStringLiteral("*"), kEightKey);
    QKeyEvent eightRelease =
        keyEvent(QEvent::KeyRelease, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"), kEightKey);
    QApplication::sendEvent(d.window.get(), &starPress);
    QApplication::sendEvent(d.window.get(), &eightRelease);
    QCOMPARE(d.window->session().operation(), Operation::Multiplication);
    QVERIFY(d.window->session().typedAnswer().isEmpty());

    // The same key without Shift types its digit, and its release does nothing more.
    QKeyEvent eightPress =
        keyEvent(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"), kEightKey);
    QApplication::sendEvent(d.window.get(), &eightPress);
    QApplication::sendEvent(d.window.get(), &eightRelease);
    QCOMPARE(d.window->session().typedAnswer(), QStringLiteral("8"));
    QCOMPARE(d.window->session().problemNumber(), 1);
}

void TestKeyboard::buttonsNameTheirKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    auto row = [](const char* button, const char* key) {
        QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(key);
    };
    row("imgAction_0", "+");
    row("imgAction_1", "-");
    row("imgAction_2", "*");
    row("imgAction_3", "/");
    row("imgNew", "Ctrl+N");
    row("imgSolve", "F2");
    row("lblAbout", "F4");
    row("imgConfig", "F5");
    row("lblConfig", "F5");
    row("imgReport", "F6");
    row("lblReport", "F6");
    row("imgTeacher", "F7");
    row("lblTeacher", "F7");
    row("lblExit", "Esc");
}

void TestKeyboard::buttonsNameTheirKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    Desk d;
    auto* control = test::control<QAbstractButton>(d.window.get(), button);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(control)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{key});
    // On the main window no button takes the focus: every key goes to the answer.
    QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

void TestKeyboard::tabOrders_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("setup") << int(Qt::Key_F5) << "frmConfig"
                           << names("txtHP txtLM txtHM txtLT txtHT txtLD txtHD chkPraise imgSave "
                                    "lblExit txtLP");
    QTest::newRow("report") << int(Qt::Key_F6) << "frmReport"
                            << names("imgPrint lblExit txtReport");
    QTest::newRow("password") << int(Qt::Key_F7) << "frmPword" << names("cmdOK cmdCancel txtPword");
    // Asked for no password, the key opens the practice sheets at once. The operations and
    // the print options each are one stop, at the choice made: the arrows choose within.
    QTest::newRow("practice sheets") << int(Qt::Key_F7) << "frmTeacher"
                                     << names("imgChk_0 imgPrint cmdChangePword lblExit imgOper_0");
    QTest::newRow("About") << int(Qt::Key_F4) << "frmAbout" << names("cmdClose");
}

void TestKeyboard::tabOrders()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    Desk d(window == QLatin1String("frmTeacher")
               ? QList<QPair<QString, QString>>{{QLatin1String(kNoPass.key), QStringLiteral("1")}}
               : QList<QPair<QString, QString>>{});
    d.key(Qt::Key_Plus);
    d.answerRight();
    QStringList round;
    ModalScript script;
    script.then(window, [&](QDialog* w) {
        round = tabRound(w);
        press(w, Qt::Key_Escape);
    });
    d.open(key, script);
    QCOMPARE(round, order);
}

void TestKeyboard::escapeDiscardsTheSetup()
{
    Desk d;
    ModalScript script;
    script.then(QStringLiteral("frmConfig"), [](QDialog* w) {
        typeText(w, QStringLiteral("9"));
        QVERIFY(control<QLineEdit>(w, "txtLP")->text().endsWith(u'9'));
        while (focusName() != QLatin1String("chkPraise"))
            press(w, Qt::Key_Tab);
        press(w, Qt::Key_Space);
        QVERIFY(!control<QCheckBox>(w, "chkPraise")->isChecked());
        press(w, Qt::Key_Escape);
    });
    d.open(Qt::Key_F5, script);
    QCOMPARE(d.setting("Add-Low"), QStringLiteral("unset"));
    QCOMPARE(d.shared.ranges[Operation::Addition].low, 5);
    QVERIFY(d.shared.usePraise);
}

void TestKeyboard::focusFrameShowsOnlyWithTheFocus()
{
    Desk d;
    d.key(Qt::Key_Plus);
    d.answerRight();
    QImage withFocus, without;
    ModalScript script;
    script.then(QStringLiteral("frmReport"), [&](QDialog* w) {
        auto* print = control<PictureButton>(w, "imgPrint");
        without = print->grab().toImage();
        press(w, Qt::Key_Tab);
        QVERIFY(print->hasFocus());
        withFocus = print->grab().toImage();
        // The focus frame lies inside the hover border: both show at once.
        print->setBorder(Border::Single);
        QVERIFY(print->grab().toImage() != withFocus);
        press(w, Qt::Key_Escape);
    });
    d.open(Qt::Key_F6, script);
    QVERIFY(!without.isNull());
    QVERIFY(withFocus != without);
}

void TestKeyboard::sheetChoicesByArrows()
{
    Desk d({{QLatin1String(kNoPass.key), QStringLiteral("1")}});
    ModalScript script;
    script.then(QStringLiteral("frmTeacher"), [](QDialog* w) {
        auto* selection = control<QFrame>(w, "shpSel");
        // Arrows move through the operations and choose as they go, as radio buttons do;
        // the choice is a frame around the picture and, for screen readers, "checked".
        press(w, Qt::Key_Right);
        press(w, Qt::Key_Right);
        QCOMPARE(focusName(), QStringLiteral("imgOper_2"));
        auto* multiply = control<PictureButton>(w, "imgOper_2");
        QCOMPARE(selection->geometry(), multiply->geometry());
        QVERIFY(QAccessible::queryAccessibleInterface(multiply)->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(control(w, "imgOper_0"))->state().checked);
        QCOMPARE(control<QLabel>(w, "lblInfo")->text().section(u'\r', 0, 0),
                 QStringLiteral(" Multipication selected -"));

        // Down moves to the second print option and chooses it.
        while (focusName() != QLatin1String("imgChk_0"))
            press(w, Qt::Key_Tab);
        press(w, Qt::Key_Down);
        QCOMPARE(focusName(), QStringLiteral("imgChk_1"));
        QVERIFY(control<QAbstractButton>(w, "imgChk_1")->isChecked());
        QVERIFY(control(w, "lblPrint_1")->font().bold());
        press(w, Qt::Key_Escape);
    });
    d.open(Qt::Key_F7, script);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
