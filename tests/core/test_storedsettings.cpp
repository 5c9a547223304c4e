/*
 * Covers how settings, sheet numbers and the password choice are read from and written to a
 * key-value store, along with the random, rounding and counter helpers. MemoryStore keeps values
 * in a map the cases can inspect, and FailingStore wraps it to refuse chosen writes, so each case
 * can check both what was stored and what the RunState holds. loadSettings fills a run's ranges
 * and praise flag, and storeRangesAndPraise writes the setup boxes' texts before updating the run.
 * loadSheetNumber hands a SheetNumber to storeSheetNumber, so a refused write can be judged
 * against what was loaded.
 */
#include "core/random.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "support/failingstore.h"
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
    void rangesAndPraiseAreStoredThenTaken();
    void refusedRangeWriteRollsBack_data();
    void refusedRangeWriteRollsBack();
    void sheetNumberLoads_data();
    void sheetNumberLoads();
    void sheetNumberStores_data();
    void sheetNumberStores();
    void passwordQuestionIsStored_data();
    void passwordQuestionIsStored();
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
    // With nothing stored, each operation gets its default range, praise is on, and the run starts
    // with no skill text and an empty log.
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
    // readInt16Setting accepts only a plain decimal integer within the signed 16-bit range, -32768
    // to 32767. Anything else gives the fallback, which is 1 for kPraise.
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("text") << "yes" << 1;
    QTest::newRow("exponent") << "1e3" << 1;
    QTest::newRow("hex") << "0x10" << 1;
    QTest::newRow("fraction") << "1.5" << 1;
    QTest::newRow("above 16 bits") << "32768" << 1;
    QTest::newRow("far above") << "99999" << 1;
    QTest::newRow("below 16 bits") << "-32769" << 1;
    QTest::newRow("top of 16 bits") << "32767" << 32767;
    // Blanks around the digits are trimmed, and leading zeros are ignored.
    QTest::newRow("blanks around") << " 12 " << 12;
    QTest::newRow("leading zeros") << "007" << 7;
    // A negative number inside the range is kept.
    QTest::newRow("negative") << "-5" << -5;
}

void TestStoredSettings::unusableSettingFallsBack()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    test::MemoryStore store;
    // The literal key "Praise" is the one kPraise reads, as the kept values show.
    store.write(QStringLiteral("Praise"), stored);
    QCOMPARE(readInt16Setting(store, kPraise), expected);
}

void TestStoredSettings::boundsOutsideTheRowFallBackAndReversedRangesSwap()
{
    test::MemoryStore store;
    // 1000 and -5 are readable 16-bit numbers, yet both bounds come back as defaults, so
    // loadSettings rejects them by a bound of its own.
    store.write(QStringLiteral("Add-Low"), QStringLiteral("1000"));
    store.write(QStringLiteral("Add-High"), QStringLiteral("-5"));
    // A low of 40 above a high of 10 is swapped to 10..40 instead of being rejected.
    store.write(QStringLiteral("Minus-Low"), QStringLiteral("40"));
    store.write(QStringLiteral("Minus-High"), QStringLiteral("10"));
    // An unreadable bound falls back to its own default, 32 for division, without disturbing the
    // other values.
    store.write(QStringLiteral("Div-High"), QStringLiteral("abc"));
    RunState m;
    loadSettings(m, store);
    QCOMPARE(m.ranges[Operation::Addition].low, 5);
    QCOMPARE(m.ranges[Operation::Addition].high, 25);
    QCOMPARE(m.ranges[Operation::Subtraction].low, 10);
    QCOMPARE(m.ranges[Operation::Subtraction].high, 40);
    QCOMPARE(m.ranges[Operation::Division].high, 32);
}

namespace {

// Box texts as the setup window checks them, in RangeTexts order.
const RangeTexts kNewTexts{QStringLiteral("1"),  QStringLiteral("20"), QStringLiteral("3"),
                           QStringLiteral("40"), QStringLiteral("2"),  QStringLiteral("9"),
                           QStringLiteral("4"),  QStringLiteral("50")};
// The stored keys follow the same order as kNewTexts, so index i pairs a key with its text.
const QStringList kRangeKeys{QStringLiteral("Add-Low"),   QStringLiteral("Add-High"),
                             QStringLiteral("Minus-Low"), QStringLiteral("Minus-High"),
                             QStringLiteral("Multi-Low"), QStringLiteral("Multi-High"),
                             QStringLiteral("Div-Low"),   QStringLiteral("Div-High")};

} // namespace

void TestStoredSettings::rangesAndPraiseAreStoredThenTaken()
{
    test::MemoryStore store;
    RunState m;
    loadSettings(m, store);
    // Passing false turns praise off, which is written as "0".
    QVERIFY(storeRangesAndPraise(m, store, kNewTexts, false));
    for (int i = 0; i < kRangeBoxCount; ++i)
        QCOMPARE(store.values.value(kRangeKeys[i]), kNewTexts[i]);
    QCOMPARE(store.values.value(QStringLiteral("Praise")), QStringLiteral("0"));
    QCOMPARE(m.ranges[Operation::Subtraction], (Range{3, 40}));
    QCOMPARE(m.ranges[Operation::Division], (Range{4, 50}));
    QVERIFY(!m.usePraise);
    // rangeBoxTexts turns the run's ranges back into the same eight texts.
    QCOMPARE(rangeBoxTexts(m), kNewTexts);
    RunState reloaded;
    // Loading the store into a fresh run gives the same ranges, so what was written is what gets
    // read.
    loadSettings(reloaded, store);
    QCOMPARE(reloaded.ranges, m.ranges);

    // A second call with praise on writes "1" over the earlier "0".
    QVERIFY(storeRangesAndPraise(m, store, kNewTexts, true));
    QCOMPARE(store.values.value(QStringLiteral("Praise")), QStringLiteral("1"));
    QVERIFY(m.usePraise);
}

void TestStoredSettings::refusedRangeWriteRollsBack_data()
{
    QTest::addColumn<int>("refused");  // the write that fails, from 1
    QTest::addColumn<bool>("restore"); // whether putting back succeeds
    QTest::newRow("first write") << 1 << true;
    QTest::newRow("a middle write") << 5 << true;
    QTest::newRow("the praise switch") << 9 << true;
    QTest::newRow("putting back fails too") << 5 << false;
}

void TestStoredSettings::refusedRangeWriteRollsBack()
{
    QFETCH(int, refused);
    QFETCH(bool, restore);
    test::MemoryStore memory;
    // Add-High 30 and Praise 0 differ from the new texts (20, and praise on), so a rollback shows
    // in the store.
    memory.write(QStringLiteral("Add-High"), QStringLiteral("30"));
    memory.write(QStringLiteral("Praise"), QStringLiteral("0"));
    RunState m;
    loadSettings(m, memory);
    // A copy of the run before the attempt, for comparison after the rollback.
    const RunState before = m;
    // The refused value reaches the memory, as a store that keeps it until it syncs would.
    test::FailingStore store(memory, [&](const QString& key, int nth) {
        if (nth == refused)
            memory.write(key, QStringLiteral("999"));
        // When restore is false, every later write is refused as well, including each one that
        // puts a value back.
        return nth == refused || (!restore && nth > refused);
    });

    // A single refused write makes the whole call report false.
    QVERIFY(!storeRangesAndPraise(m, store, kNewTexts, true));
    RunState stored;
    loadSettings(stored, memory);
    // With a working rollback, the run and the store both return to their earlier values, 30 and 0
    // among them.
    if (restore) {
        QCOMPARE(m.ranges, before.ranges);
        QCOMPARE(m.usePraise, before.usePraise);
        QCOMPARE(memory.values.value(QStringLiteral("Add-High")), QStringLiteral("30"));
        QCOMPARE(memory.values.value(QStringLiteral("Praise")), QStringLiteral("0"));
    }
    // Whatever the store ends up holding, the run holds the same.
    QCOMPARE(m.ranges, stored.ranges);
    QCOMPARE(m.usePraise, stored.usePraise);
}

void TestStoredSettings::sheetNumberLoads_data()
{
    QTest::addColumn<QString>("stored");     // empty: nothing stored
    QTest::addColumn<int>("printedThisRun"); // 0: none
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("readable");
    // With nothing stored, the number is 100, reported as readable with the stored text "100".
    QTest::newRow("nothing stored") << QString() << 0 << 100 << true;
    QTest::newRow("a number") << QStringLiteral("250") << 0 << 250 << true;
    QTest::newRow("no number") << QStringLiteral("x12") << 0 << 100 << false;
    // 2147483647 is digits only, yet it counts as unreadable, so 100 is used.
    QTest::newRow("the top of 32 bits") << QStringLiteral("2147483647") << 0 << 100 << false;
    // The run's last printed number wins when it is higher: 260 beats 250, but 120 does not.
    QTest::newRow("printed later this run") << QStringLiteral("250") << 260 << 260 << true;
    QTest::newRow("stored later than this run") << QStringLiteral("250") << 120 << 250 << true;
    // An unreadable store still yields the run's number, but readable stays false.
    QTest::newRow("unreadable, printed this run") << QStringLiteral("x") << 130 << 130 << false;
}

void TestStoredSettings::sheetNumberLoads()
{
    QFETCH(QString, stored);
    QFETCH(int, printedThisRun);
    QFETCH(int, number);
    QFETCH(bool, readable);
    test::MemoryStore store;
    if (!stored.isEmpty())
        store.write(QStringLiteral("SheetNo"), stored);
    RunState m;
    if (printedThisRun != 0)
        m.lastSheetNumber = printedThisRun;
    const SheetNumber sheet = loadSheetNumber(m, store);
    QCOMPARE(sheet.number, number);
    QCOMPARE(sheet.readable, readable);
    // stored holds the raw text from the store, or "100" when the store had nothing.
    QCOMPARE(sheet.stored, stored.isEmpty() ? QStringLiteral("100") : stored);
}

void TestStoredSettings::sheetNumberStores_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("kept");
    QTest::newRow("written") << false << 101 << true;
    QTest::newRow("refused") << true << 101 << false;
    QTest::newRow("refused, already stored") << true << 100 << true;
}

void TestStoredSettings::sheetNumberStores()
{
    QFETCH(bool, refused);
    QFETCH(int, number);
    QFETCH(bool, kept);
    test::MemoryStore memory;
    memory.write(QStringLiteral("SheetNo"), QStringLiteral("100"));
    // When refused is true, every write fails whatever the key.
    test::FailingStore store(memory, [refused](const QString&, int) { return refused; });
    const SheetNumber loaded = loadSheetNumber(RunState(), store);
    // A refused write still counts as kept when the number equals what was already stored, 100
    // here.
    QCOMPARE(storeSheetNumber(store, number, loaded), kept);
    // A refused write leaves 100 in the store.
    QCOMPARE(memory.values.value(QStringLiteral("SheetNo")),
             QString::number(refused ? 100 : number));
}

void TestStoredSettings::passwordQuestionIsStored_data()
{
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    QTest::addColumn<bool>("asks");
    // The password is asked for unless NoPass holds a nonzero number; a missing value, 0 or
    // non-numeric text all ask.
    QTest::newRow("nothing stored") << QString() << true;
    QTest::newRow("0") << QStringLiteral("0") << true;
    QTest::newRow("1") << QStringLiteral("1") << false;
    QTest::newRow("another number") << QStringLiteral("7") << false;
    QTest::newRow("no number") << QStringLiteral("yes") << true;
}

void TestStoredSettings::passwordQuestionIsStored()
{
    QFETCH(QString, stored);
    QFETCH(bool, asks);
    test::MemoryStore memory;
    if (!stored.isEmpty())
        memory.write(QStringLiteral("NoPass"), stored);
    QCOMPARE(asksForPassword(memory), asks);

    // storeAsksForPassword writes "0" to ask and "1" not to ask; this call flips the current
    // choice.
    QVERIFY(storeAsksForPassword(memory, !asks));
    QCOMPARE(memory.values.value(QStringLiteral("NoPass")),
             asks ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(asksForPassword(memory), !asks);

    // This FailingStore refuses writes to the listed key, NoPass.
    test::FailingStore failing(memory, {QStringLiteral("NoPass")});
    QVERIFY(!storeAsksForPassword(failing, asks));
    // A refused write returns false and leaves the stored choice unchanged.
    QCOMPARE(asksForPassword(memory), !asks);
}

void TestStoredSettings::randomBetweenStaysInBounds()
{
    // A fixed seed makes the sequence repeatable from run to run.
    MixingRandom random(12345);
    FixedClock clock;
    QList<int> seen(28, 0);
    for (int i = 0; i < 20000; ++i) {
        // The clock moves on each time, as a running clock would between calls.
        clock.set(i * 0.01);
        // The upper bound comes first: 27, 0 yields whole numbers from 0 to 27 inclusive, 28
        // values in all, returned as doubles.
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
    // More than 90 of the 100 pairs must differ, so consecutive calls still vary while the clock
    // stands still.
    QVERIFY(differing > 90);
}

void TestStoredSettings::roundingHalvesGoToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // roundHalfEven sends exact halves to the even neighbour: 1477.5 goes up to 1478, 862.5 down
    // to 862 and -2.5 to -2. Other values round to the nearest whole number.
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
    // countUp adds one but stops at 32767, the 16-bit top, so 32767 stays 32767.
    QCOMPARE(countUp(0), int(1));
    QCOMPARE(countUp(32766), int(32767));
    QCOMPARE(countUp(32767), int(32767));
}

QTEST_GUILESS_MAIN(TestStoredSettings)
#include "test_storedsettings.moc"
