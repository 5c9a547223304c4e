#pragma once

// The look every window shares: the design's type sizes, the label factory, coloured
// texts and centring on the screen. Geometry in twips comes from twips.h; the design's
// font face from platform/fonts.h.

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QScreen;
class QWidget;

namespace quizzle {

// Type sizes, in points.
inline constexpr double kTextPoints = 8.25;    // every text the windows do not size otherwise
inline constexpr double kHeadingPoints = 9.75; // window headings, the main window's captions
inline constexpr double kLargePoints = 12;     // the verdict, the score, the "X" label
inline constexpr double kHoverPoints = 14;     // the "X" label under the pointer
inline constexpr double kFigurePoints = 18;    // the clock and the problem number

// The colours of a verdict and of a warning.
inline const QColor kWrongColour{255, 0, 0};
inline const QColor kRightColour{0, 0, 255};

// How a label made by makeLabel looks.
struct LabelLook
{
    double points = kTextPoints;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Long texts break into lines.
    bool wrap = false;
};

// A label of the design's face, named for tests, the controls' list and assistive tools
// (an empty name leaves it unnamed), placed at geometry (in pixels).
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const LabelLook& look = {});

// Sets a widget's font point size, or its weight, only when it differs.
void setPointSizeIfChanged(QWidget* widget, double points);
void setBold(QWidget* widget, bool bold);

// Texts of the widget (labels, check boxes) in colour.
void setTextColour(QWidget* widget, const QColor& colour);

// Moves a top-level window into the middle of the screen's available area; nothing
// without a screen.
void centreOnScreen(QWidget* window, const QScreen* screen);

} // namespace quizzle
