#include "windows/widgets.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace quizzle {

namespace {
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
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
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
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT hovered();
    QAbstractButton::mouseMoveEvent(event);
    // A move over a button is the button's own: it must not reach the window's face,
    // whose handler would take the highlight away again at once.
    event->accept();
}

TextButton::TextButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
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
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), int(m_alignment) | Qt::TextWordWrap, text());
}

void TextButton::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT hovered();
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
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
