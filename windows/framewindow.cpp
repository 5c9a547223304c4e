/*
 * A frameless fixed-size dialog that paints its background picture and a one-pixel border, centres
 * itself on first show and carries the "X" text button. Hovering the button grows its font. Mouse
 * tracking delivers moves over the bare face, where faceMouseMove shrinks it again. Subclasses
 * extend faceMouseMove and exitClicked, and setTabChain puts the button last in the Tab order.
 */
#include "windows/framewindow.h"

#include "platform/fonts.h"
#include "windows/facedrag.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace quizzle {

namespace {
constexpr int kExitLeft = 7725;
constexpr int kExitTop = 150;
constexpr int kExitWidth = 330;
constexpr int kExitHeight = 330;
constexpr double kExitPlainPoints = 12;
constexpr double kExitHoverPoints = 14;
} // namespace

FrameWindow::FrameWindow(const QString& objectName, const QString& exitToolTip, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      m_background(pictures(QStringLiteral("background")))
{
    setObjectName(objectName);
    setFixedSize(pxSize(kFrameWidthTwips, kFrameHeightTwips));
    // Without tracking, moves arrive only while a button is held, and the grown X would stay at 14
    // points.
    setMouseTracking(true);
    // No title bar to hold: the face itself moves the window.
    new FaceDrag(this);

    m_exit = new TextButton(QStringLiteral("X"), this);
    m_exit->setObjectName(QStringLiteral("lblExit"));
    m_exit->setToolTip(exitToolTip);
    // Trimmed because the tool tip carries padding blanks.
    m_exit->setAccessibleName(exitToolTip.trimmed());
    // Its tool tip is its name; a screen reader hears the key that does the same instead.
    m_exit->setAccessibleDescription(
        QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText));
    m_exit->setFont(designFont(kExitPlainPoints, true));
    m_exit->setGeometry(pxRect(kExitLeft, kExitTop, kExitWidth, kExitHeight));
    connect(m_exit, &TextButton::hovered, this,
            [this] { setPointSizeIfChanged(m_exit, kExitHoverPoints); });
    connect(m_exit, &TextButton::clicked, this, [this] { exitClicked(); });
}

void FrameWindow::centreOnScreen()
{
    // screen() can be null before the window has a native handle, so the primary screen is used
    // instead.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void FrameWindow::faceMouseMove()
{
    setPointSizeIfChanged(m_exit, kExitPlainPoints);
}

void FrameWindow::exitClicked()
{
    close();
}

// For {a, b, c} the order is a then b, b then c, c then the X; an empty list sets no order.
void FrameWindow::setTabChain(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* next : controls) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    if (previous)
        setTabOrder(previous, m_exit);
}

void FrameWindow::mouseMoveEvent(QMouseEvent* event)
{
    faceMouseMove();
    QDialog::mouseMoveEvent(event);
}

void FrameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_background.isNull())
        m_background.paint(&painter, rect());
    // The thin single-line border of the frame.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // A 1-pixel pen outlines width + 1 pixels, so shrinking by one keeps the right and bottom
    // edges inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrameWindow::showEvent(QShowEvent* event)
{
    // Only the first show centres, so a window dragged elsewhere keeps its place when shown again.
    if (!m_centred) {
        centreOnScreen();
        m_centred = true;
    }
    QDialog::showEvent(event);
}

} // namespace quizzle
