/*
 * Drives the quiz's main window through MainDriver and checks what a user and a screen reader
 * would meet. The driver clicks, hovers, types, presses keys and lets seconds pass. Each test then
 * reads widget texts, visibility, borders and pictures, the window's session, and the shared
 * RunState with its ranges, attempt log, report counts and skill text. Windows and message boxes
 * that open modally are answered through ModalScript and the driver's scripted message boxes, so
 * no test blocks. Each test builds its own MainDriver, so nothing carries from one test to the
 * next except what initTestCase installs once.
 */
#include "core/attemptlog.h"
#include "core/problemrow.h"
#include "core/scoring.h"
#include "platform/fonts.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "windows/mainwindow.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quizzle;

namespace {

using test::MainDriver;

// Closes every modal window that opens while it lives, after letting check look at it.
void sendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat)
{
    // Builds a key event with no text and the given auto-repeat flag and delivers it at once with
    // sendEvent, so the receiver has handled it before this returns. This lets a test send the
    // alternating auto-repeated releases and presses a held key produces.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(to, &event);
}

// What the keypad sends for 0 to 9 with NumLock off.
const Qt::Key kKeypadNumLockOff[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                     Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                     Qt::Key_Up,     Qt::Key_PageUp};

// Folds the keypad modifier into the key code, giving the single int that press() and the int data
// columns carry. keypad(Qt::Key_End) is the End code with the keypad modifier bits added, which
// tells the keypad's 1 apart from the End key of the main block.
int keypad(Qt::Key key)
{
    return (Qt::KeypadModifier | key).toCombined();
}

// The attempt of the given number as the report lists it.
QString logLine(const RunState& run, int number)
{
    // Attempts are numbered from 1: the tests pass 1 for the first attempt and 3 for the last of
    // three.
    return attemptLine(run.log.at(number), number);
}

// Qt returns null when it has no interface for the object. The tests then call through the result
// directly, except screenReaderNames, which checks it first.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList rowPictureNames()
{
    // The operator and equals pictures come first, followed by paired left and right cells, so one
    // loop covers all twelve names.
    QStringList names{QStringLiteral("imgOper"), QStringLiteral("imgEqual")};
    for (int i = 0; i < 3; ++i)
        names << QStringLiteral("imgLnum_%1").arg(i) << QStringLiteral("imgRnum_%1").arg(i);
    for (int i = 0; i < 4; ++i)
        names << QStringLiteral("ImgRes_%1").arg(i);
    return names;
}

} // namespace

// Each test slot with a _data partner runs once per row that partner adds. The other slots run
// once each, all in declaration order.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void startUpState();
    void designTexts_data();
    void designTexts();
    void operationClickBeginsSession();
    void imageListHoldsOneToTwentyFive_data();
    void imageListHoldsOneToTwentyFive();

    void answerEntry_data();
    void answerEntry();
    void backspaceReplacesInPlace();
    void fifthDigitClearsTheAnswer();
    void wrongFullAnswerThenNewOneAtOnce();
    void keysReachTheWindowFromAnyControl_data();
    void keysReachTheWindowFromAnyControl();
    void keysWithoutAProblemDoNothing_data();
    void keysWithoutAProblemDoNothing();
    void keypadWithNumLockOff_data();
    void keypadWithNumLockOff();

    void workedExample();
    void twoWrongTriesThenRight();
    void solveDiscardsTypedDigits();
    void newSessionKeepsTheLog();

    void firstHoverHighlightsAddition();
    void newSessionLetsTheLastButtonHighlightAgain();
    void commandButtonsKeepBordersUntilTheFace();
    void exitMarkGrowsUnderThePointer();

    void heldF2SolvesOnceOnRelease();
    void escapeClosesOnRelease();
    void escapeThatClosedAboutLeavesTheWindowOpen();
    void windowsAndTheClock_data();
    void windowsAndTheClock();
    void reportWithoutAttemptsShowsMessage();

    void problemRowStaysInside_data();
    void problemRowStaysInside();

    void screenReaderNames_data();
    void screenReaderNames();
    void screenReaderReadsProblemAndAnswer();
    void screenReaderPressesButtons();
};

// initTestCase runs once before every other slot, so each MainDriver built later is laid out with
// the font substitutes already installed.
void TestMainWindow::initTestCase()
{
    installFontSubstitutes();
}

void TestMainWindow::startUpState()
{
    // With no key/value pairs given, the driver starts with the default ranges and praise checked
    // below.
    MainDriver d;
    QVERIFY(d.exposed);
    QCOMPARE(d.window->size(), QSize(548, 337));
    QCOMPARE(d.window->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(d.shared.ranges[Operation::Addition].low, 5);
    QCOMPARE(d.shared.ranges[Operation::Addition].high, 25);
    QCOMPARE(d.shared.ranges[Operation::Subtraction].low, 2);
    QCOMPARE(d.shared.ranges[Operation::Subtraction].high, 30);
    QCOMPARE(d.shared.ranges[Operation::Multiplication].low, 3);
    QCOMPARE(d.shared.ranges[Operation::Multiplication].high, 12);
    QCOMPARE(d.shared.ranges[Operation::Division].low, 2);
    QCOMPARE(d.shared.ranges[Operation::Division].high, 32);
    QVERIFY(d.shared.usePraise);
    // There is no operation before the first operation click, so session().operation() reads as
    // false.
    QVERIFY(!d.window->session().operation());
    QVERIFY(d.shared.skillText.isEmpty());
    QCOMPARE(d.text(QStringLiteral("lblVer")), QStringLiteral("version 2.20"));

    QStringList controls = rowPictureNames();
    for (const char* name :
         {"picBar",    "imgBar",    "lblAbout",   "lblVer",    "lblTeacher", "imgTeacher",
          "Label2",    "lblSkill",  "Label1",     "lblConfig", "imgConfig",  "lblReport",
          "imgReport", "lblTell",   "lblInfo",    "imgSolve",  "lblExit",    "lblTime",
          "imgNew",    "lblSelect", "lblTotDone", "lblScore",  "shp_0",      "lblOper"})
        controls << QLatin1String(name);
    for (int i = 0; i < 6; ++i)
        controls << QStringLiteral("lbl_%1").arg(i);
    for (int i = 0; i < 4; ++i)
        controls << QStringLiteral("imgAction_%1").arg(i) << QStringLiteral("imgOperPic_%1").arg(i);
    for (int i = 0; i < 3; ++i)
        controls << QStringLiteral("lblSolved_%1").arg(i);
    // QVERIFY2 prints the missing control's name, so a renamed or dropped control is named in the
    // failure.
    for (const QString& name : controls)
        QVERIFY2(d.window->findChild<QWidget*>(name), qPrintable(name));

    // The window opens in the cleared state of its design.
    QCOMPARE(d.text(QStringLiteral("lblSelect")), QStringLiteral("Select an Operation"));
    QCOMPARE(d.text(QStringLiteral("lblOper")), QStringLiteral("Operation"));
    QCOMPARE(d.text(QStringLiteral("lblScore")), QStringLiteral("0 %"));
    QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:00"));
    QCOMPARE(d.text(QStringLiteral("lblTotDone")), QStringLiteral("0"));
    QVERIFY(d.text(QStringLiteral("lblTell")).isEmpty());
    QVERIFY(d.text(QStringLiteral("lblInfo")).isEmpty());
    QVERIFY(d.text(QStringLiteral("lblSkill")).isEmpty());
    // The clock is built with a one-second interval but is not started until a session begins.
    QVERIFY(!d.clock()->isActive());
    QCOMPARE(d.clock()->interval(), 1000);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.text(QStringLiteral("lblSolved_%1").arg(i)), QStringLiteral("0"));
    for (int i = 0; i < 4; ++i) {
        auto* button = d.get<PictureButton>(QStringLiteral("imgAction_%1").arg(i));
        QVERIFY(button->isVisible());
        QCOMPARE(button->border(), Border::None);
        // Operation button i shows image 21 + i of the list. Addition at index 0 shows image 21
        // and Division at index 3 shows image 24. Cache keys are compared so the test checks the
        // same pixmap, not just an equal-looking one.
        QCOMPARE(button->icon().cacheKey(), ImageList().picture(int(21 + i)).cacheKey());
        QVERIFY(!d.get(QStringLiteral("imgOperPic_%1").arg(i))->isVisible());
        // Each hidden operation picture sits at the x of the first operation button.
        QCOMPARE(d.get(QStringLiteral("imgOperPic_%1").arg(i))->x(),
                 d.get(QStringLiteral("imgAction_0"))->x());
    }
    for (const QString& name : rowPictureNames())
        QVERIFY2(!d.get(name)->isVisible(), qPrintable(name));
    for (const char* name : {"imgSolve", "picBar"})
        QVERIFY2(!d.get(QLatin1String(name))->isVisible(), name);
    // The equals picture is loaded from the start even though it stays hidden until a problem
    // appears.
    QVERIFY(d.get<Picture>(QStringLiteral("imgEqual"))->hasPicture());
}

void TestMainWindow::designTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // The lambda turns C strings into one data row. A points value of 0 marks picture controls,
    // whose fonts the test does not check.
    auto row = [](const char* name, const char* caption, const char* tip, double points,
                  bool bold) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption)
                            << QString::fromUtf8(tip) << points << bold;
    };
    row("lblTeacher", "Print Sheets", "", 8.25, false);
    row("imgTeacher", "", " Print Practice Sheets  (F7)", 0, false);
    row("Label2",
        "Use the Numpad keys to enter your answers quickly. The object is to solve as many "
        "expressions in as little time as possible.",
        "", 8.25, false);
    row("lblSkill", "", "", 8.25, true);
    row("lbl_5", "Your Skill Level =", "", 8.25, false);
    row("lblConfig", "Setup", "", 8.25, false);
    row("imgConfig", "", " Set up Number ranges  (F5)", 0, false);
    row("lblReport", "Report", "", 8.25, false);
    row("imgReport", "", " View Progress Report  (F6)", 0, false);
    row("lblTell", "", "", 12, true);
    row("lblInfo", "", "", 9.75, false);
    row("imgSolve", "", "Click here, or press F2 to solve problem", 0, false);
    row("lblExit", "X", " Exit ", 12, true);
    row("lblTime", "00:00", "", 18, true);
    row("imgNew", "", " Click to begin a New session  (Ctrl+N)", 0, false);
    row("lblSelect", "Select an Operation", "", 9.75, false);
    row("lbl_3", "Problem No.", "", 9.75, true);
    row("lblTotDone", "0", "", 18, false);
    row("lblScore", "0 %", "", 12, true);
    row("lbl_4", "Score", "", 9.75, true);
    row("lblOper", "Operation", "", 9.75, true);
    row("lbl_0", "Correct Answers so far =", "", 8.25, false);
    row("lbl_1", "Incorrect Answers so far = ", "", 8.25, false);
    row("lbl_2", "Answers solved by Assistance =", "", 8.25, false);
    row("lblSolved_2", "0", "", 8.25, true);
    row("Label1", "Quizzle  -  quick sums, sharp minds", "", 9.75, false);
}

void TestMainWindow::designTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(double, points);
    QFETCH(bool, bold);
    MainDriver d;
    QWidget* control = d.get(name);
    // Only labels and buttons have a caption to compare. For other controls only the tool tip,
    // font and placement are checked.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
    QCOMPARE(control->toolTip(), toolTip);
    // Font checks rely on the substitutes installed in initTestCase, which give every text control
    // the family named below.
    if (points > 0) {
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
    }
    // Each listed control lies wholly inside the window's client rectangle.
    QVERIFY(d.window->rect().contains(control->geometry()));
}

void TestMainWindow::operationClickBeginsSession()
{
    MainDriver d;
    // imgAction_1 is the second operation button, and a click on it starts a Subtraction session.
    d.click(QStringLiteral("imgAction_1"));
    QCOMPARE(d.window->session().operation(), Operation::Subtraction);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!d.get(QStringLiteral("imgAction_%1").arg(i))->isVisible());
        QCOMPARE(d.get(QStringLiteral("imgOperPic_%1").arg(i))->isVisible(), i == 1);
    }
    QCOMPARE(d.text(QStringLiteral("lblOper")), QStringLiteral("Subtraction"));
    QVERIFY(d.text(QStringLiteral("lblSelect")).isEmpty());
    QCOMPARE(d.text(QStringLiteral("lblInfo")),
             QStringLiteral("Type the answer and press the Enter key to continue"));
    QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:00"));
    // The problem counter shows 1 as soon as the first problem is drawn, before any answer.
    QCOMPARE(d.text(QStringLiteral("lblTotDone")), QStringLiteral("1"));
    QVERIFY(d.clock()->isActive());
    QVERIFY(d.get(QStringLiteral("imgSolve"))->isVisible());
    QVERIFY(d.get(QStringLiteral("imgOper"))->isVisible());
    QVERIFY(d.get(QStringLiteral("imgEqual"))->isVisible());
    QCOMPARE(d.get(QStringLiteral("imgOper"))->accessibleName(), QStringLiteral("minus"));
    // Subtraction problems are drawn with the left operand not below the right one.
    QVERIFY(d.window->session().left() >= d.window->session().right());
    // The first answer cell starts at the answer position layoutRow computes for these two
    // operands, so the answer moves with the width of the operands.
    QCOMPARE(d.answerLeft(),
             px(layoutRow(d.window->session().left(), d.window->session().right()).answerX));

    // The running timer drives the clock.
    QCOMPARE(d.passSeconds(3), 3);
    QCOMPARE(d.window->session().elapsedSeconds(), 3);
    QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:03"));
}

void TestMainWindow::imageListHoldsOneToTwentyFive_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("held");
    // Rows 0, 26 and -1 lie just outside the range 1 to 25, and rows 1 and 25 are its two ends.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("26") << 26 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("25") << 25 << true;
}

void TestMainWindow::imageListHoldsOneToTwentyFive()
{
    QFETCH(int, index);
    QFETCH(bool, held);
    const ImageList images;
    QCOMPARE(ImageList::holds(index), held);
    // Outside the range, holds() is false, picture() is a null pixmap and spokenName() is empty.
    // All three must agree for each index.
    QCOMPARE(images.picture(index).isNull(), !held);
    QCOMPARE(ImageList::spokenName(index).isEmpty(), !held);
}

void TestMainWindow::answerEntry_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tell");
    QTest::newRow("two digits") << "12"
                                << "12"
                                << "";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "";
    // A minus sign, a point and a letter are all swallowed, so nothing is typed and no message
    // appears.
    QTest::newRow("sign, point and letter are swallowed") << "-.a"
                                                          << ""
                                                          << "";
    QTest::newRow("backspace with nothing typed") << "\b"
                                                  << ""
                                                  << "";
    // Four digits are the limit. The fifth clears the answer and shows the message instead of
    // appending.
    QTest::newRow("fifth digit") << "12345"
                                 << ""
                                 << "Answer max 4 numbers";
    // After the refusal, the sixth key starts a new answer, so only "6" remains.
    QTest::newRow("digit after the refusal starts anew") << "123456"
                                                         << "6"
                                                         << "";
}

void TestMainWindow::answerEntry()
{
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, tell);
    MainDriver d;
    // Addition is started first because keys typed without a problem are ignored (see
    // keysWithoutAProblemDoNothing).
    d.click(QStringLiteral("imgAction_0"));
    d.type(keys);
    QCOMPARE(d.window->session().typedAnswer(), typed);
    QCOMPARE(int(d.window->session().digitsTyped()), typed.size());
    QCOMPARE(d.text(QStringLiteral("lblTell")), tell);
    // Cell i sits one cell width further right than cell i-1, on the row's top line. It shows the
    // picture answerPicture maps the digit to, and a screen reader reads it as that digit.
    for (int i = 0; i < typed.size(); ++i) {
        auto* cell = d.get<Picture>(QStringLiteral("ImgRes_%1").arg(i));
        QVERIFY(cell->isVisible());
        QCOMPARE(cell->x(), d.answerLeft() + i * px(kCellWidth));
        QCOMPARE(cell->y(), px(kRowTop));
        const int picture = answerPicture(typed[i].toLatin1());
        QCOMPARE(cell->picture().cacheKey(), ImageList().picture(picture).cacheKey());
        QCOMPARE(cell->accessibleName(), QString(typed[i]));
    }
}

void TestMainWindow::backspaceReplacesInPlace()
{
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    // The second answer cell is fetched once, so the test can show that the same widget is reused
    // after Backspace.
    auto* second = d.get<Picture>(QStringLiteral("ImgRes_1"));
    d.type(QStringLiteral("45"));
    const QPoint whereFiveStood = second->pos();
    // Backspace removes the last digit by hiding its cell and clearing its picture, not by moving
    // it.
    d.type(QStringLiteral("\b"));
    QVERIFY(!second->isVisible());
    QVERIFY(!second->hasPicture());
    // The next digit refills that same cell at the same position, giving "46". The third cell is
    // never touched.
    d.type(QStringLiteral("6"));
    QCOMPARE(d.window->session().typedAnswer(), QStringLiteral("46"));
    QCOMPARE(second->pos(), whereFiveStood);
    QVERIFY(second->isVisible());
    QCOMPARE(second->accessibleName(), QStringLiteral("6"));
    QVERIFY(!d.get(QStringLiteral("ImgRes_2"))->isVisible());
}

void TestMainWindow::fifthDigitClearsTheAnswer()
{
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    d.type(QStringLiteral("12345"));
    QCOMPARE(d.text(QStringLiteral("lblTell")), QStringLiteral("Answer max 4 numbers"));
    // After the refusal all four answer cells stay visible but empty. This is the cleared state,
    // not a hidden one.
    for (int i = 0; i < 4; ++i) {
        auto* cell = d.get<Picture>(QStringLiteral("ImgRes_%1").arg(i));
        QVERIFY(cell->isVisible());
        QVERIFY(!cell->hasPicture());
    }
    // The message stays only until the next key.
    d.type(QStringLiteral("7"));
    QVERIFY(d.text(QStringLiteral("lblTell")).isEmpty());
    // The digit after the message is drawn in the first cell again.
    QCOMPARE(d.get(QStringLiteral("ImgRes_0"))->x(), d.answerLeft());
}

void TestMainWindow::wrongFullAnswerThenNewOneAtOnce()
{
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    // 9999 is four digits, so it is accepted as input, and Enter marks it wrong.
    d.type(QStringLiteral("9999\r"));
    QCOMPARE(d.text(QStringLiteral("lblTell")), QStringLiteral("Oops! You entered 9999"));
    // A wrong answer's message is drawn in pure red. The workedExample praise is blue.
    QCOMPARE(d.get(QStringLiteral("lblTell"))->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    QCOMPARE(
        d.text(QStringLiteral("lblInfo")),
        QStringLiteral("Try again, or click the Solve button (or press F2) to skip this question"));
    // Typing after a wrong answer starts a fresh answer at once, with no key needed to clear the
    // old one. The four new digits fill cells 0 to 3 from answerLeft.
    d.type(QStringLiteral("1234"));
    QCOMPARE(d.window->session().typedAnswer(), QStringLiteral("1234"));
    QVERIFY(d.text(QStringLiteral("lblTell")).isEmpty());
    QCOMPARE(d.get(QStringLiteral("ImgRes_0"))->x(), d.answerLeft());
    QCOMPARE(d.get(QStringLiteral("ImgRes_3"))->x(), d.answerLeft() + 3 * px(kCellWidth));
}

void TestMainWindow::keysReachTheWindowFromAnyControl_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("numpad");
    QTest::addColumn<bool>("numLockOff");
    QTest::newRow("window, main keys") << "frmMain" << false << false;
    QTest::newRow("window, numpad") << "frmMain" << true << false;
    QTest::newRow("window, numpad with NumLock off") << "frmMain" << true << true;
    QTest::newRow("label with focus, numpad") << "lblTime" << true << false;
    QTest::newRow("label with focus, numpad with NumLock off") << "lblTime" << true << true;
    QTest::newRow("button with focus") << "imgNew" << false << false;
    QTest::newRow("close mark with focus") << "lblExit" << false << false;
}

void TestMainWindow::keysReachTheWindowFromAnyControl()
{
    QFETCH(QString, target);
    QFETCH(bool, numpad);
    QFETCH(bool, numLockOff);
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    // "frmMain" in the data stands for the window itself. Any other value names a child control
    // that takes focus, so keys must reach the window from that control.
    QWidget* to = target == QLatin1String("frmMain") ? d.window.get() : d.get(target);
    to->setFocus();
    // The test types the right answer so that Enter counts a correct attempt, which lblSolved_0
    // then shows as 1.
    const QString right = QString::number(d.answer());
    if (numLockOff) {
        // With NumLock off the keypad sends navigation keys, so each digit is sent as the table's
        // key with the keypad modifier. For example, a 1 is sent as End with that modifier.
        for (const QChar digit : right)
            QTest::keyClick(to, kKeypadNumLockOff[digit.digitValue()], Qt::KeypadModifier);
    } else {
        d.type(right, numpad ? Qt::KeypadModifier : Qt::NoModifier, to);
    }
    QCOMPARE(d.window->session().typedAnswer(), right);
    d.type(QStringLiteral("\r"), numpad ? Qt::KeypadModifier : Qt::NoModifier, to);
    QCOMPARE(d.text(QStringLiteral("lblSolved_0")), QStringLiteral("1"));
    // Enter from a focused button or from the close mark must not trigger that control, so the
    // window stays open.
    QVERIFY(d.window->isVisible());
}

void TestMainWindow::keysWithoutAProblemDoNothing_data()
{
    QTest::addColumn<bool>("afterNew");
    QTest::addColumn<QList<int>>("keys");
    const QList<QPair<const char*, QList<int>>> keys{
        {"digits", {Qt::Key_1, Qt::Key_2, Qt::Key_3}},
        {"five digits", {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5}},
        {"digits and Enter", {Qt::Key_4, Qt::Key_2, Qt::Key_Return}},
        {"Enter", {Qt::Key_Return}},
        {"keypad Enter", {keypad(Qt::Key_Enter)}},
        {"Backspace", {Qt::Key_Backspace}},
        {"digit, Backspace, Enter", {Qt::Key_7, Qt::Key_Backspace, Qt::Key_Return}},
        {"F2", {Qt::Key_F2}},
        {"digit and F2", {Qt::Key_9, Qt::Key_F2}},
        {"keypad with NumLock off and Enter",
         {keypad(Qt::Key_End), keypad(Qt::Key_Down), keypad(Qt::Key_Enter)}},
    };
    // Each key sequence runs twice, once at start-up and once after a session ended with New,
    // giving twenty rows named like "after New: F2".
    for (const bool afterNew : {false, true}) {
        for (const auto& [name, row] : keys) {
            QTest::addRow("%s: %s", afterNew ? "after New" : "start-up", name) << afterNew << row;
        }
    }
}

void TestMainWindow::keysWithoutAProblemDoNothing()
{
    QFETCH(bool, afterNew);
    QFETCH(QList<int>, keys);
    MainDriver d;
    if (afterNew) {
        d.click(QStringLiteral("imgAction_0"));
        // One right and one wrong attempt, seven seconds and New leave a non-empty log and
        // non-zero report counts. The keys that follow must change neither.
        d.answerRight();
        d.answerWrong();
        d.passSeconds(7);
        d.click(QStringLiteral("imgNew"));
    }
    const QList<Attempt> log = d.shared.log.attempts();
    // A copy of the whole shared state, so report and skill values can be compared after the keys.
    const RunState before = d.shared;

    d.press(keys);

    QCOMPARE(d.shared.log.attempts(), log);
    // The per-session tallies are empty both at start-up and after New, and the keys must not
    // start counting.
    QCOMPARE(d.window->session().tallies(), Tallies{});
    QCOMPARE(d.shared.report.right, before.report.right);
    QCOMPARE(d.shared.report.wrong, before.report.wrong);
    QCOMPARE(d.shared.report.problems, before.report.problems);
    QCOMPARE(d.shared.skillText, before.skillText);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.text(QStringLiteral("lblSolved_%1").arg(i)), QStringLiteral("0"));
    QCOMPARE(d.text(QStringLiteral("lblTotDone")), QStringLiteral("0"));
    QCOMPARE(d.text(QStringLiteral("lblScore")), QStringLiteral("0 %"));
    QVERIFY(d.text(QStringLiteral("lblTell")).isEmpty());
    QVERIFY(d.text(QStringLiteral("lblInfo")).isEmpty());
    QVERIFY(d.window->session().typedAnswer().isEmpty());
    QCOMPARE(d.window->session().digitsTyped(), 0);
    for (const QString& name : rowPictureNames())
        QVERIFY2(!d.get(name)->isVisible(), qPrintable(name));
    QVERIFY(!d.get(QStringLiteral("imgSolve"))->isVisible());
    QVERIFY(!d.get(QStringLiteral("picBar"))->isVisible());
    QVERIFY(d.get(QStringLiteral("imgAction_0"))->isVisible());
    QVERIFY(!d.clock()->isActive());
    QCOMPARE(d.window->session().elapsedSeconds(), 0);
    QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:00"));

    // The session that follows starts from nothing.
    d.click(QStringLiteral("imgAction_2"));
    QCOMPARE(d.text(QStringLiteral("lblTotDone")), QStringLiteral("1"));
    QVERIFY(d.window->session().typedAnswer().isEmpty());
    QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:00"));
    d.answerRight();
    QCOMPARE(d.shared.log.size(), log.size() + 1);
    QCOMPARE(d.text(QStringLiteral("lblSolved_0")), QStringLiteral("1"));
}

void TestMainWindow::keypadWithNumLockOff_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    // Each keypad key with NumLock off maps to the digit printed on it, from Insert for 0 to Page
    // Up for 9.
    QTest::newRow("keypad 0: Insert") << keypad(Qt::Key_Insert) << "0";
    QTest::newRow("keypad 1: End") << keypad(Qt::Key_End) << "1";
    QTest::newRow("keypad 2: Down") << keypad(Qt::Key_Down) << "2";
    QTest::newRow("keypad 3: Page Down") << keypad(Qt::Key_PageDown) << "3";
    QTest::newRow("keypad 4: Left") << keypad(Qt::Key_Left) << "4";
    QTest::newRow("keypad 5: Clear") << keypad(Qt::Key_Clear) << "5";
    QTest::newRow("keypad 6: Right") << keypad(Qt::Key_Right) << "6";
    QTest::newRow("keypad 7: Home") << keypad(Qt::Key_Home) << "7";
    QTest::newRow("keypad 8: Up") << keypad(Qt::Key_Up) << "8";
    QTest::newRow("keypad 9: Page Up") << keypad(Qt::Key_PageUp) << "9";
    // The decimal point key: refused with NumLock on, so refused with it off too.
    QTest::newRow("keypad Delete") << keypad(Qt::Key_Delete) << "";
    // The same keys on the main block are no digits.
    QTest::newRow("Insert") << int(Qt::Key_Insert) << "";
    QTest::newRow("End") << int(Qt::Key_End) << "";
    QTest::newRow("Down") << int(Qt::Key_Down) << "";
    QTest::newRow("Home") << int(Qt::Key_Home) << "";
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "";
}

void TestMainWindow::keypadWithNumLockOff()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    // A 1 is typed first, so a mapped key lands in the second answer cell. A refused key leaves
    // "1" alone and the second cell hidden.
    d.press({Qt::Key_1, key});
    QCOMPARE(d.window->session().typedAnswer(), QStringLiteral("1") + typed);
    QCOMPARE(int(d.window->session().digitsTyped()), 1 + typed.size());
    auto* cell = d.get<Picture>(QStringLiteral("ImgRes_1"));
    QCOMPARE(cell->isVisible(), !typed.isEmpty());
    if (!typed.isEmpty()) {
        // The mapped digit's cell sits one cell width right of answerLeft and shows that digit's
        // picture.
        QCOMPARE(cell->x(), d.answerLeft() + px(kCellWidth));
        QCOMPARE(cell->picture().cacheKey(),
                 ImageList().picture(answerPicture(typed[0].toLatin1())).cacheKey());
    }
}

void TestMainWindow::workedExample()
{
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    // 120 seconds are on the clock before any answer, so the skill value is computed over two
    // minutes.
    d.passSeconds(120);
    QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("02:00"));
    d.answerWrong();
    d.answerWrong();
    for (int i = 0; i < 10; ++i)
        d.answerRight();
    // Ten right of twelve answers is 83.3 per cent, shown as "83 %".
    QCOMPARE(d.text(QStringLiteral("lblScore")), QStringLiteral("83 %"));
    QCOMPARE(d.text(QStringLiteral("lblSkill")), QStringLiteral("6.7"));
    QCOMPARE(d.shared.skillText, QStringLiteral("6.7"));
    QCOMPARE(d.text(QStringLiteral("lblSolved_0")), QStringLiteral("10"));
    QCOMPARE(d.text(QStringLiteral("lblSolved_1")), QStringLiteral("2"));
    // Both wrong tries stay on problem 1, and each right answer moves on one problem. Ten right
    // answers therefore leave problem 11 on screen, and the report counts 11 problems.
    QCOMPARE(d.text(QStringLiteral("lblTotDone")), QStringLiteral("11"));
    QCOMPARE(d.shared.report.right, 10);
    QCOMPARE(d.shared.report.wrong, 2);
    QCOMPARE(d.shared.report.problems, 11);
    QVERIFY(d.get(QStringLiteral("picBar"))->isVisible());
    // The skill bar's left edge comes from barLeftTwips for the skill text, so "6.7" sets where
    // the bar stands.
    QCOMPARE(d.get(QStringLiteral("imgBar"))->x(), px(barLeftTwips(1725, QStringLiteral("6.7"))));
    QCOMPARE(d.get(QStringLiteral("lblTell"))->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
    // With praise on, the tell line is one of the praise words followed by " !!" in blue.
    // chopped(3) strips that ending before the word is looked up.
    QVERIFY(praiseWords().contains(d.text(QStringLiteral("lblTell")).chopped(3)));
    QVERIFY(d.text(QStringLiteral("lblTell")).endsWith(QStringLiteral(" !!")));
}

void TestMainWindow::twoWrongTriesThenRight()
{
    // With "Praise" set to "0", a right answer shows the plain "Correct !!" instead of a praise
    // word.
    MainDriver d({{QStringLiteral("Praise"), QStringLiteral("0")}});
    d.click(QStringLiteral("imgAction_2"));
    const QString problem = QStringLiteral("%1 x %2 = ")
                                .arg(d.window->session().left())
                                .arg(d.window->session().right());
    // The log lines below expect answerWrong to enter the answer plus one and answerRight the
    // answer itself.
    const QString wrong = QString::number(d.answer() + 1);
    const QString right = QString::number(d.answer());
    d.answerWrong();
    d.answerWrong();
    d.answerRight();
    QCOMPARE(d.shared.log.size(), 3);
    // Attempts 1 and 3 end with two tabs and attempt 2 ends with CR LF. All three repeat the same
    // problem text because wrong tries keep the problem.
    QCOMPARE(logLine(d.shared, 1), problem + wrong + QStringLiteral(" - Wrong\t\t"));
    QCOMPARE(logLine(d.shared, 2), problem + wrong + QStringLiteral(" - Wrong\r\n"));
    QCOMPARE(logLine(d.shared, 3), problem + right + QStringLiteral(" - Correct\t\t"));
    QCOMPARE(d.text(QStringLiteral("lblSolved_1")), QStringLiteral("2"));
    QCOMPARE(d.text(QStringLiteral("lblSolved_0")), QStringLiteral("1"));
    QCOMPARE(d.text(QStringLiteral("lblTell")), QStringLiteral("Correct !!"));
    // One right of three answers is 33.3 per cent, shown as "33 %".
    QCOMPARE(d.text(QStringLiteral("lblScore")), QStringLiteral("33 %"));
}

void TestMainWindow::solveDiscardsTypedDigits()
{
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    const int left = d.window->session().left();
    const int right = d.window->session().right();
    d.type(QStringLiteral("5"));
    // Solving with a digit typed counts as assisted, not wrong. The typed 5 is dropped, and the
    // tell line and the log show the true sum.
    d.click(QStringLiteral("imgSolve"));
    QCOMPARE(d.text(QStringLiteral("lblSolved_2")), QStringLiteral("1"));
    QCOMPARE(d.text(QStringLiteral("lblSolved_1")), QStringLiteral("0"));
    QCOMPARE(d.text(QStringLiteral("lblTell")),
             QStringLiteral("%1 + %2 = %3").arg(left).arg(right).arg(left + right));
    // Solving moves on to the next problem, so the counter reads 2.
    QCOMPARE(d.text(QStringLiteral("lblTotDone")), QStringLiteral("2"));
    QVERIFY(d.window->session().typedAnswer().isEmpty());
    QCOMPARE(logLine(d.shared, 1),
             QStringLiteral("%1 + %2 = %3 - Assisted\r\n").arg(left).arg(right).arg(left + right));

    // The next problem is read before typing, so the second log line can be checked to start with
    // it and the 9, right or wrong.
    const QString next = QStringLiteral("%1 + %2 = ")
                             .arg(d.window->session().left())
                             .arg(d.window->session().right());
    d.type(QStringLiteral("9\r"));
    QVERIFY(logLine(d.shared, 2).startsWith(next + QStringLiteral("9 - ")));
}

void TestMainWindow::newSessionKeepsTheLog()
{
    MainDriver d;
    d.click(QStringLiteral("imgAction_3"));
    d.answerRight();
    d.answerWrong();
    // One second passes before New so that the reset of elapsed time to 0 is observable.
    d.passSeconds(1);
    d.click(QStringLiteral("imgNew"));

    QCOMPARE(d.shared.log.size(), 2);
    QVERIFY(!d.clock()->isActive());
    QCOMPARE(d.window->session().elapsedSeconds(), 0);
    QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:00"));
    QCOMPARE(d.text(QStringLiteral("lblScore")), QStringLiteral("0 %"));
    QCOMPARE(d.text(QStringLiteral("lblOper")), QStringLiteral("Operation"));
    QCOMPARE(d.text(QStringLiteral("lblSelect")), QStringLiteral("Select an Operation"));
    QCOMPARE(d.text(QStringLiteral("lblTotDone")), QStringLiteral("0"));
    QVERIFY(d.text(QStringLiteral("lblTell")).isEmpty());
    QVERIFY(d.text(QStringLiteral("lblSkill")).isEmpty());
    // After New the shared skill text is "0" while the skill label is empty. The two are checked
    // separately.
    QCOMPARE(d.shared.skillText, QStringLiteral("0"));
    QCOMPARE(d.window->session().tallies(), Tallies{});
    // The report counts outlive New while the session tallies reset, so the earlier right answer
    // is still counted.
    QCOMPARE(d.shared.report.right, 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.text(QStringLiteral("lblSolved_%1").arg(i)), QStringLiteral("0"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(d.get(QStringLiteral("imgAction_%1").arg(i))->isVisible());
        QCOMPARE(d.border(QStringLiteral("imgAction_%1").arg(i)), Border::None);
        QVERIFY(!d.get(QStringLiteral("imgOperPic_%1").arg(i))->isVisible());
    }
    for (const QString& name : rowPictureNames())
        QVERIFY2(!d.get(name)->isVisible(), qPrintable(name));
    QVERIFY(!d.get(QStringLiteral("picBar"))->isVisible());
    QVERIFY(!d.get(QStringLiteral("imgSolve"))->isVisible());
    // After New the skill bar is put back to its left position of -1725 twips.
    QCOMPARE(d.get(QStringLiteral("imgBar"))->x(), px(-1725));

    d.click(QStringLiteral("imgAction_0"));
    d.answerRight();
    QCOMPARE(d.shared.log.size(), 3);
    // The first log line is still the Division attempt from before New, shown with the ÷ sign.
    QVERIFY(logLine(d.shared, 1).contains(QStringLiteral(" \u00F7 ")));
}

void TestMainWindow::firstHoverHighlightsAddition()
{
    MainDriver d;
    // Hovering an operation button gives it a single border and names its operation in lblOper,
    // even before any click.
    d.hover(QStringLiteral("imgAction_0"));
    QCOMPARE(d.border(QStringLiteral("imgAction_0")), Border::Single);
    QCOMPARE(d.text(QStringLiteral("lblOper")), QStringLiteral("Addition"));

    d.hover(QStringLiteral("imgAction_2"));
    // Moving to another operation button takes the border off the previous one, so at most one is
    // highlighted.
    QCOMPARE(d.border(QStringLiteral("imgAction_0")), Border::None);
    QCOMPARE(d.border(QStringLiteral("imgAction_2")), Border::Single);
    QCOMPARE(d.text(QStringLiteral("lblOper")), QStringLiteral("Multiplication"));

    // The face leaves the operation buttons alone.
    d.hoverFace();
    QCOMPARE(d.border(QStringLiteral("imgAction_2")), Border::Single);
    QCOMPARE(d.text(QStringLiteral("lblOper")), QStringLiteral("Multiplication"));
}

void TestMainWindow::newSessionLetsTheLastButtonHighlightAgain()
{
    MainDriver d;
    d.hover(QStringLiteral("imgAction_1"));
    d.click(QStringLiteral("imgAction_1"));
    // The border stays on the clicked button while it is hidden. New clears it, so the next hover
    // must set it again.
    QCOMPARE(d.border(QStringLiteral("imgAction_1")), Border::Single); // kept while hidden
    d.click(QStringLiteral("imgNew"));
    QCOMPARE(d.border(QStringLiteral("imgAction_1")), Border::None);
    d.hover(QStringLiteral("imgAction_1"));
    QCOMPARE(d.border(QStringLiteral("imgAction_1")), Border::Single);
    QCOMPARE(d.text(QStringLiteral("lblOper")), QStringLiteral("Subtraction"));
}

void TestMainWindow::commandButtonsKeepBordersUntilTheFace()
{
    MainDriver d;
    // The face point must lie over no child, or hoverFace would hover a control instead.
    QVERIFY(!d.window->childAt(MainDriver::facePoint()));
    d.hover(QStringLiteral("imgConfig"));
    QCOMPARE(d.border(QStringLiteral("imgConfig")), Border::Single);
    // Unlike operation buttons, command buttons keep their borders when the pointer moves to
    // another control. Only the face clears them.
    d.hover(QStringLiteral("imgReport"));
    QCOMPARE(d.border(QStringLiteral("imgConfig")), Border::Single);
    QCOMPARE(d.border(QStringLiteral("imgReport")), Border::Single);
    // Labels and pictures are controls, not the face.
    d.hover(QStringLiteral("lblTime"));
    d.hover(QStringLiteral("lblReport"));
    QCOMPARE(d.border(QStringLiteral("imgConfig")), Border::Single);
    QCOMPARE(d.border(QStringLiteral("imgReport")), Border::Single);
    d.hoverFace();
    QCOMPARE(d.border(QStringLiteral("imgConfig")), Border::None);
    QCOMPARE(d.border(QStringLiteral("imgReport")), Border::None);

    d.click(QStringLiteral("imgAction_0"));
    // Solve appears only once a session is running, so an operation is clicked before it is
    // hovered.
    d.hover(QStringLiteral("imgSolve"));
    d.hover(QStringLiteral("imgTeacher"));
    QCOMPARE(d.border(QStringLiteral("imgSolve")), Border::Single);
    QCOMPARE(d.border(QStringLiteral("imgTeacher")), Border::Single);
    d.hoverFace();
    QCOMPARE(d.border(QStringLiteral("imgSolve")), Border::None);
    QCOMPARE(d.border(QStringLiteral("imgTeacher")), Border::None);
    // New was never hovered, so the face leaves it without a border as well.
    QCOMPARE(d.border(QStringLiteral("imgNew")), Border::None);
}

void TestMainWindow::exitMarkGrowsUnderThePointer()
{
    MainDriver d;
    QWidget* exit = d.get(QStringLiteral("lblExit"));
    QCOMPARE(exit->font().pointSizeF(), 12.0);
    d.hover(QStringLiteral("lblExit"));
    // The close mark grows from 12 to 14 points under the pointer, keeps that size over other
    // controls, and shrinks back only on the face.
    QCOMPARE(exit->font().pointSizeF(), 14.0);
    d.hover(QStringLiteral("Label2"));
    QCOMPARE(exit->font().pointSizeF(), 14.0);
    d.hoverFace();
    QCOMPARE(exit->font().pointSizeF(), 12.0);
}

void TestMainWindow::heldF2SolvesOnceOnRelease()
{
    MainDriver d;
    d.click(QStringLiteral("imgAction_0"));
    // The first press is a real press. Five auto-repeated release and press pairs follow, as a
    // held F2 produces, and none of them solves.
    sendKey(d.window.get(), QEvent::KeyPress, Qt::Key_F2, false);
    for (int i = 0; i < 5; ++i) {
        sendKey(d.window.get(), QEvent::KeyRelease, Qt::Key_F2, true);
        sendKey(d.window.get(), QEvent::KeyPress, Qt::Key_F2, true);
    }
    QCOMPARE(d.text(QStringLiteral("lblSolved_2")), QStringLiteral("0"));
    // Only the final release without auto-repeat solves. That gives one assisted attempt, one log
    // entry and problem 2.
    sendKey(d.window.get(), QEvent::KeyRelease, Qt::Key_F2, false);
    QCOMPARE(d.text(QStringLiteral("lblSolved_2")), QStringLiteral("1"));
    QCOMPARE(d.window->session().tallies().problems, 2);
    QCOMPARE(d.shared.log.size(), 1);
}

void TestMainWindow::escapeClosesOnRelease()
{
    MainDriver d;
    // Pressing Escape alone leaves the window open. The release closes it.
    QTest::keyPress(d.window.get(), Qt::Key_Escape);
    QVERIFY(d.window->isVisible());
    QTest::keyRelease(d.window.get(), Qt::Key_Escape);
    QVERIFY(!d.window->isVisible());
}

void TestMainWindow::escapeThatClosedAboutLeavesTheWindowOpen()
{
    MainDriver d;
    bool aboutClosedByEscape = false;
    // A zero-delay timer fires inside the modal loop that F4 starts, so the lambda sees About as
    // the active modal widget. It sends the Escape press there.
    QTimer::singleShot(0, d.window.get(), [&] {
        QWidget* about = QApplication::activeModalWidget();
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        QTest::keyPress(about, Qt::Key_Escape);
        aboutClosedByEscape = !about->isVisible();
        // If Escape did not close About, it is closed here so the test can go on instead of
        // hanging. aboutClosedByEscape still fails the check below.
        if (!aboutClosedByEscape)
            about->close();
    });
    QTest::keyClick(d.window.get(), Qt::Key_F4);
    QVERIFY(aboutClosedByEscape);
    // The release of that Esc arrives at the main window once About is gone.
    QTest::keyRelease(d.window.get(), Qt::Key_Escape);
    QVERIFY(d.window->isVisible());
}

void TestMainWindow::windowsAndTheClock_data()
{
    QTest::addColumn<QString>("control");
    // "start-up", "session" (five seconds in) or "after New"
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("attemptFirst");
    QTest::addColumn<bool>("noPass");
    // The window that opens; empty for the "Nothing to Report" box.
    QTest::addColumn<QString>("window");
    auto row = [](const char* name, const char* control, const char* state, bool attemptFirst,
                  bool noPass, const char* window) {
        QTest::newRow(name) << QString::fromUtf8(control) << QString::fromUtf8(state)
                            << attemptFirst << noPass << QString::fromUtf8(window);
    };
    row("Setup button, session", "imgConfig", "session", false, false, "frmConfig");
    row("Setup caption, session", "lblConfig", "session", false, false, "frmConfig");
    row("Setup, start-up", "imgConfig", "start-up", false, false, "frmConfig");
    row("Setup, after New", "imgConfig", "after New", false, false, "frmConfig");
    row("Report button, session", "imgReport", "session", true, false, "frmReport");
    row("Report caption, session", "lblReport", "session", true, false, "frmReport");
    row("Report, after New", "imgReport", "after New", true, false, "frmReport");
    row("nothing to report, session", "imgReport", "session", false, false, "");
    row("nothing to report, start-up", "imgReport", "start-up", false, false, "");
    row("Print Sheets button, session", "imgTeacher", "session", false, false, "frmPword");
    row("Print Sheets caption, session", "lblTeacher", "session", false, false, "frmPword");
    row("Print Sheets, start-up", "imgTeacher", "start-up", false, false, "frmPword");
    row("Print Sheets, after New", "imgTeacher", "after New", false, false, "frmPword");
    // With "NoPass" set to "1", the Print Sheets command opens frmTeacher directly. The other rows
    // show frmPword first.
    row("sheets without password, session", "imgTeacher", "session", false, true, "frmTeacher");
    row("sheets without password, start-up", "imgTeacher", "start-up", false, true, "frmTeacher");
    row("About hot spot, session", "lblAbout", "session", false, false, "frmAbout");
    row("F4, session", "F4", "session", false, false, "frmAbout");
    row("About, start-up", "lblAbout", "start-up", false, false, "frmAbout");
}

void TestMainWindow::windowsAndTheClock()
{
    QFETCH(QString, control);
    QFETCH(QString, state);
    QFETCH(bool, attemptFirst);
    QFETCH(bool, noPass);
    QFETCH(QString, window);
    // Rows without NoPass start the driver with no key/value pairs.
    MainDriver d(
        noPass ? QList<QPair<QString, QString>>{{QStringLiteral("NoPass"), QStringLiteral("1")}}
               : QList<QPair<QString, QString>>{});
    // Every state but start-up begins an Addition session, answers right when attemptFirst is set,
    // and lets five seconds pass. "after New" then ends the session.
    if (state != QLatin1String("start-up")) {
        d.click(QStringLiteral("imgAction_0"));
        if (attemptFirst)
            d.answerRight();
        d.passSeconds(5);
        if (state == QLatin1String("after New"))
            d.click(QStringLiteral("imgNew"));
    }
    const bool running = state == QLatin1String("session");
    QCOMPARE(d.clock()->isActive(), running);
    const int elapsed = d.window->session().elapsedSeconds();
    // Only a running session holds the five seconds. Start-up and after New read 0.
    QCOMPARE(elapsed, running ? 5 : 0);
    const QString time = d.text(QStringLiteral("lblTime"));

    // About is no pause of the session; every other window is.
    const bool runsDuring = running && window == QLatin1String("frmAbout");
    // -1 means neither handler ran. It fails the check against 0 or 1 below.
    int ranDuring = -1;
    QWidget* owner = nullptr;
    test::ModalScript script;
    if (!window.isEmpty()) {
        // The handler records the clock state and the dialog's parent while the dialog is shown.
        // It then closes the dialog so the click can return.
        script.then(window, [&](QDialog* modal) {
            ranDuring = d.clock()->isActive();
            owner = modal->parentWidget();
            modal->close();
        });
    }
    // With no window expected, the message box hook records the clock state instead.
    d.tp.messages.onShow = [&](const test::ScriptedMessageBoxes::Shown&) {
        ranDuring = d.clock()->isActive();
    };
    // F4 is a key, not a control, so it goes through throughKeys. Both calls return a list of
    // problems the script met, which must be empty.
    const QStringList problems = control == QLatin1String("F4")
                                     ? d.throughKeys({Qt::Key_F4}, script)
                                     : d.through(control, script);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

    if (window.isEmpty()) {
        QVERIFY(script.seen.isEmpty());
        QCOMPARE(d.tp.messages.shown.size(), 1);
        QCOMPARE(d.tp.messages.shown.first().text,
                 QStringLiteral("Nothing to Report for now - solve some math expressions first."));
    } else {
        QCOMPARE(script.seen, QStringList{window});
        // Each window opened from here is parented to the main window.
        QCOMPARE(owner, d.window.get());
    }
    QCOMPARE(ranDuring, int(runsDuring));

    // The clock is given back as it was, with the seconds it held.
    QCOMPARE(d.clock()->isActive(), running);
    QCOMPARE(d.window->session().elapsedSeconds(), elapsed);
    QCOMPARE(d.text(QStringLiteral("lblTime")), time);
    d.passSeconds(30);
    // Thirty more seconds add to a running session but leave a stopped clock at 0.
    QCOMPARE(d.window->session().elapsedSeconds(), running ? elapsed + 30 : 0);
    if (!running) {
        // Time spent outside a session stays out of the next one.
        d.click(QStringLiteral("imgAction_1"));
        QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:00"));
        d.passSeconds(1);
        QCOMPARE(d.window->session().elapsedSeconds(), 1);
        QCOMPARE(d.text(QStringLiteral("lblTime")), QStringLiteral("00:01"));
    }
    QVERIFY(d.window->isVisible());
}

void TestMainWindow::reportWithoutAttemptsShowsMessage()
{
    MainDriver d;
    test::ModalScript script;
    QCOMPARE(d.through(QStringLiteral("lblReport"), script), QStringList());
    QVERIFY(script.seen.isEmpty());
    QCOMPARE(d.tp.messages.shown.size(), 1);
    const auto& shown = d.tp.messages.shown.first();
    QCOMPARE(shown.text,
             QStringLiteral("Nothing to Report for now - solve some math expressions first."));
    QCOMPARE(shown.icon, MessageBoxes::Icon::Information);
    QCOMPARE(shown.buttons, MessageBoxes::Buttons::Ok);
    QVERIFY(shown.title.isEmpty()); // the application's title
}

void TestMainWindow::problemRowStaysInside_data()
{
    QTest::addColumn<QString>("lowKey");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("highKey");
    QTest::addColumn<QString>("high");
    QTest::addColumn<int>("operation");
    // Operation 0 is Addition, 1 Subtraction, 2 Multiplication and 3 Division, the index of the
    // imgAction button the test clicks.
    QTest::newRow("widest addition") << "Add-Low"
                                     << "999"
                                     << "Add-High"
                                     << "999" << 0;
    QTest::newRow("widest subtraction") << "Minus-Low"
                                        << "100"
                                        << "Minus-High"
                                        << "999" << 1;
    QTest::newRow("widest multiplication") << "Multi-Low"
                                           << "999"
                                           << "Multi-High"
                                           << "999" << 2;
    QTest::newRow("division up to 999") << "Div-Low"
                                        << "0"
                                        << "Div-High"
                                        << "999" << 3;
    QTest::newRow("zeros") << "Add-Low"
                           << "0"
                           << "Add-High"
                           << "0" << 0;
    QTest::newRow("stored bounds beyond the row") << "Add-Low"
                                                  << "-50"
                                                  << "Add-High"
                                                  << "20000" << 0;
}

void TestMainWindow::problemRowStaysInside()
{
    QFETCH(QString, lowKey);
    QFETCH(QString, low);
    QFETCH(QString, highKey);
    QFETCH(QString, high);
    QFETCH(int, operation);
    // The key/value pairs set the chosen operation's stored low and high bounds before the window
    // is built.
    MainDriver d({{lowKey, low}, {highKey, high}});
    const QRect inside = d.window->rect();
    // Only visible pictures must lie inside the window, because hidden cells keep whatever
    // position they had.
    auto check = [&] {
        for (const QString& name : rowPictureNames()) {
            QWidget* cell = d.get(name);
            if (cell->isVisible())
                QVERIFY2(inside.contains(cell->geometry()), qPrintable(name));
        }
    };
    // Keys typed before any problem draw nothing, whatever the ranges.
    d.type(QStringLiteral("1234\r"));
    for (const QString& name : rowPictureNames())
        QVERIFY2(!d.get(name)->isVisible(), qPrintable(name));
    d.click(QStringLiteral("imgAction_%1").arg(operation));
    // For twenty problems the widest answer of four digits is typed, and the row is checked while
    // it is at its widest. F2 then skips to the next problem. Operands stay within 0 to 999 even
    // when the stored bounds are -50 and 20000.
    for (int i = 0; i < 20; ++i) {
        d.type(QStringLiteral("8888"));
        check();
        QVERIFY(d.window->session().left() >= 0 && d.window->session().left() <= 999);
        QVERIFY(d.window->session().right() >= 0 && d.window->session().right() <= 999);
        QTest::keyClick(d.window.get(), Qt::Key_F2);
    }
}

void TestMainWindow::screenReaderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("role");
    // Roles are kept as ints so they fit an int data column, and they are cast back for the
    // comparison.
    const int button = QAccessible::Button;
    const int graphic = QAccessible::Graphic;
    const int text = QAccessible::StaticText;
    auto row = [](const char* name, const char* spoken, int role) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(spoken) << role;
    };
    row("imgConfig", "Setup", button);
    row("imgReport", "Report", button);
    row("imgTeacher", "Print Sheets", button);
    row("imgSolve", "Solve", button);
    row("imgNew", "New session", button);
    row("imgAction_0", "Addition", button);
    row("imgAction_1", "Subtraction", button);
    row("imgAction_2", "Multiplication", button);
    row("imgAction_3", "Division", button);
    row("lblConfig", "Setup", button);
    row("lblReport", "Report", button);
    row("lblTeacher", "Print Sheets", button);
    row("lblAbout", "About Quizzle", button);
    row("lblExit", "Exit", button);
    row("imgOperPic_0", "Add", graphic);
    row("imgOperPic_1", "Subtract", graphic);
    row("imgOperPic_2", "Multiply", graphic);
    row("imgOperPic_3", "Divide", graphic);
    row("imgEqual", "equals", graphic);
    row("imgBar", "Skill bar", graphic);
    // Static text is named by its caption, so these rows expect the start-up texts.
    row("lblSolved_0", "0", text);
    row("lbl_1", "Incorrect Answers so far = ", text);
    row("lblTime", "00:00", text);
    row("lblScore", "0 %", text);
    row("lblVer", "version 2.20", text);
}

void TestMainWindow::screenReaderNames()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(int, role);
    MainDriver d;
    // The interface is checked for null before use because a missing one would otherwise crash the
    // run.
    QAccessibleInterface* iface = accessible(d.get(name));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), spoken);
    QCOMPARE(int(iface->role()), role);
}

void TestMainWindow::screenReaderReadsProblemAndAnswer()
{
    MainDriver d;
    QWidget* problem = d.get(QStringLiteral("problemLine"));
    QWidget* answer = d.get(QStringLiteral("answerLine"));
    // Before any session the problem line is reported to assistive tools as invisible.
    QVERIFY(accessible(problem)->state().invisible);

    d.click(QStringLiteral("imgAction_3"));
    QAccessibleInterface* line = accessible(problem);
    QCOMPARE(line->role(), QAccessible::StaticText);
    QVERIFY(!line->state().invisible);
    // With Division chosen, the line reads "L divided by R equals" with the current operands. It
    // is static text and is no longer invisible.
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("%1 divided by %2 equals")
                                                .arg(d.window->session().left())
                                                .arg(d.window->session().right()));
    // It lies over the problem's pictures and lets the pointer through to them.
    QVERIFY(problem->geometry().contains(d.get(QStringLiteral("imgOper"))->geometry()));
    QVERIFY(problem->geometry().contains(d.get(QStringLiteral("imgEqual"))->geometry()));
    // The line covers the operator and equals pictures but lets mouse events through to them.
    QVERIFY(problem->testAttribute(Qt::WA_TransparentForMouseEvents));

    d.type(QStringLiteral("46"));
    // The answer line is named by the digits typed so far and described as "Your answer". After
    // Backspace it reads "4".
    QCOMPARE(accessible(answer)->text(QAccessible::Name), QStringLiteral("46"));
    QCOMPARE(accessible(answer)->text(QAccessible::Description), QStringLiteral("Your answer"));
    d.type(QStringLiteral("\b"));
    QCOMPARE(accessible(answer)->text(QAccessible::Name), QStringLiteral("4"));

    // The labels name the figures beside them.
    const auto relations =
        accessible(d.get(QStringLiteral("lblSolved_0")))->relations(QAccessible::Label);
    // lblSolved_0 has exactly one label relation, and it points to lbl_0, the caption beside it.
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first->object(), d.get(QStringLiteral("lbl_0")));

    d.click(QStringLiteral("imgNew"));
    // New hides the problem line from assistive tools again.
    QVERIFY(accessible(problem)->state().invisible);
}

void TestMainWindow::screenReaderPressesButtons()
{
    MainDriver d;
    QAccessibleInterface* addition = accessible(d.get(QStringLiteral("imgAction_0")));
    QVERIFY(addition->actionInterface());
    // The press action of the Addition button starts a session. QTRY_VERIFY waits for Solve to
    // appear because the press lands later.
    addition->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Assistive presses are animated clicks: they land a moment later.
    QTRY_VERIFY(d.get(QStringLiteral("imgSolve"))->isVisible());

    accessible(d.get(QStringLiteral("imgSolve")))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Pressing Solve through its action interface counts one assisted answer, again after a short
    // wait.
    QTRY_COMPARE(d.text(QStringLiteral("lblSolved_2")), QStringLiteral("1"));

    test::ModalScript script;
    script.then(QStringLiteral("frmAbout"), [](QDialog* about) { about->close(); });
    // The press is made inside script.run so that the modal About window it opens is answered by
    // the script's handler.
    script.run([&] {
        accessible(d.get(QStringLiteral("lblAbout")))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // qWaitFor keeps events flowing until the script has seen About. Without it, run could
        // return before the delayed press opened the window.
        QVERIFY(QTest::qWaitFor([&] { return !script.seen.isEmpty(); }));
    });
    QCOMPARE(script.seen, QStringList{QStringLiteral("frmAbout")});
    QVERIFY(script.problems.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
