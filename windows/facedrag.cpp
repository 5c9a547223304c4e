/*
 * Moves a window by a left-button drag on its own surface, through an event filter on that window.
 * A press records the global pointer point and the window's position. Past the platform's drag
 * distance, the platform is asked to move the window; otherwise the window follows the pointer
 * itself. Stage runs from Idle through Pressed to MovedBySystem or Following, and back to Idle on
 * release.
 */
#include "windows/facedrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace quizzle {

FaceDrag::FaceDrag(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool FaceDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<const QMouseEvent&>(*event));
        // The press still reaches the window, so a click on the face keeps working.
        return false;
    case QEvent::MouseMove:
        return move(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease: {
        if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // A drag is over with its release; it is no click.
        const bool dragged = m_stage == Stage::Following || m_stage == Stage::MovedBySystem;
        m_stage = Stage::Idle;
        // Returning true swallows the release after a drag, so no click follows it.
        return dragged;
    }
    default:
        return false;
    }
}

void FaceDrag::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    m_stage = Stage::Pressed;
    m_pressAt = event.globalPosition().toPoint();
    m_windowAtPress = m_window->pos();
}

bool FaceDrag::move(const QMouseEvent& event)
{
    if (m_stage == Stage::Idle)
        return false;
    if (!(event.buttons() & Qt::LeftButton)) {
        // The release went elsewhere (to the window manager during its move, say).
        m_stage = Stage::Idle;
        return false;
    }
    const QPoint distance = event.globalPosition().toPoint() - m_pressAt;
    switch (m_stage) {
    case Stage::Pressed:
        // With a drag distance of 10, a move 6 right and 3 down (Manhattan length 9) stays a
        // press.
        if (distance.manhattanLength() < QApplication::startDragDistance())
            return false;
        // Where the platform refuses a system move, the window follows the pointer from this same
        // event on.
        if (QWindow* handle = m_window->windowHandle(); handle && handle->startSystemMove()) {
            m_stage = Stage::MovedBySystem;
            return true;
        }
        m_stage = Stage::Following;
        break;
    case Stage::MovedBySystem:
        return true;
    case Stage::Following:
    case Stage::Idle:
        break;
    }
    // The position is an offset from the press, not a sum over events: pressed at (100, 100) with
    // the window at (20, 30), a pointer at (140, 90) puts the window at (60, 20).
    m_window->move(m_windowAtPress + distance);
    return true;
}

} // namespace quizzle
