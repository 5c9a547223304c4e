/*
 * Fits the design's fonts to what is installed. It registers substitutes for the design faces and
 * maps core font names to installed metric-compatible faces. designFont builds the design font
 * itself.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace quizzle {

void installFontSubstitutes()
{
    // When the family is missing, Qt tries the substitutes in list order.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
}

QString metricCompatibleFamily(const QString& family)
{
    // The installed families are read once, on the first call, so fonts added later are not seen.
    static const QStringList installed = QFontDatabase::families();
    static const QHash<QString, QString> faces{
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
    };
    // Lookup ignores case and blanks: " Arial " maps to Liberation Sans if it is installed, and
    // otherwise the family is returned unchanged.
    const QString face = faces.value(family.trimmed().toLower());
    return !face.isEmpty() && installed.contains(face) ? face : family;
}

QFont designFont(double points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace quizzle
