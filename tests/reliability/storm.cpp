// Mouse events go through the window system, so a click lands on whatever control is
// under the pointer now, hidden buttons included.
#define QTEST_QPA_MOUSE_HANDLING

#include "storm.h"

#include "core/password.h"
#include "core/practicesheet.h"
#include "core/problemrow.h"
#include "core/scoring.h"
#include "core/storedsettings.h"
#include "windows/mainwindow.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace quizzle::test {

namespace {

// How many recent actions note keeps for the failure report; older ones drop off the front.
constexpr int kHistory = 40;
// A window the storm has acted on this often without closing it is stuck.
constexpr int kStuckSteps = 400;
// From here on the storm tries to close the window, so runs do not dwell in one.
constexpr int kLeaveAfter = 30;
// Time passes only through the storm's ticks, so a seed replays the same run.
constexpr int kNoRealTicks = 24 * 60 * 60 * 1000;
// saturated caps each expected tally at this value, the largest signed 16-bit value, before
// comparing it with the window's counters.
constexpr qint64 kCounterMax = INT16_MAX;

// Matched whole against message texts in onMessage. The first must arrive with the session clock
// stopped; the second makes the storm adopt the newly typed password.
const QString kNothingToReport =
    QStringLiteral("Nothing to Report for now - solve some math expressions first.");
const QString kPasswordChanged = QStringLiteral("The password has been changed.");

// Windows that must stop the session clock while they are open; actOn checks this on every action
// in them. The About window is absent because it must leave a running clock running.
const QStringList kClockStoppers{QStringLiteral("frmConfig"), QStringLiteral("frmReport"),
                                 QStringLiteral("frmPword"), QStringLiteral("frmTeacher"),
                                 QStringLiteral("frmNewPword")};

// Ties a setup window's edit box, by object name, to the bound of run.ranges it sets: the low or
// high bound of one operation.
struct RangeBox
{
    const char16_t* name;
    Operation op;
    bool high;
};
// The order doubles as an index. actOnConfig's box(i) opens the box at position i, and it recovers
// a box's position as &r - kRangeBoxes.
const RangeBox kRangeBoxes[] = {
    {u"txtLP", Operation::Addition, false},       {u"txtHP", Operation::Addition, true},
    {u"txtLM", Operation::Subtraction, false},    {u"txtHM", Operation::Subtraction, true},
    {u"txtLT", Operation::Multiplication, false}, {u"txtHT", Operation::Multiplication, true},
    {u"txtLD", Operation::Division, false},       {u"txtHD", Operation::Division, true},
};

// The bound a box stands for, read from the given state, so one box can be compared between two
// RunStates.
int boundOf(const RunState& run, const RangeBox& box)
{
    const Range& range = run.ranges[box.op];
    return box.high ? range.high : range.low;
}

// Texts a teacher might paste into a range box; the box's own filter must cope.
const QStringList kPastes{QString(),
                          QStringLiteral("0"),
                          QStringLiteral("1"),
                          QStringLiteral("999"),
                          QStringLiteral("1000"),
                          QStringLiteral("abc"),
                          QStringLiteral("1e3"),
                          QStringLiteral(" 12"),
                          QStringLiteral("-5"),
                          QStringLiteral("0x10"),
                          QStringLiteral("99999"),
                          QStringLiteral("\u0661\u0662")};

// Main-window controls the storm clicks or points at by name, shown or hidden. A click aims at the
// control's centre, whatever lies there now.
const QStringList kMainControls{
    QStringLiteral("imgAction_0"),  QStringLiteral("imgAction_1"), QStringLiteral("imgAction_2"),
    QStringLiteral("imgAction_3"),  QStringLiteral("imgNew"),      QStringLiteral("imgSolve"),
    QStringLiteral("imgConfig"),    QStringLiteral("lblConfig"),   QStringLiteral("imgReport"),
    QStringLiteral("lblReport"),    QStringLiteral("imgTeacher"),  QStringLiteral("lblTeacher"),
    QStringLiteral("lblAbout"),     QStringLiteral("lblTell"),     QStringLiteral("lblTime"),
    QStringLiteral("imgOperPic_0"), QStringLiteral("imgEqual"),    QStringLiteral("ImgRes_0"),
    QStringLiteral("lblScore"),     QStringLiteral("lblSkill")};

// Names a key for the history: its text when printable, as key 'a', otherwise the key code in hex.
QString describeKey(int key, const QString& text)
{
    if (!text.isEmpty() && text[0].isPrint())
        return QStringLiteral("key '") + text + QLatin1Char('\'');
    return QStringLiteral("key 0x") + QString::number(key, 16);
}

// findChild by object name; null when the window has no such control, and callers use the result
// directly.
template <class T> T* child(QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

// Centre of control in window coordinates, taken from its geometry, so it is computed the same way
// for a hidden control.
QPoint centreIn(QWidget* window, QWidget* control)
{
    return control->mapTo(window, control->rect().center());
}

qint64 saturated(qint64 value)
{
    return std::min(value, kCounterMax);
}

} // namespace

// Environment values replace the defaults only when they parse: any unsigned seed, 0 included, but
// only a positive event count. So QUIZZLE_STORM_EVENTS=-5, or an unset variable, keeps
// defaultEvents.
EventStorm::Options EventStorm::Options::fromEnvironment(quint64 defaultSeed, qint64 defaultEvents)
{
    Options o;
    o.seed = defaultSeed;
    o.events = defaultEvents;
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("QUIZZLE_STORM_SEED").toULongLong(&ok);
    if (ok)
        o.seed = seed;
    const qint64 events = qEnvironmentVariable("QUIZZLE_STORM_EVENTS").toLongLong(&ok);
    if (ok && events > 0)
        o.events = events;
    return o;
}

QString EventStorm::Stats::summary() const
{
    return QStringLiteral("%1 events: %2 keys, %3 clicks, %4 pointer moves, %5 clock ticks, "
                          "%6 windows opened, %7 message boxes; %8 problems, %9 right, %10 "
                          "wrong, %11 assisted; %12 setups saved, %13 sheet pages, %14 password "
                          "changes, %15 restarts")
        .arg(events)
        .arg(keys)
        .arg(clicks)
        .arg(moves)
        .arg(ticks)
        .arg(windows)
        .arg(messageBoxes)
        .arg(problems)
        .arg(right)
        .arg(wrong)
        .arg(assisted)
        .arg(setupSaves)
        .arg(sheetJobs)
        .arg(passwordChanges)
        .arg(restarts);
}

// The random source is seeded once from the options, so the same seed draws the same sequence of
// choices.
EventStorm::EventStorm(Options options) : m_options(options), m_rng(options.seed) {}

EventStorm::~EventStorm() = default;

// Each entry is prefixed with the event count at the time. Past kHistory entries the oldest is
// dropped, so the report shows the last 40.
void EventStorm::note(const QString& action)
{
    m_history.push_back(QString::number(m_stats.events) + QLatin1Char(' ') + action);
    if (m_history.size() > kHistory)
        m_history.pop_front();
}

// Only the first failure is kept; later calls return at once. The report thus names the check that
// broke first, together with the steps that led to it.
void EventStorm::fail(const QString& what)
{
    if (failed())
        return;
    QString text = QStringLiteral("%1\nseed %2 (QUIZZLE_STORM_SEED=%2 replays it), event %3 of "
                                  "%4, main step %5\nlast steps:\n")
                       .arg(what)
                       .arg(m_options.seed)
                       .arg(m_stats.events)
                       .arg(m_options.events)
                       .arg(m_step);
    for (const QString& step : m_history)
        text += QStringLiteral("  ") + step + QLatin1Char('\n');
    m_failure = text;
}

QString EventStorm::run()
{
    // A fresh platform for the run, seeded like the storm; its message hook passes every shown box
    // to onMessage.
    m_tp = std::make_unique<TestPlatform>(m_options.seed);
    m_tp->messages.onShow = [this](const ScriptedMessageBoxes::Shown& box) { onMessage(box); };
    // The default save-as answer; the report and sheet branches later overwrite it with their own
    // choice.
    m_tp->messages.fileNameAnswer = m_tp->m_dir.filePath(QStringLiteral("saved.pdf"));
    // The sheet number the store should hold before any sheet is printed; checkStore compares the
    // stored value with it.
    m_lastSheetNo = kSheetNo.defaultValue;
    startRun();
    checkMain();
    // Stops at the first failure or once the counted events reach the target. One step can count
    // several events, so the last step may overshoot the target.
    while (!failed() && m_stats.events < m_options.events) {
        ++m_step;
        mainStep();
        if (failed())
            break;
        checkMain();
        // Every 64 steps the recorded documents are checked and then cleared. The checked index
        // goes back to 0 to match the emptied list.
        if (m_step % 64 == 0) {
            // What the scripted services keep would otherwise grow with the run.
            checkDocuments();
            m_tp->printers.documents.clear();
            m_documentsChecked = 0;
            m_tp->messages.shown.clear();
        }
    }
    checkDocuments();
    // The main window goes first; pending events are then delivered while the platform still
    // exists.
    m_main.reset();
    QApplication::processEvents();
    // Empty unless fail ran.
    return m_failure;
}

void EventStorm::startRun()
{
    // Each run, each restart included, builds a new main window, so the counters tied to a
    // window's log and session are reset with it.
    m_main = std::make_unique<MainDriver>(*m_tp);
    if (!m_main->exposed)
        fail(QStringLiteral("the main window was not shown"));
    clock()->setInterval(kNoRealTicks);
    m_scanned = 0;
    m_sessionRight = m_sessionWrong = m_sessionAssisted = 0;
    m_sessionBegun = 0;
    m_lastProbCount = 0;
}

// Performs one weighted random action on the main window, then checks what a single step may
// change: no attempt logged before any problem, no stopped clock after a paused session, and no
// modal window left open.
void EventStorm::mainStep()
{
    struct Choice
    {
        int weight;
        std::function<void()> act;
    };
    // The weights sum to 99, so pick falls in 0..98. For example, pick 60 passes typing (48) and
    // other keys (8), leaving 4, which falls in the right-answer weight of 10.
    const std::array<Choice, 10> choices{{
        {48, [this] { typeKey(); }},
        {8, [this] { otherKey(); }},
        {10,
         [this] { // a pupil who knows the answer, once there is a problem to answer
             // With no operation there is no problem to answer, so the step types a random key
             // instead.
             if (!window()->session().operation()) {
                 typeKey();
                 return;
             }
             const QString keys = QString::number(m_main->answer()) + u'\r';
             note(QStringLiteral("types the right answer ") + keys.chopped(1));
             m_main->type(keys);
             // Each character counts as one event, the closing carriage return included: "42\r"
             // adds 3.
             m_stats.events += keys.size();
             m_stats.keys += keys.size();
         }},
        {5,
         [this] {
             note(QStringLiteral("F2"));
             QTest::keyClick(window(), Qt::Key_F2);
             ++m_stats.keys;
             count();
         }},
        {10, [this] { moveOver(); }},
        {9, [this] { clickAt(kMainControls.at(below(kMainControls.size()))); }},
        {2, [this] { clickAnywhere(); }},
        {5, [this] { tick(); }},
        {1,
         [this] {
             // Setting the time of day moves the random source's reseeds.
             m_tp->clock.set(below(86400) + below(1000) / 1000.0);
             note(QStringLiteral("time of day ") +
                  QString::number(m_tp->clock.secondsSinceMidnight()));
         }},
        {1,
         [this] {
             // A restart needs weight 1 of 99 and then a 5 % chance, about once in 1980 steps.
             if (chance(0.05))
                 restart();
         }},
    }};
    int total = 0;
    for (const Choice& c : choices)
        total += c.weight;
    int pick = below(total);

    // Whether the action buttons show before the step; checkMain requires them to show only while
    // no session clock runs.
    const bool actionsShown = m_main->get<QWidget>(QStringLiteral("imgAction_0"))->isVisible();
    // A restart starts a new window with an empty log and a stopped clock.
    const qint64 restarts = m_stats.restarts;
    // Snapshots taken before the action and compared afterwards. The clock's state is kept in a
    // member because actOn also reads it for the About window.
    const int logCount = shared().log.size();
    m_clockRanBefore = clock()->isActive();
    // While this is set, pump keeps re-arming itself even with no modal window yet, so a window
    // the action opens is driven as soon as it appears.
    m_inMainAction = true;
    // Armed before the action: a modal window the action opens runs its own event loop, which
    // delivers the zero-time timer and lets pump act inside that loop.
    armPump();
    for (const Choice& c : choices) {
        if (pick < c.weight) {
            c.act();
            break;
        }
        pick -= c.weight;
    }
    m_inMainAction = false;
    if (failed() || !m_main)
        return;
    const bool actionsStillShown = m_main->get<QWidget>(QStringLiteral("imgAction_0"))->isVisible();
    // The action buttons hiding during the step means a session began; checkLog counts each such
    // start as one problem.
    if (actionsShown && !actionsStillShown)
        ++m_sessionBegun;
    // Across a restart the snapshots belong to the old window, so these checks apply only when no
    // restart happened.
    if (m_stats.restarts == restarts) {
        // Before the first problem of a session there is nothing to judge or solve.
        if (actionsShown && shared().log.size() != logCount)
            fail(QStringLiteral("an attempt was logged with no problem on show"));
        // A window that paused the session gives the clock back.
        if (m_clockRanBefore && !actionsStillShown && !clock()->isActive())
            fail(QStringLiteral("the session clock stands after the step"));
    }
    // Every window the step opened must be closed again by the time the step returns.
    if (QApplication::activeModalWidget())
        fail(QStringLiteral("a window is still open after the step: ") +
             QApplication::activeModalWidget()->objectName());
}

// Sends one random key, usually to the main window but one time in five to a random child widget,
// whichever control that is.
void EventStorm::typeKey()
{
    QWidget* target = window();
    // Keys reach the window whichever of its controls has the focus.
    if (chance(0.2)) {
        const QList<QWidget*> children = window()->findChildren<QWidget*>();
        target = children.at(below(children.size()));
    }
    const int kind = below(100);
    ++m_stats.keys;
    count();
    // below(100) splits the keys: 0 to 61 a digit (62 %), 62 to 79 Backspace (18 %), 80 to 99
    // Enter (20 %).
    if (kind < 62) {
        const int digit = below(10);
        // Three digits in ten carry the keypad modifier, as from the number pad.
        const Qt::KeyboardModifiers mods = chance(0.3) ? Qt::KeypadModifier : Qt::NoModifier;
        note(QStringLiteral("digit %1%2 to %3")
                 .arg(digit)
                 .arg(mods ? QStringLiteral(" (keypad)") : QString())
                 .arg(target->objectName()));
        QTest::keyClick(target, Qt::Key(Qt::Key_0 + digit), mods);
    } else if (kind < 80) {
        note(QStringLiteral("Backspace"));
        QTest::keyClick(target, Qt::Key_Backspace);
    } else {
        const bool keypad = chance(0.3);
        note(keypad ? QStringLiteral("keypad Enter") : QStringLiteral("Enter"));
        QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
    }
}

// Sends a key the answer does not take, or one delivered in an odd way. The options are a lone
// release, a lone press, an auto-repeated press, or a full click sometimes held with Shift+Ctrl.
void EventStorm::otherKey()
{
    struct Key
    {
        int key;
        char text;
    };
    static const Key kKeys[] = {
        {Qt::Key_A, 'a'},     {Qt::Key_Z, 'z'},     {Qt::Key_Minus, '-'}, {Qt::Key_Period, '.'},
        {Qt::Key_Space, ' '}, {Qt::Key_Plus, '+'},  {Qt::Key_Tab, 0},     {Qt::Key_Left, 0},
        {Qt::Key_Right, 0},   {Qt::Key_Up, 0},      {Qt::Key_Delete, 0},  {Qt::Key_Home, 0},
        {Qt::Key_F1, 0},      {Qt::Key_F3, 0},      {Qt::Key_F5, 0},      {Qt::Key_F12, 0},
        {Qt::Key_Shift, 0},   {Qt::Key_Control, 0}, {Qt::Key_Alt, 0},     {Qt::Key_Comma, ','},
        {Qt::Key_0, '0'},     {Qt::Key_F2, 0},      {Qt::Key_F4, 0},      {Qt::Key_Escape, 0},
    };
    // std::size gives 24 entries, and each is equally likely.
    const Key k = kKeys[below(std::size(kKeys))];
    const QString text = k.text ? QString(QLatin1Char(k.text)) : QString();
    ++m_stats.keys;
    count();
    // how from 0 to 3 sends a lone release (40 %), 4 a lone press, 5 an auto-repeated press, and 6
    // to 9 a full click.
    const int how = below(10);
    // Esc always goes as a lone release, since a full Esc closes the program and closing is the
    // restart step's job.
    if (k.key == Qt::Key_Escape || how < 4) {
        // A release whose press went elsewhere (to a window that has closed since) must
        // not act: Esc would end the program, F4 open About, F2 solve.
        note(QStringLiteral("lone release of ") + describeKey(k.key, text));
        QKeyEvent release(QEvent::KeyRelease, k.key, Qt::NoModifier, text);
        QApplication::sendEvent(window(), &release);
        if (!window()->isVisible())
            fail(QStringLiteral("a key released without its press closed the main window"));
        return;
    }
    if (how < 5) {
        note(QStringLiteral("lone press of ") + describeKey(k.key, text));
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, text);
        QApplication::sendEvent(window(), &press);
        return;
    }
    if (how < 6) {
        note(QStringLiteral("auto-repeated ") + describeKey(k.key, text));
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, text, true);
        QApplication::sendEvent(window(), &press);
        return;
    }
    // One full click in five carries Shift and Ctrl together.
    const Qt::KeyboardModifiers mods =
        chance(0.2) ? Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
                    : Qt::NoModifier;
    note(describeKey(k.key, text) + (mods ? QStringLiteral(" with Shift+Ctrl") : QString()));
    // Keys with a character are clicked by that character, the others by their key code.
    if (k.text)
        QTest::keyClick(window(), k.text, mods);
    else
        QTest::keyClick(window(), Qt::Key(k.key), mods);
}

// Clicks by position at the centre of a main-window control, so the click goes to whatever covers
// that point. Afterwards it checks that the teacher control opens the practice-sheet window
// exactly when the password rules allow.
void EventStorm::clickAt(const QString& control)
{
    QWidget* widget = m_main->get<QWidget>(control);
    const QPoint at = centreIn(window(), widget);
    ++m_stats.clicks;
    count();
    note(QStringLiteral("click at %1 (%2)")
             .arg(control,
                  widget->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")));
    const bool teacher =
        control == QStringLiteral("imgTeacher") || control == QStringLiteral("lblTeacher");
    bool noPass = false, accepted = false;
    // Read before the click, because the click may change both. The two flags are cleared so that
    // only windows this click opens can set them.
    if (teacher) {
        noPass = readInt16Setting(*m_tp->settings, kNoPass) != 0;
        accepted = passwordAcceptedThisRun(shared(), *m_tp->settings);
        m_teacherSeen = false;
        m_pwordOkAccepted = false;
    }
    const bool isNew = control == QStringLiteral("imgNew");
    // This branch returns before the session reset and the teacher check, since a button other
    // than the left must change neither.
    if (chance(0.05)) {
        // Only the left button acts; the others must leave everything as it was, but for
        // the face's menu that the right button opens, which Esc closes unused.
        QTest::mouseClick(window(), chance(0.5) ? Qt::RightButton : Qt::MiddleButton,
                          Qt::NoModifier, at);
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    // One left click in twenty is a double click.
    if (chance(0.05))
        QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
    // A click on New starts the session counts afresh. Entries logged before it were already
    // scanned by checkLog, so only later ones count toward the new session.
    if (isNew) {
        m_sessionRight = m_sessionWrong = m_sessionAssisted = 0;
        m_sessionBegun = 0;
    }
    if (teacher && !failed()) {
        // The window must have opened exactly when NoPass is set, the password was accepted
        // earlier in this run, or OK was accepted in a password window this click opened.
        const bool expected = noPass || accepted || m_pwordOkAccepted;
        if (expected != m_teacherSeen)
            fail(QStringLiteral("the practice-sheet window %1 (NoPass %2, accepted before %3, "
                                "password given %4)")
                     .arg(m_teacherSeen ? QStringLiteral("opened") : QStringLiteral("did not open"))
                     .arg(noPass)
                     .arg(accepted)
                     .arg(m_pwordOkAccepted));
    }
}

// Left-clicks a random point of the main window, away from the X; when that point lies on New, the
// session counters are reset first.
void EventStorm::clickAnywhere()
{
    const QPoint at(below(window()->width()), below(window()->height()));
    const QRect exit = window()->findChild<QWidget*>(QStringLiteral("lblExit"))->geometry();
    // A 2-pixel margin around lblExit keeps stray clicks off its edge as well.
    if (exit.adjusted(-2, -2, 2, 2).contains(at))
        return; // the "X" is the restart step's
    ++m_stats.clicks;
    count();
    QWidget* under = window()->childAt(at);
    note(QStringLiteral("click at %1,%2 (%3)")
             .arg(at.x())
             .arg(at.y())
             .arg(under ? under->objectName() : QStringLiteral("face")));
    if (under && under->objectName() == QStringLiteral("imgNew")) {
        m_sessionRight = m_sessionWrong = m_sessionAssisted = 0;
        m_sessionBegun = 0;
    }
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
}

// Moves the pointer. Seven times in ten it lands within two pixels of a main control's centre
// (below(5) - 2 gives -2 to 2 on each axis); otherwise it goes to any point of the window.
void EventStorm::moveOver()
{
    ++m_stats.moves;
    count();
    QPoint at;
    if (chance(0.7)) {
        QWidget* widget = m_main->get<QWidget>(kMainControls.at(below(kMainControls.size())));
        at = centreIn(window(), widget) + QPoint(below(5) - 2, below(5) - 2);
        note(QStringLiteral("pointer over ") + widget->objectName());
    } else {
        at = QPoint(below(window()->width()), below(window()->height()));
        note(QStringLiteral("pointer at %1,%2").arg(at.x()).arg(at.y()));
    }
    QTest::mouseMove(window(), at);
}

// Nine times in ten one tick, otherwise 1 to 120. The stats add what passSeconds returns, not the
// number asked for.
void EventStorm::tick()
{
    const int ticks = chance(0.9) ? 1 : 1 + below(120);
    note(QStringLiteral("%1 clock ticks").arg(ticks));
    m_stats.ticks += m_main->passSeconds(ticks);
    count();
}

// Closes the main window by Esc or by its X, checks the store and the documents of the finished
// run, then starts a new run on the same platform.
void EventStorm::restart()
{
    ++m_stats.restarts;
    count();
    if (chance(0.5)) {
        note(QStringLiteral("Esc"));
        QTest::keyClick(window(), Qt::Key_Escape);
    } else {
        note(QStringLiteral("click on X"));
        QTest::mouseClick(window()->findChild<QWidget*>(QStringLiteral("lblExit")), Qt::LeftButton);
    }
    if (window()->isVisible()) {
        fail(QStringLiteral("the main window stayed open after Exit"));
        return;
    }
    // Checked before the old window is destroyed, so the last run's state is judged against its
    // own window.
    checkStore();
    checkDocuments();
    m_main.reset();
    // The next run of the program, for this user: the settings are all that carry over.
    // Now and then the question for the password comes back, as after a teacher reset
    // the switch, so that later runs go through the password window again.
    if (chance(0.5))
        m_tp->settings->write(QLatin1String(kNoPass.key), QStringLiteral("0"));
    startRun();
}

void EventStorm::armPump()
{
    // At most one pump timer is pending at a time.
    if (m_pumpPending)
        return;
    m_pumpPending = true;
    QTimer::singleShot(0, this, &EventStorm::pump);
}

// Runs from the zero-time timer and acts once on the active modal dialog. It keeps itself armed
// while a window is open or the main action is still under way.
void EventStorm::pump()
{
    m_pumpPending = false;
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // With no modal dialog, the chain continues only while a main action runs; otherwise it ends,
    // leaving no timer pending between steps.
    if (!window) {
        // The step that will open a window may not have got there yet.
        if (m_inMainAction)
            armPump();
        return;
    }
    // The next action is queued before this one, so that a window this action opens is
    // driven from inside its own event loop.
    armPump();
    if (failed()) {
        // After a failure, open windows are rejected one by one, so that every nested event loop
        // unwinds and run can return.
        window->reject();
        return;
    }
    // A window acts on one thing at a time: QTest's own event processing inside an
    // action must not start the next action on the same window.
    if (!window->isVisible() || m_acting.contains(window))
        return;
    // Marked while acting, so a nested pump skips this window; a window that is no longer visible
    // is skipped too.
    m_acting.append(window);
    actOn(window);
    m_acting.removeAll(window);
}

// Counts actions per dialog in a stormSteps property and fails a window acted on more than
// kStuckSteps times. It then checks the session clock for this kind of window and hands the window
// to the handler named by its object name.
void EventStorm::actOn(QDialog* window)
{
    const QString name = window->objectName();
    const int steps = window->property("stormSteps").toInt() + 1;
    window->setProperty("stormSteps", steps);
    // The first action on a dialog counts it as one window opened.
    if (steps == 1)
        ++m_stats.windows;
    if (steps > kStuckSteps) {
        fail(QStringLiteral("window %1 does not close").arg(name));
        window->reject();
        return;
    }
    // Windows in kClockStoppers must have stopped the session clock; the About window instead must
    // leave a clock that ran before the step still running.
    if (kClockStoppers.contains(name))
        checkClockStopped(name);
    else if (name == QStringLiteral("frmAbout") && m_clockRanBefore && !clock()->isActive())
        fail(QStringLiteral("the About window stopped the session clock"));
    if (failed())
        return;
    count();
    if (name == QStringLiteral("frmConfig"))
        actOnConfig(window, steps);
    else if (name == QStringLiteral("frmReport"))
        actOnReport(window, steps);
    else if (name == QStringLiteral("frmPword"))
        actOnPword(window, steps);
    else if (name == QStringLiteral("frmNewPword"))
        actOnNewPword(window, steps);
    else if (name == QStringLiteral("frmTeacher"))
        actOnTeacher(window, steps);
    else if (name == QStringLiteral("frmAbout"))
        actOnAbout(window, steps);
    else {
        fail(QStringLiteral("unexpected window ") + name);
        window->reject();
    }
}

void EventStorm::checkClockStopped(const QString& where)
{
    if (m_main && clock()->isActive())
        fail(QStringLiteral("the session clock runs while %1 is open").arg(where));
}

// After kLeaveAfter actions pick gains 40, which rules out typing and makes closing likelier.
// Before that, X takes 90 to 99 and Esc never comes; after it, X takes 30 of the 100 values and
// Esc 20.
void EventStorm::actOnConfig(QDialog* window, int steps)
{
    const int pick = below(100) + (steps > kLeaveAfter ? 40 : 0);
    const auto box = [window](int index) {
        return child<QLineEdit>(window, QString::fromUtf16(kRangeBoxes[index].name));
    };
    if (pick < 40) {
        QLineEdit* b = box(below(8));
        // kTyped holds 23 characters and its closing NUL, so sizeof is 24 and which runs 0 to 24.
        // Values 0 to 22 type a character, 23 (the NUL's slot) sends Backspace and 24 sends Enter.
        static const char kTyped[] = "0123456789012345678a- .";
        const int which = below(sizeof(kTyped) + 1);
        ++m_stats.keys;
        if (which == int(sizeof(kTyped)) - 1) {
            note(QStringLiteral("setup: Backspace in ") + b->objectName());
            QTest::keyClick(b, Qt::Key_Backspace);
        } else if (which >= int(sizeof(kTyped))) {
            note(QStringLiteral("setup: Enter in ") + b->objectName());
            QTest::keyClick(b, Qt::Key_Return);
        } else {
            note(QStringLiteral("setup: '%1' in %2")
                     .arg(QLatin1Char(kTyped[which]))
                     .arg(b->objectName()));
            QTest::keyClick(b, kTyped[which]);
        }
    } else if (pick < 52) {
        QLineEdit* b = box(below(8));
        // Half the time a number from 1 to 999, otherwise one of kPastes. selectAll followed by
        // insert replaces the whole text at once.
        const QString text =
            chance(0.5) ? QString::number(1 + below(999)) : kPastes.at(below(kPastes.size()));
        note(QStringLiteral("setup: paste '%1' over %2").arg(text, b->objectName()));
        b->selectAll();
        b->insert(text);
    } else if (pick < 57) {
        note(QStringLiteral("setup: praise box"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QCheckBox>(window, QStringLiteral("chkPraise")), Qt::LeftButton);
    } else if (pick < 62) {
        ++m_stats.moves;
        note(QStringLiteral("setup: pointer over Save"));
        QTest::mouseMove(child<QWidget>(window, QStringLiteral("imgSave")));
    } else if (pick < 65) {
        ++m_stats.moves;
        note(QStringLiteral("setup: pointer over the face"));
        QTest::mouseMove(window, QPoint(5, window->height() / 2));
    } else if (pick < 90) {
        // A copy of the state before Save, so a refused Save can be shown to have changed nothing.
        const RunState before = shared();
        auto* save = child<QAbstractButton>(window, QStringLiteral("imgSave2"));
        if (!save->isVisible())
            save = child<QAbstractButton>(window, QStringLiteral("imgSave"));
        note(QStringLiteral("setup: Save with ") + [&] {
            QStringList texts;
            for (int i = 0; i < 8; ++i)
                texts << box(i)->text();
            return texts.join(QLatin1Char('/'));
        }());
        ++m_stats.clicks;
        QTest::mouseClick(save, Qt::LeftButton);
        // The window still being open after Save means the values were refused.
        if (window->isVisible()) {
            // Refused: nothing may have changed.
            for (const RangeBox& r : kRangeBoxes) {
                if (boundOf(shared(), r) != boundOf(before, r))
                    fail(QStringLiteral("a refused Save changed ") + QString::fromUtf16(r.name));
            }
            if (shared().usePraise != before.usePraise)
                fail(QStringLiteral("a refused Save changed the praise switch"));
            return;
        }
        ++m_stats.setupSaves;
        // After an accepted Save, each bound must equal its box's text as toInt reads it, and the
        // praise switch must follow its check box as 1 or 0.
        for (const RangeBox& r : kRangeBoxes) {
            const QString text = box(int(&r - kRangeBoxes))->text();
            if (boundOf(shared(), r) != text.toInt())
                fail(QStringLiteral("after Save %1 holds %2, its box %3")
                         .arg(QString::fromUtf16(r.name))
                         .arg(boundOf(shared(), r))
                         .arg(text));
        }
        const int praise =
            child<QCheckBox>(window, QStringLiteral("chkPraise"))->isChecked() ? 1 : 0;
        if (shared().usePraise != praise)
            fail(QStringLiteral("after Save the praise switch does not follow its box"));
    } else if (pick < 120) {
        note(QStringLiteral("setup: X"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("lblExit")), Qt::LeftButton);
    } else {
        note(QStringLiteral("setup: Esc"));
        ++m_stats.keys;
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

void EventStorm::actOnReport(QDialog* window, int steps)
{
    // Here the extra 40 puts pick in 40 to 139, which rules out printing and pointer moves. X (60
    // to 109) and Esc (110 to 139) then take most of the range.
    const int pick = below(100) + (steps > kLeaveAfter ? 40 : 0);
    auto* text = child<QPlainTextEdit>(window, QStringLiteral("txtReport"));
    if (pick < 20) {
        // Each print draws a new printer set-up: a printer 8 times in 10, failing jobs 2 in 10,
        // and a file name 7 in 10, otherwise an empty answer.
        m_tp->printers.hasPrinter = chance(0.8);
        m_tp->printers.failJobs = chance(0.2);
        m_tp->messages.fileNameAnswer =
            chance(0.7) ? m_tp->m_dir.filePath(QStringLiteral("report")) : QString();
        note(QStringLiteral("report: print (printer %1, jobs %2)")
                 .arg(m_tp->printers.hasPrinter ? QStringLiteral("set up") : QStringLiteral("none"),
                      m_tp->printers.failJobs ? QStringLiteral("fail") : QStringLiteral("go")));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("imgPrint")), Qt::LeftButton);
        // Whatever the printer set-up, the report must stay open.
        if (!window->isVisible())
            fail(QStringLiteral("printing closed the report"));
    } else if (pick < 30) {
        ++m_stats.moves;
        note(QStringLiteral("report: pointer over Print"));
        QTest::mouseMove(child<QWidget>(window, QStringLiteral("imgPrint")));
    } else if (pick < 38) {
        ++m_stats.moves;
        note(QStringLiteral("report: pointer over the face"));
        QTest::mouseMove(window, QPoint(5, window->height() - 5));
    } else if (pick < 60) {
        static const int kKeys[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home,
                                    Qt::Key_A,        Qt::Key_Delete, Qt::Key_5};
        const int key = kKeys[below(std::size(kKeys))];
        const Qt::KeyboardModifiers mods = chance(0.4) ? Qt::ControlModifier : Qt::NoModifier;
        const QString before = text->toPlainText();
        note(QStringLiteral("report: key 0x%1 in the text").arg(key, 0, 16));
        ++m_stats.keys;
        QTest::keyClick(text, Qt::Key(key), mods);
        // Navigation keys, typing and Delete, with or without Ctrl, must leave the report's text
        // as it was.
        if (text->toPlainText() != before)
            fail(QStringLiteral("a key changed the report's text"));
    } else if (pick < 110) {
        note(QStringLiteral("report: X"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("lblExit")), Qt::LeftButton);
    } else {
        note(QStringLiteral("report: Esc"));
        ++m_stats.keys;
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

void EventStorm::actOnPword(QDialog* window, int steps)
{
    const int pick = below(100) + (steps > kLeaveAfter ? 40 : 0);
    auto* box = child<QLineEdit>(window, QStringLiteral("txtPword"));
    auto* option = child<QCheckBox>(window, QStringLiteral("chkNoPass"));
    // The box takes input only while it is enabled; OK below treats a disabled box as the password
    // accepted on screen.
    if (pick < 40 && box->isEnabled()) {
        // Pasted mostly: every keystroke is checked against the password's slow hash.
        static const QStringList kWrong{QStringLiteral("kite"), QStringLiteral("BLUE"), QString(),
                                        QStringLiteral("bluekite!"), QStringLiteral("redkite")};
        // Six times in ten the password the storm believes is current, otherwise a wrong one, the
        // empty text included.
        const QString typed = chance(0.6) ? m_password : kWrong.at(below(kWrong.size()));
        // Rarely typed key by key, and then only its first two characters.
        if (chance(0.15)) {
            note(QStringLiteral("password: types '%1'").arg(typed.left(2)));
            QTest::keyClicks(box, typed.left(2));
            m_stats.keys += typed.left(2).size();
        } else {
            note(QStringLiteral("password: pastes '%1'").arg(typed));
            box->selectAll();
            // Three pastes in ten go in upper case.
            box->insert(chance(0.3) ? typed.toUpper() : typed);
        }
    } else if (pick < 50 && option->isVisible()) {
        note(QStringLiteral("password: option"));
        ++m_stats.clicks;
        QTest::mouseClick(option, Qt::LeftButton);
    } else if (pick < 85) {
        note(QStringLiteral("password: OK"));
        ++m_stats.clicks;
        // Read before the click: OK must close the window exactly when the box was already
        // disabled.
        const bool acceptedOnScreen = !box->isEnabled();
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdOK")), Qt::LeftButton);
        if (acceptedOnScreen != !window->isVisible())
            fail(QStringLiteral("OK %1 the password window with the password %2")
                     .arg(window->isVisible() ? QStringLiteral("kept") : QStringLiteral("closed"),
                          acceptedOnScreen ? QStringLiteral("accepted")
                                           : QStringLiteral("refused")));
        // Lets clickAt know that this teacher click got past the password window.
        if (!window->isVisible())
            m_pwordOkAccepted = true;
    } else if (pick < 115) {
        note(QStringLiteral("password: Cancel"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdCancel")), Qt::LeftButton);
    } else {
        note(QStringLiteral("password: Esc"));
        ++m_stats.keys;
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

void EventStorm::actOnNewPword(QDialog* window, int steps)
{
    const int pick = below(100) + (steps > kLeaveAfter ? 40 : 0);
    auto* oldBox = child<QLineEdit>(window, QStringLiteral("txtOldPword"));
    auto* newBox = child<QLineEdit>(window, QStringLiteral("txtNewPword"));
    auto* again = child<QLineEdit>(window, QStringLiteral("txtAgain"));
    static const QStringList kNew{QStringLiteral("redkite"), QStringLiteral("bluekite"),
                                  QStringLiteral("Owl7"), QString()};
    // The old-password box may be absent, hence the null check. The repeat box gets the same word
    // in upper case eight times in ten, otherwise any word from kNew.
    if (pick < 45) {
        note(QStringLiteral("new password: fills the boxes"));
        if (oldBox) {
            oldBox->selectAll();
            oldBox->insert(chance(0.8) ? m_password : QStringLiteral("nope"));
        }
        const QString typed = kNew.at(below(kNew.size()));
        newBox->selectAll();
        newBox->insert(typed);
        again->selectAll();
        again->insert(chance(0.8) ? typed.toUpper() : kNew.at(below(kNew.size())));
    } else if (pick < 80) {
        note(QStringLiteral("new password: OK"));
        ++m_stats.clicks;
        // Taken in lower case before the click, because the confirming message arrives during the
        // click and onMessage then adopts this text as the current password.
        m_newPasswordTyped = newBox->text().toLower();
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdOK")), Qt::LeftButton);
    } else if (pick < 115) {
        note(QStringLiteral("new password: Cancel"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdCancel")), Qt::LeftButton);
    } else {
        note(QStringLiteral("new password: Esc"));
        ++m_stats.keys;
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

// Marks the window as seen for clickAt, then clicks an operation, a print option or Print, moves
// the pointer, opens the password change, or closes.
void EventStorm::actOnTeacher(QDialog* window, int steps)
{
    m_teacherSeen = true;
    const int pick = below(100) + (steps > kLeaveAfter ? 40 : 0);
    if (pick < 15) {
        const QString name = QStringLiteral("imgOper_%1").arg(below(4));
        note(QStringLiteral("sheets: ") + name);
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton);
    } else if (pick < 30) {
        const QString name =
            (chance(0.5) ? QStringLiteral("lblPrint_%1") : QStringLiteral("imgChk_%1"))
                .arg(below(2));
        note(QStringLiteral("sheets: ") + name);
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton);
    } else if (pick < 38) {
        ++m_stats.moves;
        const bool overPrint = chance(0.5);
        note(overPrint ? QStringLiteral("sheets: pointer over Print")
                       : QStringLiteral("sheets: pointer over the face"));
        if (overPrint)
            QTest::mouseMove(child<QWidget>(window, QStringLiteral("imgPrint")));
        else
            QTest::mouseMove(window, QPoint(5, window->height() - 5));
    } else if (pick < 60) {
        // Printer set-up for this print: a printer 85 % of the time, failing jobs 15 %, and a file
        // name 80 %.
        m_tp->printers.hasPrinter = chance(0.85);
        m_tp->printers.failJobs = chance(0.15);
        m_tp->messages.fileNameAnswer =
            chance(0.8) ? m_tp->m_dir.filePath(QStringLiteral("sheet")) : QString();
        note(QStringLiteral("sheets: print (printer %1, jobs %2)")
                 .arg(m_tp->printers.hasPrinter ? QStringLiteral("set up") : QStringLiteral("none"),
                      m_tp->printers.failJobs ? QStringLiteral("fail") : QStringLiteral("go")));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("imgPrint")), Qt::LeftButton);
        // Checked right after the print, so each sheet number is judged before another print can
        // move it on.
        checkDocuments();
    } else if (pick < 64) {
        note(QStringLiteral("sheets: change password"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdChangePword")), Qt::LeftButton);
    } else if (pick < 115) {
        note(QStringLiteral("sheets: Close"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("lblExit")), Qt::LeftButton);
    } else {
        note(QStringLiteral("sheets: Esc"));
        ++m_stats.keys;
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

// steps is not used, so the odds are the same on every action: Close half the time, Esc a quarter,
// Enter 15 % and a digit 10 %.
void EventStorm::actOnAbout(QDialog* window, int steps)
{
    Q_UNUSED(steps);
    const int pick = below(100);
    if (pick < 50) {
        note(QStringLiteral("about: Close"));
        ++m_stats.clicks;
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdClose")), Qt::LeftButton);
    } else if (pick < 75) {
        note(QStringLiteral("about: Esc"));
        ++m_stats.keys;
        QTest::keyClick(window, Qt::Key_Escape);
    } else if (pick < 90) {
        note(QStringLiteral("about: Enter"));
        ++m_stats.keys;
        QTest::keyClick(window, Qt::Key_Return);
    } else {
        note(QStringLiteral("about: digit"));
        ++m_stats.keys;
        QTest::keyClick(window, '7');
    }
}

// Called for every message box shown: counts and records it, and checks the clock for the
// nothing-to-report box. It adopts the new password when its change is confirmed, and puts a
// random answer, Yes 65 % of the time, at the front of the scripted answers for a Yes/No box.
void EventStorm::onMessage(const ScriptedMessageBoxes::Shown& box)
{
    ++m_stats.messageBoxes;
    count();
    note(QStringLiteral("message: ") +
         box.text.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (box.text == kNothingToReport)
        checkClockStopped(QStringLiteral("the nothing-to-report message"));
    if (box.text == kPasswordChanged) {
        m_password = m_newPasswordTyped;
        ++m_stats.passwordChanges;
    }
    if (box.buttons == MessageBoxes::Buttons::YesNo)
        m_tp->messages.answers.prepend(chance(0.65) ? MessageBoxes::Answer::Yes
                                                    : MessageBoxes::Answer::No);
}

// Checks the main window after each step: it stays shown, the log and the counters agree, and the
// typed answer and the problem row are drawn in place. It also checks that a new problem fits its
// ranges, the store matches the settings in use, and the clock and score labels are right.
void EventStorm::checkMain()
{
    if (failed())
        return;
    // The main window closing outside a restart is a failure in itself.
    if (!window()->isVisible()) {
        fail(QStringLiteral("the main window closed"));
        return;
    }
    checkLog();
    checkAnswer();
    checkRow();
    checkNewProblem();
    checkStore();
    // Only a session runs the clock, and every session starts at 00:00.
    if (m_main->get<QWidget>(QStringLiteral("imgAction_0"))->isVisible() &&
        (clock()->isActive() || window()->session().elapsedSeconds() != 0))
        fail(QStringLiteral("the session clock %1 with %2 seconds before any session")
                 .arg(clock()->isActive() ? QStringLiteral("runs") : QStringLiteral("stands"))
                 .arg(window()->session().elapsedSeconds()));
    const QString time = m_main->get<QLabel>(QStringLiteral("lblTime"))->text();
    if (time != clockText(window()->session().elapsedSeconds()))
        fail(QStringLiteral("the clock shows %1 after %2 seconds")
                 .arg(time)
                 .arg(window()->session().elapsedSeconds()));
    const auto score =
        scoreText(window()->session().tallies().right, window()->session().tallies().wrong);
    const QString shown = m_main->get<QLabel>(QStringLiteral("lblScore"))->text();
    // When scoreText returns no value, the label must read "0 %".
    if (shown != score.value_or(QStringLiteral("0 %")))
        fail(QStringLiteral("the score shows %1 for %2 right and %3 wrong")
                 .arg(shown)
                 .arg(window()->session().tallies().right)
                 .arg(window()->session().tallies().wrong));
}

// Counts the log entries added since the last scan into session and run totals. The window's
// tallies, its three shown counts and the report figures must then agree with them.
void EventStorm::checkLog()
{
    const AttemptLog& log = shared().log;
    const int logCount = log.size();
    // log.at takes positions 1 to size, so the scan runs from one past the last scanned entry up
    // to the size.
    for (int i = m_scanned + 1; i <= logCount; ++i) {
        switch (log.at(i).outcome) {
        case Outcome::Assisted:
            ++m_sessionAssisted;
            ++m_stats.assisted;
            break;
        case Outcome::Correct:
            ++m_sessionRight;
            ++m_stats.right;
            break;
        case Outcome::Wrong:
            ++m_sessionWrong;
            ++m_stats.wrong;
            break;
        }
    }
    m_scanned = logCount;

    const auto expect = [this](const QString& what, qint64 value, qint64 wanted) {
        if (value != wanted)
            fail(QStringLiteral("%1 is %2, the session's log says %3")
                     .arg(what)
                     .arg(value)
                     .arg(wanted));
    };
    const auto caption = [this](const QString& name) {
        return m_main->get<QLabel>(name)->text().toLongLong();
    };
    expect(QStringLiteral("RightCount"), window()->session().tallies().right,
           saturated(m_sessionRight));
    // Assisted attempts count as wrong in the tally but are shown apart: 2 wrong and 1 assisted
    // give WrongCount 3, lblSolved_1 2 and lblSolved_2 1.
    expect(QStringLiteral("WrongCount"), window()->session().tallies().wrong,
           saturated(m_sessionWrong + m_sessionAssisted));
    expect(QStringLiteral("the right count on show"), caption(QStringLiteral("lblSolved_0")),
           saturated(m_sessionRight));
    expect(QStringLiteral("the wrong count on show"), caption(QStringLiteral("lblSolved_1")),
           saturated(m_sessionWrong));
    expect(QStringLiteral("the assisted count on show"), caption(QStringLiteral("lblSolved_2")),
           saturated(m_sessionAssisted));
    // The expected problem count adds one for each session start, right answer and assisted
    // answer, but none for a wrong one. A start, 3 right, 1 assisted and 2 wrong give 5.
    expect(QStringLiteral("ProbCount"), window()->session().tallies().problems,
           saturated(m_sessionBegun + m_sessionRight + m_sessionAssisted));
    expect(QStringLiteral("the problem number on show"), caption(QStringLiteral("lblTotDone")),
           window()->session().tallies().problems);
    // Each report figure is compared only once the matching session tally is non-zero.
    if (window()->session().tallies().right != 0)
        expect(QStringLiteral("RptRightCount"), shared().report.right,
               window()->session().tallies().right);
    if (window()->session().tallies().wrong != 0)
        expect(QStringLiteral("RptWrongCount"), shared().report.wrong,
               window()->session().tallies().wrong);
    if (window()->session().tallies().problems != 0)
        expect(QStringLiteral("RptProbCount"), shared().report.problems,
               window()->session().tallies().problems);
}

// DigitsTyped must lie within 0..kMaxAnswerDigits and equal the typed text's length. Each answer
// picture beyond the typed digits must then be hidden or empty; within them, picture i shows digit
// i at answerLeft plus i cell widths.
void EventStorm::checkAnswer()
{
    const int digits = window()->session().digitsTyped();
    const QString& typed = window()->session().typedAnswer();
    if (digits < 0 || digits > kMaxAnswerDigits || typed.size() != digits) {
        fail(QStringLiteral("DigitsTyped %1 with the answer '%2'").arg(digits).arg(typed));
        return;
    }
    for (int i = 0; i < kMaxAnswerDigits; ++i) {
        auto* cell = m_main->get<Picture>(QStringLiteral("ImgRes_%1").arg(i));
        // A cell counts as showing only when it is visible and holds a picture.
        const bool showing = cell->isVisible() && cell->hasPicture();
        if (i >= digits) {
            if (showing)
                fail(QStringLiteral("answer picture %1 shows with %2 digits typed")
                         .arg(i)
                         .arg(digits));
            continue;
        }
        if (!showing || cell->accessibleName() != typed.at(i) ||
            cell->x() != m_main->answerLeft() + i * px(kCellWidth))
            fail(QStringLiteral("answer picture %1 does not show digit %2 of '%3' in its place")
                     .arg(i)
                     .arg(i + 1)
                     .arg(typed));
    }
}

// Every visible cell of the problem row must lie inside the window. Once the equals sign shows,
// the operand pictures, the equals sign and the answer start must sit where layoutRow places them
// for the current left and right.
void EventStorm::checkRow()
{
    const QRect face = window()->rect();
    static const QStringList kCells{
        QStringLiteral("imgLnum_0"), QStringLiteral("imgLnum_1"), QStringLiteral("imgLnum_2"),
        QStringLiteral("imgRnum_0"), QStringLiteral("imgRnum_1"), QStringLiteral("imgRnum_2"),
        QStringLiteral("imgOper"),   QStringLiteral("imgEqual"),  QStringLiteral("ImgRes_0"),
        QStringLiteral("ImgRes_1"),  QStringLiteral("ImgRes_2"),  QStringLiteral("ImgRes_3")};
    for (const QString& name : kCells) {
        auto* cell = m_main->get<QWidget>(name);
        if (cell->isVisible() && !face.contains(cell->geometry())) {
            fail(QStringLiteral("%1 lies outside the window").arg(name));
            return;
        }
    }
    if (!m_main->get<QWidget>(QStringLiteral("imgEqual"))->isVisible())
        return;
    const RowLayout row = layoutRow(window()->session().left(), window()->session().right());
    const auto number = [&](const char* prefix, int value, const QList<int>& lefts) {
        const QList<int> pics = operandPictures(value);
        // A number uses as many of the three cells as operandPictures returns pictures; the
        // remaining cells must be hidden.
        for (int i = 0; i < 3; ++i) {
            auto* cell = m_main->get<Picture>(QLatin1String(prefix) + QString::number(i));
            const bool wanted = i < pics.size();
            if (cell->isVisible() != wanted ||
                (wanted && (cell->accessibleName() != ImageList::spokenName(pics.at(i)) ||
                            cell->x() != px(lefts.at(i))))) {
                fail(QStringLiteral("the row does not show %1 in %2 cells")
                         .arg(value)
                         .arg(QLatin1String(prefix)));
                return;
            }
        }
    };
    number("imgLnum_", window()->session().left(), row.leftX);
    number("imgRnum_", window()->session().right(), row.rightX);
    if (m_main->get<QWidget>(QStringLiteral("imgEqual"))->x() != px(row.equalsX) ||
        m_main->answerLeft() != px(row.answerX))
        fail(QStringLiteral("the equals sign or the answer is out of place"));
}

// Runs only when the problem count has changed to a non-zero value, and checks the new operands
// against the saved ranges of the current operation.
void EventStorm::checkNewProblem()
{
    const int probCount = window()->session().tallies().problems;
    const bool fresh = probCount != m_lastProbCount && probCount > 0;
    m_lastProbCount = probCount;
    if (!fresh)
        return;
    ++m_stats.problems;
    const int left = window()->session().left();
    const int right = window()->session().right();
    const RunState& m = shared();
    const auto within = [&](int low, int high) {
        return left >= low && left <= high && right >= low && right <= high;
    };
    bool fits = true;
    // With no operation, the addition check applies.
    switch (window()->session().operation().value_or(Operation::Addition)) {
    case Operation::Addition:
        fits = within(m.ranges[Operation::Addition].low, m.ranges[Operation::Addition].high);
        break;
    // Subtraction also needs left >= right, so no result is negative.
    case Operation::Subtraction:
        fits =
            within(m.ranges[Operation::Subtraction].low, m.ranges[Operation::Subtraction].high) &&
            left >= right;
        break;
    case Operation::Multiplication:
        fits = within(m.ranges[Operation::Multiplication].low,
                      m.ranges[Operation::Multiplication].high);
        break;
    case Operation::Division:
        // Division is checked differently: right is at least 1, and left is a multiple of right
        // between 0 and the larger of the division high bound and 32. With a high bound of 10,
        // left may reach 32.
        fits = right >= 1 && left % right == 0 &&
               left <= std::max<int>(m.ranges[Operation::Division].high, 32) && left >= 0;
        break;
    }
    if (!fits)
        fail(QStringLiteral("problem %1 %2 %3 is outside the range %4-%5/%6-%7/%8-%9/%10-%11")
                 .arg(left)
                 .arg(logSign(*window()->session().operation()))
                 .arg(right)
                 .arg(m.ranges[Operation::Addition].low)
                 .arg(m.ranges[Operation::Addition].high)
                 .arg(m.ranges[Operation::Subtraction].low)
                 .arg(m.ranges[Operation::Subtraction].high)
                 .arg(m.ranges[Operation::Multiplication].low)
                 .arg(m.ranges[Operation::Multiplication].high)
                 .arg(m.ranges[Operation::Division].low)
                 .arg(m.ranges[Operation::Division].high));
}

// Reloads the settings into a fresh RunState. Each bound and the praise switch must match the
// state in use, and the stored sheet number must equal the last practice sheet printed.
void EventStorm::checkStore()
{
    RunState stored;
    loadSettings(stored, *m_tp->settings);
    for (const RangeBox& r : kRangeBoxes) {
        if (boundOf(stored, r) != boundOf(shared(), r))
            fail(QStringLiteral("%1: the store says %2, the program uses %3")
                     .arg(QString::fromUtf16(r.name))
                     .arg(boundOf(stored, r))
                     .arg(boundOf(shared(), r)));
    }
    if (stored.usePraise != shared().usePraise)
        fail(QStringLiteral("the stored praise switch differs from the one in use"));
    // When unset in the store, the number reads as kSheetNo's default, which run also gives
    // m_lastSheetNo at the start.
    const QString sheetNo =
        m_tp->settings->read(QLatin1String(kSheetNo.key), QString::number(kSheetNo.defaultValue));
    if (sheetNo != QString::number(m_lastSheetNo))
        fail(QStringLiteral("the stored sheet number is %1, the last sheet printed %2")
                 .arg(sheetNo)
                 .arg(m_lastSheetNo));
}

// Checks only the documents added since the last call; jobs with other titles are passed over.
void EventStorm::checkDocuments()
{
    static const QRegularExpression kSheet(
        QStringLiteral("^Quizzle (Practice|Answer) Sheet No\\. (-?\\d+)$"));
    auto& documents = m_tp->printers.documents;
    for (; m_documentsChecked < documents.size(); ++m_documentsChecked) {
        const RecordedDocument& doc = documents[m_documentsChecked];
        const QRegularExpressionMatch match = kSheet.match(doc.title);
        if (!match.hasMatch())
            continue;
        const bool practice = match.captured(1) == QStringLiteral("Practice");
        const qint64 number = match.captured(2).toLongLong();
        // A practice sheet carries the last number plus one, and its answer sheet the number the
        // practice sheet just set. With 101 stored, the practice sheet must say 102 and, once it
        // has ended, its answer sheet 102 as well.
        const qint64 wanted = practice ? m_lastSheetNo + 1 : m_lastSheetNo;
        if (number != wanted) {
            fail(QStringLiteral("%1 carries number %2, expected %3")
                     .arg(doc.title)
                     .arg(number)
                     .arg(wanted));
            return;
        }
        // Only a job that ended moves the number on or counts as a printed sheet.
        if (practice && doc.ended)
            m_lastSheetNo = number;
        if (doc.ended)
            ++m_stats.sheetJobs;
        for (const PrintStep& s : doc.steps) {
            // Text placed in inches must start at or after 0 and end within the printable width;
            // the 1e-9 allows for floating-point rounding.
            if (s.kind != PrintStep::Text || s.unit != Printer::Unit::Inches)
                continue;
            const double width = RecordingPrinter::widthInches(s.text, s.fontSize);
            if (s.x1 < -1e-9 ||
                s.x1 + width > RecordingPrintService::kPrintableWidthInches + 1e-9) {
                fail(QStringLiteral("'%1' on %2 runs off the page").arg(s.text, doc.title));
                return;
            }
        }
    }
}

} // namespace quizzle::test
