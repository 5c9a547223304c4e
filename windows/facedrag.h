#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace quizzle {

// Lets a window without a title bar be moved by its face. A left-button drag that starts
// where no control takes the press (the background, a plain label) hands the move to the
// window manager or compositor, which is the only way under Wayland; where that is
// refused, as on an X server without a window manager, the window follows the pointer
// itself. A press and release within the platform's drag distance stay a click, and the
// other buttons are left alone.
class FaceDrag final : public QObject
{
    Q_OBJECT
public:
    // Watches the window's own mouse events; owned by the window.
    explicit FaceDrag(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { Idle, Pressed, MovedBySystem, Following };

    void press(const QMouseEvent& event);
    bool move(const QMouseEvent& event);

    QWidget* m_window;
    Stage m_stage = Stage::Idle;
    QPoint m_pressAt; // global position of the press
    QPoint m_windowAtPress;
};

} // namespace quizzle
