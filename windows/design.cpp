/*
 * Creates labels in the design's face and adjusts the font size, weight, text colour and screen
 * position of existing widgets. Each setter copies the widget's font or palette, changes one
 * property and sets the copy back. The font setters return early when the value already matches.
 */
#include "windows/design.h"

#include "platform/fonts.h"

#include <QLabel>
#include <QScreen>

namespace quizzle {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const LabelLook& look)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setFont(designFont(look.points, look.bold));
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wrap);
    label->setGeometry(geometry);
    return label;
}

void setPointSizeIfChanged(QWidget* widget, double points)
{
    // The comparison is exact: a size that is already equal leaves the widget's font untouched.
    if (widget->font().pointSizeF() == points)
        return;
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    widget->setFont(font);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void centreOnScreen(QWidget* window, const QScreen* screen)
{
    if (!screen)
        return;
    // The frame geometry includes the window manager's decoration, so the whole window lands in
    // the middle, not only its client area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace quizzle
