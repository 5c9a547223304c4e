#include "windows/pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <utility>

namespace quizzle {

namespace {

// Above this many device pixels a picture is drawn straight from its SVG instead of from
// a pixmap: a window's background would otherwise hold three quarters of a megabyte for
// as long as the program runs, while drawing it clipped to what needs repainting costs
// a fraction of a millisecond.
constexpr qint64 kLargestKeptPixmap = 256 * 256;

bool isLarge(const QSize& size)
{
    return qint64(size.width()) * size.height() > kLargestKeptPixmap;
}

// An SVG picture that is parsed only when it is first drawn, and kept as a pixmap for
// each size it is drawn at. The stock SVG icon engine parses every file once more when
// the icon is made, so the pictures of windows and image lists that are not yet on show
// would all be parsed before the first paint.
class SvgPictureEngine final : public QIconEngine
{
public:
    explicit SvgPictureEngine(QByteArray svg) : m_svg(std::move(svg)) {}
    SvgPictureEngine(const SvgPictureEngine& other)
        : QIconEngine(other), m_svg(other.m_svg), m_defaultSize(other.m_defaultSize),
          m_valid(other.m_valid), m_pixmaps(other.m_pixmaps)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize size = (QSizeF(rect.size()) * ratio).toSize();
        if (mode == QIcon::Normal && isLarge(size)) {
            if (QSvgRenderer* svg = renderer())
                svg->render(painter, QRectF(rect));
            return;
        }
        QPixmap picture = pixmap(size, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_defaultSize.isEmpty())
            renderer();
        return m_defaultSize.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state);
        const Key key{size.width(), size.height(), mode};
        if (const auto it = m_pixmaps.constFind(key); it != m_pixmaps.cend())
            return *it;
        QPixmap picture = mode == QIcon::Normal ? render(size) : styled(size, mode);
        if (!isLarge(size))
            m_pixmaps.insert(key, picture);
        return picture;
    }

    QIconEngine* clone() const override { return new SvgPictureEngine(*this); }
    QString key() const override { return QStringLiteral("quizzle_svg"); }
    bool isNull() override { return m_svg.isEmpty(); }

private:
    struct Key
    {
        int width;
        int height;
        QIcon::Mode mode;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.width, key.height, int(key.mode));
        }
    };

    // The parsed picture, or null when the file is no SVG the renderer can draw.
    QSvgRenderer* renderer()
    {
        if (!m_renderer && m_valid) {
            m_renderer = std::make_unique<QSvgRenderer>(m_svg);
            m_valid = m_renderer->isValid();
            if (m_valid)
                m_defaultSize = m_renderer->defaultSize();
            else
                m_renderer.reset();
        }
        return m_renderer.get();
    }

    QPixmap render(const QSize& size)
    {
        QSvgRenderer* svg = renderer();
        const QSize scaled = m_defaultSize.scaled(size, Qt::KeepAspectRatio);
        if (!svg || scaled.isEmpty())
            return {};
        QImage image(scaled, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg->render(&painter);
        painter.end();
        // Once a small picture has its pixmap, the parsed document is not needed again
        // unless another size is asked for.
        if (!isLarge(size))
            m_renderer.reset();
        // The image keeps the paint engine it was drawn with, and that engine its path
        // and stroke buffers, for as long as the image lives; the copy kept has none.
        return QPixmap::fromImage(image.copy());
    }

    // Disabled and selected looks come from the style, as for any other icon.
    QPixmap styled(const QSize& size, QIcon::Mode mode)
    {
        const QPixmap normal = pixmap(size, QIcon::Normal, QIcon::Off);
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || normal.isNull())
            return normal;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    QByteArray m_svg;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QSize m_defaultSize;
    bool m_valid = true; // until a parse says otherwise
    QHash<Key, QPixmap> m_pixmaps;
};

} // namespace

const QIcon& pictures(const QString& name)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        const QResource file(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"));
        // Stored uncompressed, the bytes are read in place from the program's image.
        it = cache.insert(name, file.isValid() && file.size() > 0
                                    ? QIcon(new SvgPictureEngine(file.uncompressedData()))
                                    : QIcon());
    }
    return *it;
}

} // namespace quizzle
