/*
 * Checks the settings and number helpers of Module1: loading ranges and the praise flag from a
 * settings store, reading 16-bit integer settings, drawing random whole numbers between two
 * bounds, rounding halves to even, counters that stop at their top, and a file-backed store that
 * cannot be written. Most tests build a TestPlatform, whose settings store, random source and
 * clock are passed into the function under test, so each test starts from a store with nothing in
 * it.
 */
#include "app/module1.h"
#include "support/testplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quizzle;

class TestModule1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyStoreGivesDefaults();
    void unusableSettingFallsBack_data();
    void unusableSettingFallsBack();
    void boundsOutsideTheRowFallBackAndReversedRangesSwap();
    void randomBetweenStaysInBounds();
    void randomBetweenVariesWithinOneTick();
    void roundingHalvesGoToEven_data();
    void roundingHalvesGoToEven();
    void countersStopAtTheTop();
    void unwritableStoreSaysSoAndForgetsTheValue();
};

void TestModule1::emptyStoreGivesDefaults()
{
    test::TestPlatform tp;
    Module1 m;
    loadSettings(m, *tp.settings);
    // With nothing stored, every range keeps its low below its high, praise is on as 1, and there
    // is neither skill text nor a problem log.
    QCOMPARE(m.AddLow, 5);
    QCOMPARE(m.AddHigh, 25);
    QCOMPARE(m.MinusLow, 2);
    QCOMPARE(m.MinusHigh, 30);
    QCOMPARE(m.MultiLow, 3);
    QCOMPARE(m.MultiHigh, 12);
    QCOMPARE(m.DivLow, 2);
    QCOMPARE(m.DivHigh, 32);
    QCOMPARE(m.UsePraise, 1);
    QVERIFY(m.SkillText.isEmpty());
    QVERIFY(!m.ProblemLog.has_value());
}

void TestModule1::unusableSettingFallsBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    // Any text that is not a plain decimal integer inside the 16-bit range reads as the fallback
    // 1, while surrounding blanks, leading zeros and a minus sign are accepted.
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("text") << "yes" << 1;
    QTest::newRow("exponent") << "1e3" << 1;
    QTest::newRow("hex") << "0x10" << 1;
    QTest::newRow("fraction") << "1.5" << 1;
    QTest::newRow("above 16 bits") << "32768" << 1;
    QTest::newRow("far above") << "99999" << 1;
    QTest::newRow("below 16 bits") << "-32769" << 1;
    QTest::newRow("top of 16 bits") << "32767" << 32767;
    QTest::newRow("blanks around") << " 12 " << 12;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("negative") << "-5" << -5;
}

void TestModule1::unusableSettingFallsBack()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    test::TestPlatform tp;
    QVERIFY(tp.settings->write(QStringLiteral("Praise"), stored));
    QCOMPARE(int(readInt16Setting(*tp.settings, kPraise)), expected);
}

void TestModule1::boundsOutsideTheRowFallBackAndReversedRangesSwap()
{
    test::TestPlatform tp;
    tp.settings->write(QStringLiteral("Add-Low"), QStringLiteral("1000"));
    tp.settings->write(QStringLiteral("Add-High"), QStringLiteral("-5"));
    tp.settings->write(QStringLiteral("Minus-Low"), QStringLiteral("40"));
    tp.settings->write(QStringLiteral("Minus-High"), QStringLiteral("10"));
    tp.settings->write(QStringLiteral("Div-High"), QStringLiteral("abc"));
    Module1 m;
    loadSettings(m, *tp.settings);
    // Each bad value falls back on its own terms: 1000 and -5 are outside the range a bound may
    // take, so addition returns to 5 and 25, while 40 and 10 are both usable and are only swapped.
    QCOMPARE(m.AddLow, 5);
    QCOMPARE(m.AddHigh, 25);
    QCOMPARE(m.MinusLow, 10);
    QCOMPARE(m.MinusHigh, 40);
    QCOMPARE(m.DivHigh, 32);
}

void TestModule1::randomBetweenStaysInBounds()
{
    test::TestPlatform tp;
    QList<int> seen(28, 0);
    for (int i = 0; i < 20000; ++i) {
        tp.clock.set(i * 0.01);
        // The bounds 27 and 0 give whole numbers 0 to 27, which is 28 slots, so 20000 draws put
        // about 714 in each and the check only asks for more than 500.
        const double v = RandomBetween(tp.random, tp.clock, 27, 0);
        QCOMPARE(v, double(qint32(v)));
        QVERIFY2(v >= 0 && v <= 27, qPrintable(QString::number(v)));
        ++seen[int(v)];
    }
    for (int count : seen)
        QVERIFY(count > 500); // every index turns up, roughly evenly
    for (int i = 0; i < 100; ++i)
        QCOMPARE(RandomBetween(tp.random, tp.clock, 5, 5), 5.0);
}

void TestModule1::randomBetweenVariesWithinOneTick()
{
    test::TestPlatform tp; // the clock stands still: every reseed gets the same time
    int differing = 0;
    for (int i = 0; i < 100; ++i) {
        // Both calls reseed from the same standing time, yet more than 90 of 100 pairs must
        // differ, so two draws in one tick must not repeat.
        const double a = RandomBetween(tp.random, tp.clock, 999, 1);
        const double b = RandomBetween(tp.random, tp.clock, 999, 1);
        differing += a != b;
    }
    QVERIFY(differing > 90);
}

void TestModule1::roundingHalvesGoToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("1477.5") << 1477.5 << 1478;
    // Exact halves go to the even neighbour, so 1477.5 rounds up to 1478, 862.5 rounds down to 862
    // and -2.5 goes to -2, while other fractions round to the nearest whole number.
    QTest::newRow("862.5") << 862.5 << 862;
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("83.33") << 83.333 << 83;
    QTest::newRow("66.67") << 66.667 << 67;
    QTest::newRow("-2.5") << -2.5 << -2;
}

void TestModule1::roundingHalvesGoToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(roundHalfEven(value), expected);
}

void TestModule1::countersStopAtTheTop()
{
    QCOMPARE(inc16(0), qint16(1));
    // Adding one to 32767 stays at 32767 instead of wrapping to -32768.
    QCOMPARE(inc16(32766), qint16(32767));
    QCOMPARE(inc16(32767), qint16(32767));
}

void TestModule1::unwritableStoreSaysSoAndForgetsTheValue()
{
    // A folder that is a regular file cannot hold a settings file, even for root.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettingsStore store(dir.filePath(QStringLiteral("blocker/quizzle.ini")));
    // When write reports failure, read returns the caller's fallback 1, so the value 0 that could
    // not be written is never handed back later.
    QVERIFY(!store.write(QStringLiteral("Praise"), QStringLiteral("0")));
    QCOMPARE(store.read(QStringLiteral("Praise"), QStringLiteral("1")), QStringLiteral("1"));

    // A file beside the blocker in the same temporary folder writes and reads back normally, which
    // shows that the failure comes from the blocked path.
    QSettingsStore good(dir.filePath(QStringLiteral("quizzle.ini")));
    QVERIFY(good.write(QStringLiteral("Praise"), QStringLiteral("0")));
    QCOMPARE(good.read(QStringLiteral("Praise"), QStringLiteral("1")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestModule1)
#include "test_module1.moc"
