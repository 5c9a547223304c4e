#include "windows/widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quizzle {

namespace {
// A notification hangs straight below the application in the tree screen readers walk, not
// inside its window: a screen reader presents a notification with the dialog it sits in,
// and would read that dialog's every text again before each piece of news told there.
class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

// Screen readers should meet a picture as a graphic with the name of what it shows, and a
// spoken line as static text.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("quizzle::Picture"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("quizzle::SpokenLine"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("quizzle::Announcer"))
        return new AccessibleAnnouncer(widget);
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

// Buttons the keyboard reaches take the focus from it alone: a click leaves the focus
// where it was, so pointer users see no frame appear.
constexpr Qt::FocusPolicy kButtonFocus = Qt::TabFocus;
constexpr int kFocusPen = 2;
// The focus frame lies inside the edge, where the hover border and the practice-sheet
// window's selection frame are drawn, so that all three show at once.
constexpr int kFocusInset = 3;

// A dashed frame while the button has the focus: a shape, not only a colour, and unlike
// the solid hover border.
void paintFocusFrame(QPainter& painter, const QWidget& button)
{
    if (!button.hasFocus())
        return;
    painter.setPen(QPen(button.palette().color(QPalette::Highlight), kFocusPen, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const qreal edge = kFocusInset + kFocusPen / 2.0;
    painter.drawRect(QRectF(button.rect()).adjusted(edge, edge, -edge, -edge));
}

// Enter presses the focused button, as Space does; a held Enter presses it once. True
// when the key was Enter.
bool pressOnEnter(QAbstractButton& button, QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    event.accept();
    if (!event.isAutoRepeat())
        button.click();
    return true;
}
} // namespace

Picture::Picture(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory();
}

void Picture::setPicture(const QIcon& icon, const QString& accessibleName)
{
    m_icon = icon;
    setAccessibleName(accessibleName);
    update();
}

void Picture::clearPicture()
{
    if (m_icon.isNull())
        return;
    m_icon = QIcon();
    setAccessibleName(QString());
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_icon.isNull())
        return;
    QPainter painter(this);
    m_icon.paint(&painter, rect(), Qt::AlignCenter);
}

SpokenLine::SpokenLine(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void SpokenLine::setSpokenText(const QString& text)
{
    if (accessibleName() != text)
        setAccessibleName(text);
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(kButtonFocus);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text)
{
    // Shown anew even for the same text: each showing is news to the screen reader.
    hide();
    setAccessibleName(text);
    show();
}

void PictureButton::setBorderStyle(int style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    update();
}

QSize PictureButton::sizeHint() const
{
    return iconSize();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    icon().paint(&painter, isDown() ? inner.translated(1, 1) : inner, Qt::AlignCenter);
    if (m_borderStyle == 1) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    paintFocusFrame(painter, *this);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT hovered();
    QAbstractButton::mouseMoveEvent(event);
    // A move over a button is the button's own: it must not reach the window's face,
    // whose handler would take the highlight away again at once.
    event->accept();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

TextButton::TextButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setFocusPolicy(kButtonFocus);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TextButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize TextButton::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text());
}

void TextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!text().isEmpty()) {
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(rect(), int(m_alignment) | Qt::TextWordWrap, text());
    }
    paintFocusFrame(painter, *this);
}

void TextButton::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT hovered();
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
}

void TextButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void setPointSizeIfChanged(QWidget* widget, double points)
{
    if (widget->font().pointSizeF() == points)
        return;
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

} // namespace quizzle
