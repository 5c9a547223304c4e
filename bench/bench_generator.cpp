// One problem of each operation per iteration, for ranges that fit and ranges that make
// the division rule fall back. Target: well under a millisecond per problem.
#include "app/module1.h"
#include "platform/random.h"
#include "session/generator.h"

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
    Module1 m;
    m.AddLow = m.MinusLow = m.MultiLow = m.DivLow = qint16(low);
    m.AddHigh = m.MinusHigh = m.MultiHigh = m.DivHigh = qint16(high);
    MixingRandom random(1);
    FixedClock clock(43200);
    // The smallest and largest left operand of each operation over every iteration.
    std::array<qint32, 4> lowest;
    std::array<qint32, 4> highest;
    lowest.fill(std::numeric_limits<qint32>::max());
    highest.fill(std::numeric_limits<qint32>::min());
    QBENCHMARK
    {
        for (qint16 oper = Addition; oper <= Division; ++oper) {
            const qint32 left = drawProblem(oper, m, random, clock)->left;
            lowest[oper] = std::min(lowest[oper], left);
            highest[oper] = std::max(highest[oper], left);
        }
        clock.set(clock.secondsSinceMidnight() + 0.001);
    }
    for (qint16 oper = Addition; oper < Multiplication; ++oper) {
        QCOMPARE_GE(lowest[oper], low);
        QCOMPARE_LE(highest[oper], high);
    }
    // Multiplication keeps its products to four digits, whatever the row's range.
    QCOMPARE_LE(highest[Multiplication], *highestMultiplicationBound(0));
    QCOMPARE_GE(lowest[Division], divLow);
    QCOMPARE_LE(highest[Division], divHigh);
}

QTEST_GUILESS_MAIN(BenchGenerator)
#include "bench_generator.moc"
