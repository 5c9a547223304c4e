// One problem of each operation per iteration, for ranges that fit and ranges that make
// the division rule fall back. Target: well under a millisecond per problem.
#include "app/module1.h"
#include "platform/random.h"
#include "session/generator.h"

#include <QTest>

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
    QTest::newRow("defaults") << 2 << 32;
    QTest::newRow("divisor 7 leaves no quotient") << 5 << 32;
    QTest::newRow("10 to 30") << 10 << 30;
    QTest::newRow("nothing fits") << 20 << 30;
    QTest::newRow("999 to 999") << 999 << 999;
    QTest::newRow("0 to 0") << 0 << 0;
    QTest::newRow("widest") << 1 << 999;
}

void BenchGenerator::oneProblemPerOperation()
{
    QFETCH(int, low);
    QFETCH(int, high);
    Module1 m;
    m.AddLow = m.MinusLow = m.MultiLow = m.DivLow = qint16(low);
    m.AddHigh = m.MinusHigh = m.MultiHigh = m.DivHigh = qint16(high);
    MixingRandom random(1);
    FixedClock clock(43200);
    qint64 sum = 0;
    QBENCHMARK
    {
        for (qint16 oper = Addition; oper <= Division; ++oper)
            sum += drawProblem(oper, m, random, clock)->left;
        clock.set(clock.secondsSinceMidnight() + 0.001);
    }
    QVERIFY(sum >= 0);
}

QTEST_GUILESS_MAIN(BenchGenerator)
#include "bench_generator.moc"
