#pragma once

#include "core/runstate.h"
#include "support/control.h"
#include "support/testplatform.h"
#include "windows/mainwindow.h"
#include "windows/widgets.h"

#include <QLabel>
#include <QList>
#include <QPair>
#include <QPoint>

#include <functional>
#include <memory>

class QTimer;

namespace quizzle {
class PictureButton;
}

namespace quizzle::test {

class ModalScript;

// The real main window over a test platform, shown and exposed, driven as a pupil drives
// it: by object names, keys and the pointer. Pointer events go through the window system,
// so a click lands on whatever control is on top at that spot. Time passes only through
// passSeconds(); nothing waits on the wall clock.
class MainDriver
{
private:
    // First, so that tp can refer to it.
    std::unique_ptr<TestPlatform> m_ownPlatform;

public:
    // Over a platform of its own; the settings are written before the window loads them.
    explicit MainDriver(const QList<QPair<QString, QString>>& settings = {});
    // Over the given platform, e.g. one that outlives this run of the program, and over
    // the given store in place of the platform's own.
    explicit MainDriver(TestPlatform& platform, SettingsStore* store = nullptr);
    ~MainDriver();
    MainDriver(const MainDriver&) = delete;
    MainDriver& operator=(const MainDriver&) = delete;

    // A point of the window's face that no control covers, inside the problem row's
    // frame right of the last answer cell.
    static QPoint facePoint();

    // The control of that name; a missing one ends the run, naming it.
    template <class T = QWidget> T* get(const QString& name) const
    {
        return control<T>(window.get(), name);
    }
    QString text(const QString& name) const { return get<QLabel>(name)->text(); }
    Border border(const QString& name) const;
    // Where the answer starts, in pixels: the left edge of its spoken line.
    int answerLeft() const { return get(QStringLiteral("answerLine"))->x(); }
    QTimer* clock() const;

    // Keys as a pupil types them; '\b' is Backspace and '\r' Enter.
    void type(const QString& keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              QWidget* target = nullptr);
    // Keys written as combinations, keypad keys with their KeypadModifier.
    void press(const QList<int>& keys);
    void click(const QString& name);
    void hover(const QString& name);
    void hoverFace();

    // The answer to the problem on show; there must be one.
    int answer() const;
    void answerRight();
    void answerWrong();

    // Seconds passing on the wall: the session's timer gives a tick for each while it
    // runs. Returns the ticks given.
    int passSeconds(int seconds);

    // Clicks the control of that name and acts on the modal windows it opens in turn;
    // what went wrong with the script (a window missing or unexpected) comes back.
    QStringList through(const QString& name, ModalScript& script);
    // The same for keys pressed, as press() gives them.
    QStringList throughKeys(const QList<int>& keys, ModalScript& script);

    // Makes the window the active one, as a desktop does when it opens: shortcuts are in
    // force, and a screen reader's bridge follows the focus. False if it never became so.
    bool activate();

    TestPlatform& tp;
    RunState shared;
    std::unique_ptr<MainWindow> window;
    bool exposed = false;

private:
    void start(SettingsStore* store);
    static QStringList outcome(ModalScript& script, const std::function<void()>& call);
};

} // namespace quizzle::test
