#include "storm.h"

#include <QTest>

using namespace quizzle;

// Short storms in the suite; scripts/soak.sh runs the same test with a million events.
class TestStorm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storm_data();
    void storm();
};

void TestStorm::storm_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<qint64>("events");
    // Two seeds of different character; QUIZZLE_STORM_SEED / _EVENTS replace both.
    QTest::newRow("seed 1") << quint64(1) << qint64(15000);
    QTest::newRow("seed 20260505") << quint64(20260505) << qint64(15000);
}

void TestStorm::storm()
{
    QFETCH(quint64, seed);
    QFETCH(qint64, events);
    const auto options = test::EventStorm::Options::fromEnvironment(seed, events);
    if (!qEnvironmentVariableIsEmpty("QUIZZLE_STORM_SEED") && seed != 1)
        QSKIP("one storm for a seed given by QUIZZLE_STORM_SEED");
    qInfo("storm seed %llu, %lld events", options.seed, options.events);
    test::EventStorm storm(options);
    const QString failure = storm.run();
    qInfo("%s", qPrintable(storm.stats().summary()));
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
    QCOMPARE_GE(storm.stats().events, options.events);
}

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
