// What a screen reader is told while the pupil works, heard as the platform bridge hears it:
// every accessibility event the windows send passes through an update handler here. Qt
// sends such events only while its bridge to a screen reader is on, so this test runs on a
// desktop of its own with an accessibility bus (scripts/atspi-session.sh).
#include "support/control.h"
#include "support/maindriver.h"
#include "support/reportrun.h"
#include "windows/aboutdialog.h"
#include "windows/passworddialog.h"
#include "windows/practicesheetdialog.h"
#include "windows/rangesetupdialog.h"
#include "windows/reportdialog.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quizzle;
using test::control;

namespace {

// One accessibility event as hear records it: its type, the role and accessible name of the object
// that sent it, and any text it carries. When the event has no interface, the role is NoRole and
// the name is empty.
struct Heard
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    // The text an event carries to the screen reader: inserted, removed, or both.
    QString carried;
};

// Every event heard since the last clear. It is global because the update handler is a plain
// function pointer with no context. init empties it before each row, and tests clear it again
// mid-way so that only events after a chosen step are checked.
QList<Heard> g_heard;

// Picks out the three text events by type and downcasts each to its Qt subclass. An update joins
// removed text and then inserted text, so a search for a letter covers both sides. Any other event
// type carries nothing.
QString carriedText(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
        return static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    case QAccessible::TextRemoved:
        return static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
    case QAccessible::TextUpdated: {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        return update->textRemoved() + update->textInserted();
    }
    default:
        return {};
    }
}

// Once installed as the update handler, it receives every event instead of the platform bridge.
// The interface can be null, so the role and name are read only behind that check.
void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    g_heard.append({event->type(), iface ? iface->role() : QAccessible::NoRole,
                    iface ? iface->text(QAccessible::Name) : QString(), carriedText(event)});
}

// What screen readers speak of their own accord: a notification as it shows.
QStringList announcements()
{
    QStringList said;
    for (const Heard& h : std::as_const(g_heard)) {
        // Only a Notification object becoming visible counts. Focus, text and caret events are
        // left out, so tests check announcements and focus separately.
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
            said << h.name;
    }
    return said;
}

// Tests expect zero here, which shows that an announcement was made without moving focus. A screen
// reader would speak a focus move as well.
int focusEvents()
{
    return int(std::count_if(g_heard.cbegin(), g_heard.cend(),
                             [](const Heard& h) { return h.type == QAccessible::Focus; }));
}

// The main window, active as on a desktop, with praise on or off.
struct Drill : test::MainDriver
{
    // Praise reaches MainDriver as "0" or "1" through QString::number(int(praise)). Activation is
    // tried at once, and the result is kept in active for tests to verify.
    explicit Drill(bool praise = false)
        : MainDriver({{QStringLiteral("Praise"), QString::number(int(praise))}})
    {
        active = activate();
    }
    const DrillSession& session() const { return window->session(); }
    // Combines the key and its modifiers into the single int that press takes, e.g. Ctrl+N.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press({QKeyCombination(modifiers, Qt::Key(key)).toCombined()});
    }
    QString verdict() const { return text(QStringLiteral("lblTell")); }

    bool active = false;
};

// Builds the expected problem sentence from the live session. For example, problem 3 with 7 and 4
// and the sign "times" gives "Problem 3: 7 times 4 equals."
QString spokenProblem(const DrillSession& s, const char* sign)
{
    return QStringLiteral("Problem %1: %2 %3 %4 equals.")
        .arg(s.problemNumber())
        .arg(s.left())
        .arg(QLatin1String(sign))
        .arg(s.right());
}

// Builds the figures sentence, e.g. score text 5 and skill text 2 give "Score 5, skill level 2.".
// The result of scoreText is dereferenced, so it must hold a value when this is called.
QString figures(const DrillSession& s)
{
    return QStringLiteral("Score %1, skill level %2.").arg(*s.scoreText(), s.skillText());
}

} // namespace

class TestSpoken : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void choosingAnOperationTellsTheFirstProblem();
    void verdictsAreToldAsSentences_data();
    void verdictsAreToldAsSentences();
    void typingTellsNoVerdict();
    void startAndF1TellWhatToDo();
    void f3ReadsTheAnswerBack_data();
    void f3ReadsTheAnswerBack();
    void theSameNewsIsToldAgain();
    void newSessionTellsTheChoice();
    void passwordVerdictsAreTold();
    void passwordLettersStayUnheard_data();
    void passwordLettersStayUnheard();
    void setupNumbersAreToldWhole();
    void reportMenuIsTold_data();
    void reportMenuIsTold();
    void mouseWordsAreSpokenAsKeys_data();
    void mouseWordsAreSpokenAsKeys();
    void descriptionsDoNotRepeatNames_data();
    void descriptionsDoNotRepeatNames();

private:
    // The handler that was in place before hear. It is kept so that cleanupTestCase can hand
    // events back to it.
    QAccessible::UpdateHandler m_previous = nullptr;
};

void TestSpoken::initTestCase()
{
    // The platform's bridge to the screen reader turns on once it has found the session's
    // accessibility bus; from then on the windows' events come here instead of to it.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    // hear is installed only after the bridge is active. installUpdateHandler returns the handler
    // it replaces.
    m_previous = QAccessible::installUpdateHandler(hear);
}

void TestSpoken::init()
{
    // Runs before each test function and each data row, so events from an earlier window are never
    // counted.
    g_heard.clear();
}

void TestSpoken::cleanupTestCase()
{
    // Puts the earlier handler back, so events sent after the tests go where they went before.
    QAccessible::installUpdateHandler(m_previous);
}

void TestSpoken::choosingAnOperationTellsTheFirstProblem()
{
    Drill d;
    QVERIFY(d.active);
    // An application's window: a screen reader reads out all of a dialog's texts before
    // whatever is told from inside it.
    QCOMPARE(QAccessible::queryAccessibleInterface(d.window.get())->role(), QAccessible::Window);
    // Clears the events from construction, which include the start-up instructions. Only what the
    // operation key causes is compared.
    g_heard.clear();
    // The expected announcement is one string: the chosen operation's instructions followed by the
    // first problem.
    d.key(Qt::Key_Asterisk);
    QCOMPARE(announcements(),
             QStringList{QStringLiteral("Multiplication. Type the answer and press the Enter key "
                                        "to continue. ") +
                         spokenProblem(d.session(), "times")});
    QCOMPARE(focusEvents(), 0);
}

void TestSpoken::verdictsAreToldAsSentences_data()
{
    // The action decides how the problem ends. Praise is tried only with a right answer.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("praise");
    QTest::newRow("right answer") << "right" << false;
    QTest::newRow("right answer with praise") << "right" << true;
    QTest::newRow("wrong answer") << "wrong" << false;
    QTest::newRow("solved with F2") << "solve" << false;
}

void TestSpoken::verdictsAreToldAsSentences()
{
    QFETCH(QString, action);
    QFETCH(bool, praise);
    Drill d(praise);
    d.key(Qt::Key_Minus);
    // The operands and answer are read before acting, because a right answer or F2 moves the
    // session on to a new problem.
    const int left = d.session().left();
    const int right = d.session().right();
    const int answer = d.answer();
    g_heard.clear();

    QString first;
    if (action == QLatin1String("right")) {
        d.answerRight();
        // With praise on, the expected first sentence is whatever the verdict label shows. Without
        // praise it is a fixed sentence. Either one must end with " !!".
        first = praise ? d.verdict() : QStringLiteral("Correct !!");
        QVERIFY(first.endsWith(QLatin1String(" !!")));
    } else if (action == QLatin1String("wrong")) {
        d.answerWrong();
        // The expected text takes the wrong entry to be one more than the answer. With an answer
        // of 5, it reads "Oops! You entered 6.".
        first = QStringLiteral("Oops! You entered %1.").arg(answer + 1);
    } else {
        d.key(Qt::Key_F2);
        // F2 states the whole fact, e.g. 9, 4 and 5 give "9 minus 4 equals 5.".
        first = QStringLiteral("%1 minus %2 equals %3.").arg(left).arg(right).arg(answer);
    }
    // One sentence after another, as one announcement: the verdict, the figures, and the
    // problem now on show (the next one, or the same one to try again).
    QCOMPARE(announcements(), QStringList{first + u' ' + figures(d.session()) + u' ' +
                                          spokenProblem(d.session(), "minus")});
    // After a wrong answer the operands stay the same; after a right answer or F2 they change.
    QCOMPARE(d.session().left() == left && d.session().right() == right,
             action == QLatin1String("wrong"));
    QCOMPARE(focusEvents(), 0);
    // Focus stays on the main window itself, not on any control inside it.
    QCOMPARE(QApplication::focusWidget(), d.window.get());
}

void TestSpoken::typingTellsNoVerdict()
{
    Drill d;
    d.key(Qt::Key_Plus);
    g_heard.clear();
    // Typing four digits must produce no announcement at all.
    d.type(QStringLiteral("1234"));
    QVERIFY(announcements().isEmpty());
    // Backspace says which digit it took away.
    d.key(Qt::Key_Backspace);
    QCOMPARE(announcements(), QStringList{QStringLiteral("Removed 4")});
    QCOMPARE(focusEvents(), 0);
    // The typed answer reads back on demand, without a word as each digit comes.
    QAccessibleInterface* answer =
        QAccessible::queryAccessibleInterface(control(d.window.get(), "answerLine"));
    // After Backspace takes 4 from 1234, the answer line's accessible name reads 123.
    QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("123"));

    // Only the refused fifth digit has something to say.
    g_heard.clear();
    // With 123 in the box, 4 fills it to four digits silently, and 5 is refused; only the refusal
    // is announced.
    d.type(QStringLiteral("45"));
    QCOMPARE(announcements(), QStringList{QStringLiteral("Answer max 4 numbers")});
}

void TestSpoken::startAndF1TellWhatToDo()
{
    // The full start text. It is compared whole both at start and after F1.
    const QString whatToDo = QStringLiteral(
        "Quizzle. To start, press plus, minus, star or slash. Type each answer and press Enter. "
        "F2 shows the answer, F3 reads your answer back, F1 repeats this, Esc ends. "
        "F8 shows your progress with each fact.");
    Drill d;
    QVERIFY(d.active);
    QCOMPARE(announcements(), QStringList{whatToDo});
    QVERIFY(d.window->toolTip().contains(QLatin1String("F1")));

    // Told once at start, not each time the window comes back to the front.
    g_heard.clear();
    // A second top-level window takes activation away, so the main window's return can be checked
    // for a repeated announcement.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(d.activate());
    QVERIFY(announcements().isEmpty());

    // F1 is pressed during a problem. It must repeat the same text and leave the problem in place.
    d.key(Qt::Key_Asterisk);
    g_heard.clear();
    d.key(Qt::Key_F1);
    QCOMPARE(announcements(), QStringList{whatToDo});
    QVERIFY(d.session().hasProblem());
}

void TestSpoken::f3ReadsTheAnswerBack_data()
{
    // In keys, a leading "*" chooses multiplication, "\b" is a backspace, and "wrong" stands for a
    // wrong answer. In heard, %1 and %2 are filled with the problem's operands.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("heard");
    QTest::newRow("before an operation") << ""
                                         << "Select an Operation";
    QTest::newRow("no answer yet") << "*"
                                   << "%1 times %2, no answer yet";
    QTest::newRow("answer typed") << "*54"
                                  << "%1 times %2, your answer 54";
    QTest::newRow("digit taken away") << "*547\b"
                                      << "%1 times %2, your answer 54";
    QTest::newRow("after a wrong answer") << "*wrong"
                                          << "%1 times %2, no answer yet";
}

void TestSpoken::f3ReadsTheAnswerBack()
{
    QFETCH(QString, keys);
    QFETCH(QString, heard);
    Drill d;
    // The asterisk is sent as a key and then stripped. What remains is typed, or it triggers a
    // wrong answer; an empty remainder types nothing.
    if (keys.startsWith(u'*')) {
        d.key(Qt::Key_Asterisk);
        keys.remove(0, 1);
    }
    if (keys == QLatin1String("wrong"))
        d.answerWrong();
    else
        d.type(keys);
    g_heard.clear();
    d.key(Qt::Key_F3);
    // Only rows with a problem have placeholders to fill. The row without an operation is compared
    // exactly as written.
    if (d.session().hasProblem())
        heard = heard.arg(d.session().left()).arg(d.session().right());
    QCOMPARE(announcements(), QStringList{heard});
}

void TestSpoken::theSameNewsIsToldAgain()
{
    Drill d;
    d.key(Qt::Key_Slash);
    // Both wrong answers are expected to enter the same number, one more than the answer.
    const QString wrong = QString::number(d.answer() + 1);
    g_heard.clear();
    d.answerWrong();
    d.answerWrong();
    const QStringList said = announcements();
    // The same text twice in a row must give two announcements, not be swallowed as a repeat.
    QCOMPARE(said.size(), 2);
    QVERIFY(said[0].startsWith(QStringLiteral("Oops! You entered %1.").arg(wrong)));
    QVERIFY(said[1].startsWith(QStringLiteral("Oops! You entered %1.").arg(wrong)));
}

void TestSpoken::newSessionTellsTheChoice()
{
    Drill d;
    d.key(Qt::Key_Plus);
    g_heard.clear();
    // Ctrl+N during a problem returns to asking for an operation.
    d.key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(announcements(), QStringList{QStringLiteral("Select an Operation")});
}

void TestSpoken::passwordVerdictsAreTold()
{
    test::TestPlatform tp;
    RunState shared;
    PasswordDialog window(shared, tp.platform(), nullptr);
    window.show();
    auto* box = control<QLineEdit>(&window, "txtPword");
    QTest::keyClicks(box, QStringLiteral("red"));
    // A wrong entry is submitted with Return and announced as incorrect.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(announcements(), QStringList{QStringLiteral("INCORRECT PASSWORD")});

    g_heard.clear();
    box->clear();
    // The accepted entry is announced after typing alone, without Return.
    QTest::keyClicks(box, QStringLiteral("bluekite"));
    QCOMPARE(announcements(),
             QStringList{QStringLiteral("Password accepted! If you do not want to go through this "
                                        "Password screen in future, you can turn it off by "
                                        "checking the option below.")});

    g_heard.clear();
    NewPasswordDialog change(shared, tp.platform(), nullptr);
    change.show();
    // Pressing OK with the change dialog's boxes untouched is refused, and the refusal is
    // announced.
    control<QPushButton>(&change, "cmdOK")->click();
    QCOMPARE(announcements(), QStringList{QStringLiteral("The current password is not right.")});
}

void TestSpoken::passwordLettersStayUnheard_data()
{
    // change picks NewPasswordDialog over PasswordDialog; box names the line edit to type into.
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("box");
    QTest::newRow("password asked for") << false << "txtPword";
    QTest::newRow("current password") << true << "txtOldPword";
    QTest::newRow("new password") << true << "txtNewPword";
    QTest::newRow("new password again") << true << "txtAgain";
}

// Typing, erasing and typing over: neither the events nor the box itself tell a screen
// reader a letter of what was typed.
void TestSpoken::passwordLettersStayUnheard()
{
    QFETCH(bool, change);
    QFETCH(QString, box);
    test::TestPlatform tp;
    RunState shared;
    std::unique_ptr<QDialog> window;
    if (change)
        window = std::make_unique<NewPasswordDialog>(shared, tp.platform(), nullptr);
    else
        window = std::make_unique<PasswordDialog>(shared, tp.platform(), nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* field = control<QLineEdit>(window.get(), box);
    field->setFocus();
    g_heard.clear();

    // Every letter that goes into the box. No heard text and no readable text may contain any of
    // them.
    const QString letters = QStringLiteral("jqzx");
    // Types "jqz", Backspace leaves "jq", Left moves the caret, Ctrl+A selects all, and "xj"
    // replaces the selection. The box ends as "xj" before setText swaps in "zq" from code.
    QTest::keyClicks(field, QStringLiteral("jqz"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("xj"));
    QCOMPARE(field->text(), QStringLiteral("xj"));
    field->setText(QStringLiteral("zq"));

    int fromBox = 0;
    for (const Heard& h : std::as_const(g_heard)) {
        for (const QChar letter : letters)
            QVERIFY2(!h.carried.contains(letter), qPrintable(h.carried));
        // Adds one for each event whose source has the EditableText role.
        fromBox += h.role == QAccessible::EditableText;
    }
    // The box did speak up (its caret moved), so the events were seen and screened.
    QVERIFY(fromBox > 0);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    // The box must be marked as a password edit, the state screen readers use to keep its content
    // quiet.
    QVERIFY(iface->state().passwordEdit);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    int start = 0;
    int end = 0;
    // Every route by which a screen reader can read the content: value, name, description, the
    // whole text, the first line, and the character at offset 1.
    const QStringList readable{iface->text(QAccessible::Value),
                               iface->text(QAccessible::Name),
                               iface->text(QAccessible::Description),
                               text->text(0, text->characterCount()),
                               text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
                               text->textAtOffset(1, QAccessible::CharBoundary, &start, &end)};
    for (const QString& said : readable) {
        for (const QChar letter : letters)
            QVERIFY2(!said.contains(letter), qPrintable(said));
    }
}

void TestSpoken::setupNumbersAreToldWhole()
{
    test::TestPlatform tp;
    RunState shared;
    // The addition range is set before the dialog is built, so its two boxes start at 25 and 140.
    shared.ranges[Operation::Addition] = {25, 140};
    RangeSetupDialog window(shared, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    auto* low = control<QLineEdit>(&window, "txtLP");
    // Focus must reach the low box before its value is told.
    QTRY_COMPARE(QApplication::focusWidget(), low);
    // Told once the window is up, not at once.
    QTRY_COMPARE(announcements(), QStringList{QStringLiteral("25")});

    g_heard.clear();
    QTest::keyClick(low, Qt::Key_Tab);
    // Tab moves to the high box and announces its whole value.
    QCOMPARE(announcements(), QStringList{QStringLiteral("140")});
    g_heard.clear();
    auto* high = control<QLineEdit>(&window, "txtHP");
    // Backspace after End turns 140 into 14 and the 7 makes it 147. Each value is told whole, not
    // digit by digit.
    QTest::keyClick(high, Qt::Key_End);
    QTest::keyClick(high, Qt::Key_Backspace);
    QTest::keyClick(high, Qt::Key_7);
    QTest::keyClick(high, Qt::Key_A); // refused: no change, nothing to tell
    QCOMPARE(announcements(), (QStringList{QStringLiteral("14"), QStringLiteral("147")}));
    g_heard.clear();
    high->selectAll();
    // Emptying the box is told as the word "empty", not as silence.
    QTest::keyClick(high, Qt::Key_Backspace);
    QCOMPARE(announcements(), QStringList{QStringLiteral("empty")});
}

void TestSpoken::reportMenuIsTold_data()
{
    QTest::addColumn<QKeyCombination>("key");
    // The two keyboard ways to ask for the menu.
    QTest::newRow("Menu key") << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
}

// The menu opens from the keyboard and is told item by item as the arrows highlight them.
void TestSpoken::reportMenuIsTold()
{
    QFETCH(QKeyCombination, key);
    test::TestPlatform tp;
    // The same small recorded run is used by the report, mouse-word and description tests. Its
    // figures are not checked here.
    RunState shared =
        test::reportRun({2, 1, 0}, QStringLiteral("0"),
                        {{1, Operation::Addition, 1, QStringLiteral("2"), Outcome::Correct}});
    ReportDialog window(shared, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    auto* box = control<QPlainTextEdit>(&window, "txtReport");
    QTRY_COMPARE(QApplication::focusWidget(), box);
    // With the report selected, both items can be highlighted.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(box->textCursor().hasSelection());
    g_heard.clear();

    QStringList items;
    bool opened = false;
    // opened is checked right after the opening call returns, so the menu must run its own loop,
    // inside which this zero timer fires. The timer collects the items, moves down twice and
    // closes with Escape.
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        opened = menu != nullptr;
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text().remove(u'&').replace(u'\t', QLatin1String(", "));
        }
        // Each Down press highlights the next item. The expected announcements are the menu title
        // with its count, followed by both items in order.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    if (key.key() == Qt::Key_Menu) {
        // The window system follows the Menu key with a request for the focused control's
        // context menu.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(box, &request);
    } else {
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
    }
    QVERIFY(opened);
    QCOMPARE(items.size(), 2);
    QCOMPARE(announcements(),
             (QStringList{QStringLiteral("Clipboard menu, 2 items"), items[0], items[1]}));
    QVERIFY(items[0].startsWith(QLatin1String("Copy")));
}

void TestSpoken::mouseWordsAreSpokenAsKeys_data()
{
    // The window to build, the label's text on screen, and the name a screen reader must hear
    // instead.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("setup") << "setup"
                           << "Click the Save button (disk icon ->) to save your changes, "
                              "otherwise click the X button on the upper-right corner to cancel."
                           << "To save your changes, press Tab until the Save button and then "
                              "Enter; to cancel, press Esc.";
    QTest::newRow("report") << "report"
                            << "Right-click Report window for clipboard options"
                            << "Press the Menu key or Shift+F10 in the report for clipboard "
                               "options";
}

void TestSpoken::mouseWordsAreSpokenAsKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    test::TestPlatform tp;
    RunState shared =
        test::reportRun({2, 1, 0}, QStringLiteral("0"),
                        {{1, Operation::Addition, 1, QStringLiteral("2"), Outcome::Correct}});
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("setup"))
        w = std::make_unique<RangeSetupDialog>(shared, tp.platform(), nullptr);
    else
        w = std::make_unique<ReportDialog>(shared, tp.platform(), nullptr);
    QLabel* label = nullptr;
    // The label is found by its shown text without showing the window. If several match, the last
    // one wins.
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->text() == shown)
            label = l;
    }
    QVERIFY2(label, qPrintable(shown));
    // Only the accessible name changes; the shown text keeps its mouse wording.
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), spoken);
}

void TestSpoken::descriptionsDoNotRepeatNames_data()
{
    QTest::addColumn<QString>("window");
    // One row for each window.
    for (const char* name : {"main", "setup", "report", "sheets", "password", "about"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A screen reader reads a control's name, then its description: the description adds to
// the name ("Save and close" after "Save" is heard as "Save, Save and close").
void TestSpoken::descriptionsDoNotRepeatNames()
{
    QFETCH(QString, window);
    test::TestPlatform tp;
    RunState shared =
        test::reportRun({2, 1, 0}, QStringLiteral("0"),
                        {{1, Operation::Addition, 1, QStringLiteral("2"), Outcome::Correct}});
    // The main window comes from a Drill, kept alive by drill. Every other window is owned by own,
    // and w points at whichever exists.
    std::unique_ptr<Drill> drill;
    std::unique_ptr<QWidget> own;
    QWidget* w = nullptr;
    if (window == QLatin1String("main")) {
        drill = std::make_unique<Drill>();
        // Plus starts a problem, so the controls shown during a drill are checked too.
        drill->key(Qt::Key_Plus);
        w = drill->window.get();
    } else if (window == QLatin1String("setup")) {
        own = std::make_unique<RangeSetupDialog>(shared, tp.platform(), nullptr);
    } else if (window == QLatin1String("report")) {
        own = std::make_unique<ReportDialog>(shared, tp.platform(), nullptr);
    } else if (window == QLatin1String("sheets")) {
        own = std::make_unique<PracticeSheetDialog>(shared, tp.platform(), nullptr);
    } else if (window == QLatin1String("password")) {
        own = std::make_unique<PasswordDialog>(shared, tp.platform(), nullptr);
    } else {
        // AboutDialog takes only the platform's version string.
        own = std::make_unique<AboutDialog>(tp.platform().version, nullptr);
    }
    if (!w)
        w = own.get();
    QStringList repeats;
    // Every descendant widget is checked, whether shown or hidden.
    for (QWidget* control : w->findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (!iface)
            continue;
        const QString name = iface->text(QAccessible::Name).simplified();
        const QString description = iface->text(QAccessible::Description).simplified();
        // Both texts are simplified and compared without case. A description repeats the name if
        // it equals the name or starts with the name and a space. "Save and close" after "Save"
        // fails; "Saved files" passes.
        const bool repeated = description.compare(name, Qt::CaseInsensitive) == 0 ||
                              description.startsWith(name + u' ', Qt::CaseInsensitive);
        // Nameless controls are skipped; otherwise every control with neither a name nor a
        // description would count as a repeat.
        if (!name.isEmpty() && repeated)
            repeats << control->objectName() + QStringLiteral(": ") + name + QStringLiteral(" / ") +
                           description;
    }
    // Every repeat is listed in the failure message, not just the first.
    QVERIFY2(repeats.isEmpty(), qPrintable(repeats.join(QLatin1String("; "))));
}

// Creates the QApplication the windows need and runs each private slot in order, feeding each one
// its data rows.
QTEST_MAIN(TestSpoken)
#include "test_spoken.moc"
