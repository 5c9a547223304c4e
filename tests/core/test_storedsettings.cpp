#include "core/random.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "support/memorystore.h"

#include <QTest>

using namespace quizzle;

class TestStoredSettings : public QObject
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
};

void TestStoredSettings::emptyStoreGivesDefaults()
{
    test::MemoryStore store;
    RunState m;
    loadSettings(m, store);
    QCOMPARE(m.ranges[Operation::Addition].low, 5);
    QCOMPARE(m.ranges[Operation::Addition].high, 25);
    QCOMPARE(m.ranges[Operation::Subtraction].low, 2);
    QCOMPARE(m.ranges[Operation::Subtraction].high, 30);
    QCOMPARE(m.ranges[Operation::Multiplication].low, 3);
    QCOMPARE(m.ranges[Operation::Multiplication].high, 12);
    QCOMPARE(m.ranges[Operation::Division].low, 2);
    QCOMPARE(m.ranges[Operation::Division].high, 32);
    QVERIFY(m.usePraise);
    QVERIFY(m.skillText.isEmpty());
    QVERIFY(m.log.isEmpty());
}

void TestStoredSettings::unusableSettingFallsBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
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

void TestStoredSettings::unusableSettingFallsBack()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    test::MemoryStore store;
    store.write(QStringLiteral("Praise"), stored);
    QCOMPARE(readInt16Setting(store, kPraise), expected);
}

void TestStoredSettings::boundsOutsideTheRowFallBackAndReversedRangesSwap()
{
    test::MemoryStore store;
    store.write(QStringLiteral("Add-Low"), QStringLiteral("1000"));
    store.write(QStringLiteral("Add-High"), QStringLiteral("-5"));
    store.write(QStringLiteral("Minus-Low"), QStringLiteral("40"));
    store.write(QStringLiteral("Minus-High"), QStringLiteral("10"));
    store.write(QStringLiteral("Div-High"), QStringLiteral("abc"));
    RunState m;
    loadSettings(m, store);
    QCOMPARE(m.ranges[Operation::Addition].low, 5);
    QCOMPARE(m.ranges[Operation::Addition].high, 25);
    QCOMPARE(m.ranges[Operation::Subtraction].low, 10);
    QCOMPARE(m.ranges[Operation::Subtraction].high, 40);
    QCOMPARE(m.ranges[Operation::Division].high, 32);
}

void TestStoredSettings::randomBetweenStaysInBounds()
{
    MixingRandom random(12345);
    FixedClock clock;
    QList<int> seen(28, 0);
    for (int i = 0; i < 20000; ++i) {
        clock.set(i * 0.01);
        const double v = randomBetween(random, clock, 27, 0);
        QCOMPARE(v, double(int(v)));
        QVERIFY2(v >= 0 && v <= 27, qPrintable(QString::number(v)));
        ++seen[int(v)];
    }
    for (int count : seen)
        QVERIFY(count > 500); // every index turns up, roughly evenly
    for (int i = 0; i < 100; ++i)
        QCOMPARE(randomBetween(random, clock, 5, 5), 5.0);
}

void TestStoredSettings::randomBetweenVariesWithinOneTick()
{
    MixingRandom random(12345);
    FixedClock clock; // stands still: every reseed gets the same time
    int differing = 0;
    for (int i = 0; i < 100; ++i) {
        const double a = randomBetween(random, clock, 999, 1);
        const double b = randomBetween(random, clock, 999, 1);
        differing += a != b;
    }
    QVERIFY(differing > 90);
}

void TestStoredSettings::roundingHalvesGoToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("1477.5") << 1477.5 << 1478;
    QTest::newRow("862.5") << 862.5 << 862;
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("83.33") << 83.333 << 83;
    QTest::newRow("66.67") << 66.667 << 67;
    QTest::newRow("-2.5") << -2.5 << -2;
}

void TestStoredSettings::roundingHalvesGoToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(roundHalfEven(value), expected);
}

void TestStoredSettings::countersStopAtTheTop()
{
    QCOMPARE(countUp(0), int(1));
    QCOMPARE(countUp(32766), int(32767));
    QCOMPARE(countUp(32767), int(32767));
}

QTEST_GUILESS_MAIN(TestStoredSettings)
#include "test_storedsettings.moc"
