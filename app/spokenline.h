#pragma once

#include <QWidget>

namespace quizzle {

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

} // namespace quizzle
