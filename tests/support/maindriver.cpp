// Mouse events go through the window system, so they reach the control under the pointer
// and travel (or not) to the window's face as real pointer moves do.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/maindriver.h"

#include "core/scoring.h"
#include "support/modalscript.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace quizzle::test {

// The settings are written before start(), so the window reads them when it is built and loads its
// state.
MainDriver::MainDriver(const QList<QPair<QString, QString>>& settings)
    : m_ownPlatform(std::make_unique<TestPlatform>()), tp(*m_ownPlatform)
{
    for (const auto& [key, value] : settings)
        tp.settings->write(key, value);
    start(nullptr);
}

// m_ownPlatform stays null here. A null store makes tp.platform() fall back to the platform's own
// settings.
MainDriver::MainDriver(TestPlatform& platform, SettingsStore* store) : tp(platform)
{
    start(store);
}

MainDriver::~MainDriver() = default;

void MainDriver::start(SettingsStore* store)
{
    // The window shares the driver's RunState. The store passed in, or the platform's own, is the
    // one it reads and writes.
    window = std::make_unique<MainWindow>(shared, tp.platform(store));
    window->show();
    // Kept rather than checked here, so a test can assert that the window was exposed before it
    // sends any events.
    exposed = QTest::qWaitForWindowExposed(window.get());
    // Qt drops a move to where the pointer already is; start every run elsewhere.
    hoverFace();
}

QPoint MainDriver::facePoint()
{
    return pxPoint(7950, 2300);
}

Border MainDriver::border(const QString& name) const
{
    return get<PictureButton>(name)->border();
}

QTimer* MainDriver::clock() const
{
    return get<QTimer>(QStringLiteral("tmrUpdate"));
}

// Each character becomes one key click. Characters other than '\b' and '\r' are sent as their
// Latin-1 code, and a null target sends keys to the window.
void MainDriver::type(const QString& keys, Qt::KeyboardModifiers modifiers, QWidget* target)
{
    QWidget* to = target ? target : window.get();
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(to, Qt::Key_Backspace, modifiers);
        else if (c == u'\r')
            QTest::keyClick(to, Qt::Key_Return, modifiers);
        else
            QTest::keyClick(to, c.toLatin1(), modifiers);
    }
}

// A combined value such as Qt::KeypadModifier | Qt::Key_5 is split into the key and its modifiers
// before the click.
void MainDriver::press(const QList<int>& keys)
{
    for (const int combined : keys) {
        const QKeyCombination key = QKeyCombination::fromCombined(combined);
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
    }
}

// QTest clicks the control's centre. Because mouse events go through the window system, a control
// lying on top there gets the click.
void MainDriver::click(const QString& name)
{
    QTest::mouseClick(get(name), Qt::LeftButton);
}

void MainDriver::hover(const QString& name)
{
    QTest::mouseMove(get(name));
}

void MainDriver::hoverFace()
{
    QTest::mouseMove(window.get(), facePoint());
}

// The answer is worked out from the session's operation and operands by the same scoring rule the
// program uses.
int MainDriver::answer() const
{
    const DrillSession& session = window->session();
    // Throws when no problem is on show rather than reading an empty operation.
    return correctAnswer(session.operation().value(), session.left(), session.right());
}

void MainDriver::answerRight()
{
    type(QString::number(answer()) + u'\r');
}

void MainDriver::answerWrong()
{
    // One more than the right answer always differs from it, so the entry is marked wrong.
    type(QString::number(answer() + 1) + u'\r');
}

// Timer events are sent straight to the timer, so no real time passes. The loop stops as soon as
// the timer stops, so if the timer stops after the third tick, passSeconds(5) returns 3.
int MainDriver::passSeconds(int seconds)
{
    QTimer* timer = clock();
    int ticks = 0;
    for (; ticks < seconds && timer->isActive(); ++ticks) {
        QTimerEvent tick(timer->timerId());
        QApplication::sendEvent(timer, &tick);
    }
    return ticks;
}

QStringList MainDriver::through(const QString& name, ModalScript& script)
{
    return outcome(script, [&] { click(name); });
}

QStringList MainDriver::throughKeys(const QList<int>& keys, ModalScript& script)
{
    return outcome(script, [&] { press(keys); });
}

// The notes are copied, so script.problems is left as it was. Steps still waiting after the call
// mean a window never opened.
QStringList MainDriver::outcome(ModalScript& script, const std::function<void()>& call)
{
    script.run(call);
    QStringList problems = script.problems;
    if (!script.finished())
        problems << QStringLiteral("a window the script waited for did not open");
    return problems;
}

bool MainDriver::activate()
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}

} // namespace quizzle::test
