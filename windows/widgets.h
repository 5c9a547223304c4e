#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QWidget>

namespace quizzle {

// A picture control: shows one picture, or nothing once cleared. Screen readers get
// the name of what it shows ("7", "plus", "equals").
class Picture : public QWidget
{
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    void setPicture(const QIcon& icon, const QString& accessibleName);
    void clearPicture();
    bool hasPicture() const { return !m_icon.isNull(); }
    const QIcon& picture() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
};

// An element that only screen readers meet: it paints nothing and lets the mouse
// through to what lies below, and reads out as static text with the name it is given.
// The main window lays one over the problem row ("12 plus 7 equals") and one over
// the answer cells, since a row of separate digit pictures reads badly aloud.
class SpokenLine : public QWidget
{
    Q_OBJECT
public:
    explicit SpokenLine(QWidget* parent = nullptr);
    // Writes the name only when it changes, so a screen reader hears no repeats.
    void setSpokenText(const QString& text);
};

// Tells screen readers news as it happens, wherever the keyboard focus is: each
// announce() shows the element anew as a notification named with the text, and screen
// readers speak a notification the moment it shows. It paints nothing and takes neither
// the pointer nor the focus. A changed name or description of the focused control would
// not do: the platform bridge of the Qt version in use reports such a change without the
// new text, and the screen reader then says nothing.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);
    void announce(const QString& text);
};

// Whether a picture button shows a single-line border (while the pointer is over it).
enum class Border { None, Single };

// A picture that acts as a button: it paints its picture and, with a single border, a
// single-line border. Mouse moves over it emit hovered(). It takes the focus from the
// keyboard only (a click leaves the focus where it was), shows a dashed frame while it has
// it, and Enter or Space presses it.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    Border border() const { return m_border; }
    void setBorder(Border border);
    void setPicture(const QIcon& icon) { setIcon(icon); }
    QSize sizeHint() const override;

Q_SIGNALS:
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Border m_border = Border::None;
};

// A label that acts as a button (Setup, Report, Print Sheets, the "X" close mark, the
// About hot spot): painted as plain text, pressable by assistive tools. Like a picture
// button it takes the focus from the keyboard only, shows it, and answers Enter and Space.
class TextButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TextButton(const QString& text, QWidget* parent = nullptr);
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;

Q_SIGNALS:
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

} // namespace quizzle
