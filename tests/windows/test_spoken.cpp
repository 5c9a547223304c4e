// What a screen reader is told while the pupil works, heard as the platform bridge hears it:
// every accessibility event the windows send passes through an update handler here. Qt
// sends such events only while its bridge to a screen reader is on, so this test runs on a
// desktop of its own with an accessibility bus (scripts/atspi-session.sh).
#include "support/control.h"
#include "support/maindriver.h"
#include "windows/passworddialog.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quizzle;
using test::control;

namespace {

struct Heard
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

QList<Heard> g_heard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    g_heard.append({event->type(), iface ? iface->role() : QAccessible::NoRole,
                    iface ? iface->text(QAccessible::Name) : QString()});
}

// What screen readers speak of their own accord: a notification as it shows.
QStringList announcements()
{
    QStringList said;
    for (const Heard& h : std::as_const(g_heard)) {
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
            said << h.name;
    }
    return said;
}

int focusEvents()
{
    return int(std::count_if(g_heard.cbegin(), g_heard.cend(),
                             [](const Heard& h) { return h.type == QAccessible::Focus; }));
}

// The main window, active as on a desktop, with praise on or off.
struct Drill : test::MainDriver
{
    explicit Drill(bool praise = false)
        : MainDriver({{QStringLiteral("Praise"), QString::number(int(praise))}})
    {
        active = activate();
    }
    const DrillSession& session() const { return window->session(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press({QKeyCombination(modifiers, Qt::Key(key)).toCombined()});
    }
    QString verdict() const { return text(QStringLiteral("lblTell")); }

    bool active = false;
};

QString spokenProblem(const DrillSession& s, const char* sign)
{
    return QStringLiteral("Problem %1: %2 %3 %4 equals.")
        .arg(s.problemNumber())
        .arg(s.left())
        .arg(QLatin1String(sign))
        .arg(s.right());
}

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
    void theSameNewsIsToldAgain();
    void newSessionTellsTheChoice();
    void passwordVerdictsAreTold();

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

void TestSpoken::initTestCase()
{
    // The platform's bridge to the screen reader turns on once it has found the session's
    // accessibility bus; from then on the windows' events come here instead of to it.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    m_previous = QAccessible::installUpdateHandler(hear);
}

void TestSpoken::init()
{
    g_heard.clear();
}

void TestSpoken::cleanupTestCase()
{
    QAccessible::installUpdateHandler(m_previous);
}

void TestSpoken::choosingAnOperationTellsTheFirstProblem()
{
    Drill d;
    QVERIFY(d.active);
    // An application's window: a screen reader reads out all of a dialog's texts before
    // whatever is told from inside it.
    QCOMPARE(QAccessible::queryAccessibleInterface(d.window.get())->role(), QAccessible::Window);
    g_heard.clear();
    d.key(Qt::Key_Asterisk);
    QCOMPARE(announcements(),
             QStringList{QStringLiteral("Multiplication. Type the answer and press the Enter key "
                                        "to continue. ") +
                         spokenProblem(d.session(), "times")});
    QCOMPARE(focusEvents(), 0);
}

void TestSpoken::verdictsAreToldAsSentences_data()
{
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
    const int left = d.session().left();
    const int right = d.session().right();
    const int answer = d.answer();
    g_heard.clear();

    QString first;
    if (action == QLatin1String("right")) {
        d.answerRight();
        first = praise ? d.verdict() : QStringLiteral("Correct !!");
        QVERIFY(first.endsWith(QLatin1String(" !!")));
    } else if (action == QLatin1String("wrong")) {
        d.answerWrong();
        first = QStringLiteral("Oops! You entered %1.").arg(answer + 1);
    } else {
        d.key(Qt::Key_F2);
        first = QStringLiteral("%1 minus %2 equals %3.").arg(left).arg(right).arg(answer);
    }
    // One sentence after another, as one announcement: the verdict, the figures, and the
    // problem now on show (the next one, or the same one to try again).
    QCOMPARE(announcements(), QStringList{first + u' ' + figures(d.session()) + u' ' +
                                          spokenProblem(d.session(), "minus")});
    QCOMPARE(d.session().left() == left && d.session().right() == right,
             action == QLatin1String("wrong"));
    QCOMPARE(focusEvents(), 0);
    QCOMPARE(QApplication::focusWidget(), d.window.get());
}

void TestSpoken::typingTellsNoVerdict()
{
    Drill d;
    d.key(Qt::Key_Plus);
    g_heard.clear();
    d.type(QStringLiteral("1234"));
    d.key(Qt::Key_Backspace);
    QVERIFY(announcements().isEmpty());
    QCOMPARE(focusEvents(), 0);
    // The typed answer reads back on demand, without a word as each digit comes.
    QAccessibleInterface* answer =
        QAccessible::queryAccessibleInterface(control(d.window.get(), "answerLine"));
    QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("123"));

    // Only the refused fifth digit has something to say.
    d.type(QStringLiteral("45"));
    QCOMPARE(announcements(), QStringList{QStringLiteral("Answer max 4 numbers")});
}

void TestSpoken::theSameNewsIsToldAgain()
{
    Drill d;
    d.key(Qt::Key_Slash);
    const QString wrong = QString::number(d.answer() + 1);
    g_heard.clear();
    d.answerWrong();
    d.answerWrong();
    const QStringList said = announcements();
    QCOMPARE(said.size(), 2);
    QVERIFY(said[0].startsWith(QStringLiteral("Oops! You entered %1.").arg(wrong)));
    QVERIFY(said[1].startsWith(QStringLiteral("Oops! You entered %1.").arg(wrong)));
}

void TestSpoken::newSessionTellsTheChoice()
{
    Drill d;
    d.key(Qt::Key_Plus);
    g_heard.clear();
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
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(announcements(), QStringList{QStringLiteral("INCORRECT PASSWORD")});

    g_heard.clear();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("bluekite"));
    QCOMPARE(announcements(),
             QStringList{QStringLiteral("Password accepted! If you do not want to go through this "
                                        "Password screen in future, you can turn it off by "
                                        "checking the option below.")});

    g_heard.clear();
    NewPasswordDialog change(shared, tp.platform(), nullptr);
    change.show();
    control<QPushButton>(&change, "cmdOK")->click();
    QCOMPARE(announcements(), QStringList{QStringLiteral("The current password is not right.")});
}

QTEST_MAIN(TestSpoken)
#include "test_spoken.moc"
