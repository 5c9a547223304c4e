// How the program's pictures reach the screen: drawn as their SVG draws, whether from a
// kept pixmap (small pictures) or straight from the SVG (window backgrounds), at the
// aspect ratio of the artwork, loaded once per name.
#include "windows/pictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace quizzle;

namespace {

QImage blank(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

class TestPictureDrawing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawnAsTheSvgDraws_data();
    void drawnAsTheSvgDraws();
    void keepsTheArtworksProportions();
    void oneIconPerName();
    void disabledLooksDifferent();
};

void TestPictureDrawing::drawnAsTheSvgDraws_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("digit in its cell") << u"num07"_qs << QSize(41, 42);
    QTest::newRow("button") << u"btn_setup"_qs << QSize(34, 34);
    QTest::newRow("window icon") << u"quizzle"_qs << QSize(128, 128);
    QTest::newRow("window background") << u"background"_qs << QSize(548, 337);
    QTest::newRow("background at twice the size") << u"background"_qs << QSize(1096, 674);
}

void TestPictureDrawing::drawnAsTheSvgDraws()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // Away from the corner of a larger canvas, as a control sits on its window.
    const QRect place(QPoint(5, 7), size);
    const QSize canvas = size + QSize(12, 12);

    QImage reference = blank(canvas);
    {
        QSvgRenderer svg(u":/pictures/"_qs + name + u".svg"_qs);
        QVERIFY(svg.isValid());
        QPainter painter(&reference);
        svg.render(&painter, QRectF(place));
    }
    // Twice, so the second time comes from whatever was kept of the first.
    for (int pass = 0; pass < 2; ++pass) {
        QImage drawn = blank(canvas);
        {
            QPainter painter(&drawn);
            pictures(name).paint(&painter, place);
        }
        QVERIFY2(largestDifference(drawn, reference) <= 1, qPrintable(u"pass %1"_qs.arg(pass)));
    }
}

void TestPictureDrawing::keepsTheArtworksProportions()
{
    const QIcon& background = pictures(u"background"_qs); // 548 x 337
    QCOMPARE(background.actualSize(QSize(274, 274)), QSize(274, 168));
    QCOMPARE(background.pixmap(QSize(274, 274)).size(), QSize(274, 168));

    // Drawn into a square, it keeps its shape and stands in the middle.
    QImage square = blank(QSize(100, 100));
    {
        QPainter painter(&square);
        background.paint(&painter, square.rect(), Qt::AlignCenter);
    }
    QCOMPARE(qAlpha(square.pixel(50, 10)), 0);
    QCOMPARE(qAlpha(square.pixel(50, 50)), 255);
    QCOMPARE(qAlpha(square.pixel(50, 90)), 0);
}

void TestPictureDrawing::oneIconPerName()
{
    const QIcon& first = pictures(u"bar"_qs);
    const QIcon& again = pictures(u"bar"_qs);
    QCOMPARE(&again, &first);
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QVERIFY(pictures(u"no_such_picture"_qs).isNull());
    QVERIFY(pictures(QString()).isNull());
}

void TestPictureDrawing::disabledLooksDifferent()
{
    const QIcon& solve = pictures(u"btn_solve"_qs);
    const QImage normal = solve.pixmap(QSize(32, 32)).toImage();
    const QImage disabled = solve.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(largestDifference(disabled, normal) > 32);
}

QTEST_MAIN(TestPictureDrawing)
#include "test_picture_drawing.moc"
