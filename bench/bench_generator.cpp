// One problem of each operation per iteration, for ranges that fit and ranges that make
// the division rule fall back. Target: well under a millisecond per problem.
#include "core/generator.h"
#include "core/random.h"
#include "core/runstate.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <limits>

using namespace quizzle;

class BenchGenerator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneProblemPerOperation_data();
    void oneProblemPerOperation();
};

void BenchGenerator::oneProblemPerOperation_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // The dividends' range: the row's own, or the default 2 to 32 where no division fits.
    QTest::addColumn<int>("divLow");
    QTest::addColumn<int>("divHigh");
    QTest::newRow("defaults") << 2 << 32 << 2 << 32;
    QTest::newRow("divisor 7 leaves no quotient") << 5 << 32 << 5 << 32;
    QTest::newRow("10 to 30") << 10 << 30 << 10 << 30;
    QTest::newRow("nothing fits") << 20 << 30 << 2 << 32;
    QTest::newRow("999 to 999") << 999 << 999 << 2 << 32;
    QTest::newRow("0 to 0") << 0 << 0 << 2 << 32;
    QTest::newRow("widest") << 1 << 999 << 1 << 999;
}

void BenchGenerator::oneProblemPerOperation()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, divLow);
    QFETCH(int, divHigh);
    RunState m;
    m.ranges[Operation::Addition].low = m.ranges[Operation::Subtraction].low =
        m.ranges[Operation::Multiplication].low = m.ranges[Operation::Division].low = int(low);
    m.ranges[Operation::Addition].high = m.ranges[Operation::Subtraction].high =
        m.ranges[Operation::Multiplication].high = m.ranges[Operation::Division].high = int(high);
    MixingRandom random(1);
    FixedClock clock(43200);
    // The smallest and largest left operand of each operation over every iteration.
    std::array<int, 4> lowest;
    std::array<int, 4> highest;
    lowest.fill(std::numeric_limits<int>::max());
    highest.fill(std::numeric_limits<int>::min());
    QBENCHMARK
    {
        for (const Operation op : kOperations) {
            const int left = drawProblem(op, m.ranges, random, clock).left;
            lowest[indexOf(op)] = std::min(lowest[indexOf(op)], left);
            highest[indexOf(op)] = std::max(highest[indexOf(op)], left);
        }
        clock.set(clock.secondsSinceMidnight() + 0.001);
    }
    for (const Operation op : {Operation::Addition, Operation::Subtraction}) {
        QCOMPARE_GE(lowest[indexOf(op)], low);
        QCOMPARE_LE(highest[indexOf(op)], high);
    }
    // Multiplication keeps its products to four digits, whatever the row's range.
    const int multiplication = indexOf(Operation::Multiplication);
    QCOMPARE_LE(highest[multiplication], *highestMultiplicationBound(0));
    QCOMPARE_GE(lowest[indexOf(Operation::Division)], divLow);
    QCOMPARE_LE(highest[indexOf(Operation::Division)], divHigh);
}

QTEST_GUILESS_MAIN(BenchGenerator)
#include "bench_generator.moc"
