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
constexpr double kLetterPoints = kLetterPixels * 0.75; // at 96 dpi; layOutWord() sets pixels
constexpr double kLetterSpacing = 2.2;
constexpr double kTightSpacing = 0.5;
constexpr double kInkWidth = 1.6;
constexpr double kRimWidth = kInkWidth + 1.8;
constexpr double kLeft = 4;
constexpr double kBaseline = 21.5;
const QPointF kShadowOffset(0.7, 1.0);
const QColor kShadow(0, 0, 0, 46);

QPen roundPen(const QBrush& brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

Banner::Banner(QWidget* parent) : Picture(parent), m_font(designFont(kLetterPoints)) {}

void Banner::setBanner(const QString& word, const QString& picture)
{
    m_word = word;
    m_picture = picture;
    setAccessibleName(word);
    layOutWord();
    m_drawn = QImage();
    update();
}

QRectF Banner::paintedBounds() const
{
    const double rim = kRimWidth / 2;
    const QRectF letters = m_path.boundingRect().adjusted(-rim, -rim, rim, rim);
    return letters.united(letters.translated(kShadowOffset));
}

void Banner::resizeEvent(QResizeEvent* event)
{
    Picture::resizeEvent(event);
    layOutWord();
    m_drawn = QImage();
}

void Banner::layOutWord()
{
    const double room = width() - 2 * kLeft;
    const auto setIn = [this](int pixels, double spacing) {
        m_font.setPixelSize(pixels);
        m_font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        m_path = QPainterPath();
        m_path.addText(kLeft, kBaseline, m_font, m_word);
    };
    setIn(kLetterPixels, kLetterSpacing);
    if (paintedBounds().right() <= width() - 1 || room <= 0)
        return;
    for (int pixels = kLetterPixels; pixels >= kSmallestLetterPixels; --pixels) {
        setIn(pixels, kTightSpacing);
        if (paintedBounds().right() <= width() - 1)
            return;
    }
}

QImage Banner::drawWord(qreal ratio) const
{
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
        painter.drawPath(m_path);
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
    painter.drawPath(m_path);
    painter.resetTransform();
    painter.drawImage(0, 0, inked(QStringLiteral("rim"), kRimWidth));
    painter.drawImage(0, 0, inked(QStringLiteral("ink"), kInkWidth));
    return word;
}

void Banner::paintEvent(QPaintEvent*)
{
    if (m_word.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    if (m_drawn.isNull() || m_drawn.devicePixelRatio() != ratio)
        m_drawn = drawWord(ratio);
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawn);
}

} // namespace quizzle
