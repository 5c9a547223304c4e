#pragma once

#include <QFont>
#include <QString>

namespace quizzle {

// The windows ask for the fonts of the original design ("MS Sans Serif", "Courier New");
// this maps them onto metric-compatible fonts a Linux desktop has. Call once, after the
// application object exists and before the first window is built.
void installFontSubstitutes();

// The installed face with the metrics of a core font ("Courier", "Courier New", "Arial",
// "Times New Roman"), or family itself. Fontconfig resolves "Courier" to a PostScript
// clone whose ascent is a fifth taller, which would push printed texts into the rules
// laid out below them; the Liberation faces match the core fonts' metrics.
QString metricCompatibleFamily(const QString& family);

// The windows' design font, "MS Sans Serif", at a size in points.
QFont designFont(double points, bool bold = false);

} // namespace quizzle
