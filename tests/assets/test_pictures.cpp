/*
 * Tests the program's SVG pictures as resources. It checks that each named picture loads, has the
 * expected view box and draws solid pixels. It also checks that each number picture is mainly red
 * or mainly green, and that the answer digits have the same outlines as the operand digits.
 * Pictures are rasterized at twice their view-box size, and colour is judged only over nearly
 * opaque pixels, through inkOf.
 */
#include "windows/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace quizzle;

namespace {

const QSize DigitCell(41, 42);

QString resourcePath(const QString& name)
{
    return u":/pictures/"_qs + name + u".svg"_qs;
}

QString numName(int index)
{
    // Two digits with a leading zero: 7 gives num07.
    return u"num%1"_qs.arg(index, 2, 10, QLatin1Char('0'));
}

QImage render(const QString& name)
{
    QSvgRenderer renderer(resourcePath(name));
    // Twice the view box in each direction gives more pixels to compare. Filling with transparent
    // first leaves unpainted areas at alpha 0, which inkOf skips.
    QImage image(renderer.viewBox().size() * 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Sums of the colour channels over the solidly painted pixels: anti-aliased rims and
// the soft drop shadow would only blur the comparison.
struct Ink
{
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    int pixels = 0;
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A threshold of 250 out of 255 separates solid ink from rims and shadow.
            if (c.alpha() < 250)
                continue;
            ink.red += c.red();
            ink.green += c.green();
            ink.blue += c.blue();
            ++ink.pixels;
        }
    }
    return ink;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyPictureLoads_data();
    void everyPictureLoads();
    void digitsAndSignsHaveTheirColour_data();
    void digitsAndSignsHaveTheirColour();
    void answerDigitsHaveTheOperandShapes();
};

void TestPictures::everyPictureLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // num01 to num25 all share the same digit cell size.
    for (int i = 1; i <= 25; ++i)
        QTest::newRow(qPrintable(numName(i))) << numName(i) << DigitCell;
    QTest::newRow("background") << u"background"_qs << QSize(548, 337);
    for (const char* banner : {"banner_add", "banner_subtract", "banner_multiply", "banner_divide"})
        QTest::newRow(banner) << QString::fromLatin1(banner) << QSize(176, 32);
    for (const char* button : {"btn_setup", "btn_report", "btn_teacher", "btn_solve", "btn_new",
                               "btn_print", "btn_save", "btn_save_hover"})
        QTest::newRow(button) << QString::fromLatin1(button) << QSize(32, 32);
    QTest::newRow("chk_checked") << u"chk_checked"_qs << QSize(16, 16);
    QTest::newRow("chk_unchecked") << u"chk_unchecked"_qs << QSize(16, 16);
    QTest::newRow("bar") << u"bar"_qs << QSize(115, 12);
    QTest::newRow("quizzle") << u"quizzle"_qs << QSize(128, 128);
}

void TestPictures::everyPictureLoads()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(!pictures(name).isNull());
    QSvgRenderer renderer(resourcePath(name));
    QVERIFY(renderer.isValid());
    // The view box is compared exactly, origin included: for example, num01 must be 0, 0, 41, 42.
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
    // A file the parser accepts can still draw nothing (a path it could not read).
    QVERIFY2(inkOf(render(name)).pixels > 0, "nothing solid is drawn");
}

void TestPictures::digitsAndSignsHaveTheirColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("red");
    for (int i = 1; i <= 25; ++i)
        QTest::newRow(qPrintable(numName(i))) << numName(i) << (i >= 11 && i <= 20);
}

void TestPictures::digitsAndSignsHaveTheirColour()
{
    QFETCH(QString, name);
    QFETCH(bool, red);
    const Ink ink = inkOf(render(name));
    QVERIFY(ink.pixels > 0);
    // The main channel's sum must exceed twice each of the other two. For a red picture, red 900,
    // green 400, blue 100 passes, while red 700, green 400 fails.
    const qint64 main = red ? ink.red : ink.green;
    const qint64 other = red ? ink.green : ink.red;
    QVERIFY2(main > 2 * other && main > 2 * ink.blue,
             qPrintable(u"r %1 g %2 b %3"_qs.arg(ink.red).arg(ink.green).arg(ink.blue)));
}

// The typed answer must read as the same digits as the problem, only in another colour.
void TestPictures::answerDigitsHaveTheOperandShapes()
{
    // Pairs each digit picture with the one ten higher: num01 with num11, up to num10 with num20.
    for (int digit = 1; digit <= 10; ++digit) {
        const QImage operand = render(numName(digit));
        const QImage answer = render(numName(digit + 10));
        QCOMPARE(answer.size(), operand.size());
        int differing = 0;
        for (int y = 0; y < operand.height(); ++y)
            for (int x = 0; x < operand.width(); ++x)
                differing += qAbs(qAlpha(operand.pixel(x, y)) - qAlpha(answer.pixel(x, y))) > 8;
        QVERIFY2(differing == 0, qPrintable(numName(digit)));
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
