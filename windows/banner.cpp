/*
 * Draws a translatable word as rounded lettering over a shadow, with the outline and ink taken
 * from the elements "rim" and "ink" of an SVG resource. The const wordPath lays the word out when
 * it is first needed, using the mutable font, path and flag, and shrinks it to fit the width.
 * drawWord paints the word into an image, which paintEvent keeps in m_drawn. setBanner and
 * resizeEvent call forgetLayout, which drops both the layout and the image, so the next paint lays
 * out and draws again.
 */
#include "windows/banner.h"

#include "platform/fonts.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace quizzle {

namespace {

// The lettering, in pixels: letters of the design face thickened by the ink's stroke, with
// round joins, so that they read as the rounded strokes of a marker.
constexpr int kLetterPixels = 24;
// 24 × 0.75 = 18 points, which is 24 pixels at 96 dpi; wordPath then sets the pixel size itself.
constexpr double kLetterPoints = kLetterPixels * 0.75; // at 96 dpi; layOutWord() sets pixels
constexpr double kLetterSpacing = 2.2;
constexpr double kTightSpacing = 0.5;
constexpr double kInkWidth = 1.6;
// The rim pen is 1.6 + 1.8 = 3.4 wide, so it reaches 1.7 past each letter's outline, 0.9 beyond
// the ink's stroke.
constexpr double kRimWidth = kInkWidth + 1.8;
constexpr double kLeft = 4;
constexpr double kBaseline = 21.5;
const QPointF kShadowOffset(0.7, 1.0);
const QColor kShadow(0, 0, 0, 46);

QPen roundPen(const QBrush& brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Where a word of that outline paints, its rim and shadow included.
QRectF paintedBoundsOf(const QPainterPath& path)
{
    // The pen straddles the outline, so half its width is added; letters that end at x = 100 paint
    // to 101.7, and their shadow to 102.4.
    const double rim = kRimWidth / 2;
    const QRectF letters = path.boundingRect().adjusted(-rim, -rim, rim, rim);
    return letters.united(letters.translated(kShadowOffset));
}

} // namespace

Banner::Banner(QWidget* parent) : Picture(parent), m_font(designFont(kLetterPoints)) {}

void Banner::setBanner(const QString& word, const QString& picture)
{
    m_word = word;
    m_picture = picture;
    setAccessibleName(word);
    forgetLayout();
    update();
}

void Banner::forgetLayout()
{
    m_laidOut = false;
    m_drawn = QImage();
}

QRectF Banner::paintedBounds() const
{
    return paintedBoundsOf(wordPath());
}

double Banner::letterSize() const
{
    // Called for its side effect, since laying out sets m_font's pixel size.
    wordPath();
    return m_font.pixelSize();
}

void Banner::resizeEvent(QResizeEvent* event)
{
    Picture::resizeEvent(event);
    forgetLayout();
}

const QPainterPath& Banner::wordPath() const
{
    if (m_laidOut)
        return m_path;
    m_laidOut = true;
    const double right = width() - 1;
    const auto setIn = [this](int pixels, double spacing) {
        m_font.setPixelSize(pixels);
        m_font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        m_path = QPainterPath();
        m_path.addText(kLeft, kBaseline, m_font, m_word);
        return paintedBoundsOf(m_path).right();
    };
    // Tries full size with normal spacing first, then tight spacing from 24 pixels down to 17,
    // then 16 even if the word still overflows.
    if (setIn(kLetterPixels, kLetterSpacing) <= right)
        return m_path;
    for (int pixels = kLetterPixels; pixels > kSmallestLetterPixels; --pixels) {
        if (setIn(pixels, kTightSpacing) <= right)
            return m_path;
    }
    setIn(kSmallestLetterPixels, kTightSpacing);
    return m_path;
}

QImage Banner::drawWord(qreal ratio) const
{
    // The image holds device pixels, and its ratio lets painters work in widget coordinates.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const auto blank = [&] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        return image;
    };
    const QResource file(QStringLiteral(":/pictures/") + m_picture + QStringLiteral(".svg"));
    QSvgRenderer svg(file.uncompressedData());
    // The letters, or their outline, in one ink: the shape is drawn first and the ink laid
    // on it, so the ink shows only where the shape is.
    const auto inked = [&](const QString& element, double penWidth) {
        QImage layer = blank();
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(roundPen(Qt::black, penWidth));
        painter.setBrush(Qt::black);
        painter.drawPath(wordPath());
        // SourceIn keeps the SVG element's colours only where the black shape has alpha; the
        // element is rendered over the whole widget rectangle.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        svg.render(&painter, element, QRectF(rect()));
        return layer;
    };

    QImage word = blank();
    QPainter painter(&word);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kShadowOffset);
    painter.setPen(roundPen(kShadow, kRimWidth));
    painter.setBrush(kShadow);
    painter.drawPath(wordPath());
    painter.resetTransform();
    // The wider rim goes under the ink, so it shows only as an outline around each letter.
    painter.drawImage(0, 0, inked(QStringLiteral("rim"), kRimWidth));
    painter.drawImage(0, 0, inked(QStringLiteral("ink"), kInkWidth));
    return word;
}

void Banner::paintEvent(QPaintEvent*)
{
    if (m_word.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    // Redrawn when the ratio changes, as when the window moves to a screen with another scale.
    if (m_drawn.isNull() || m_drawn.devicePixelRatio() != ratio)
        m_drawn = drawWord(ratio);
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawn);
}

} // namespace quizzle
