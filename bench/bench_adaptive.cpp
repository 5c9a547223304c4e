// Choosing the adaptive practice's next problem with a record of 100 000 attempts, in the
// middle of a session. Target: 1 ms or less. The first choice over a record also sorts its
// facts into the queues the later ones read; its time is printed once for each row.
#include "core/adaptivepractice.h"
#include "core/random.h"
#include "core/runstate.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <utility>

using namespace quizzle;

class BenchAdaptive : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextFact_data();
    void nextFact();
};

void BenchAdaptive::nextFact_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // The highest number of the range the record was made in; the range above is today's.
    QTest::addColumn<int>("practisedHigh");
    QTest::newRow("multiplication 1 to 12") << int(Operation::Multiplication) << 1 << 12 << 12;
    QTest::newRow("multiplication 2 to 32") << int(Operation::Multiplication) << 2 << 32 << 32;
    QTest::newRow("division 2 to 32") << int(Operation::Division) << 2 << 32 << 32;
    // Nearly every attempt a fact of its own.
    QTest::newRow("addition 0 to 999") << int(Operation::Addition) << 0 << 999 << 999;
    QTest::newRow("subtraction 0 to 999") << int(Operation::Subtraction) << 0 << 999 << 999;
    QTest::newRow("multiplication 1 to 99") << int(Operation::Multiplication) << 1 << 99 << 99;
    QTest::newRow("division 2 to 999") << int(Operation::Division) << 2 << 999 << 999;
    // The range narrowed after a record of the wide one: most facts seen lie outside it.
    QTest::newRow("addition 0 to 20, record of 0 to 999")
        << int(Operation::Addition) << 0 << 20 << 999;
}

void BenchAdaptive::nextFact()
{
    QFETCH(int, op);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, practisedHigh);
    const auto operation = static_cast<Operation>(op);
    NumberRanges ranges;
    NumberRanges practised;
    practised[operation] = {low, practisedHigh};
    ranges[operation] = {low, high};
    const QDate today(2026, 12, 13);
    constexpr int kAttempts = 100000;
    constexpr int kPerDay = 200;
    FactRecord record;
    QList<Fact> spaceFacts;
    if (operation == Operation::Division) {
        const FactSpace space(operation, practised[operation]);
        for (int first : space.firsts()) {
            for (int second : space.seconds()) {
                if (space.contains(first, second))
                    spaceFacts.append({operation, first, second});
            }
        }
    }
    MixingRandom random(3);
    FixedClock clock(36000, today);
    std::uint32_t bits = 12345;
    const auto nextBits = [&bits] {
        bits = bits * 1664525u + 1013904223u;
        return bits >> 8;
    };
    for (int i = 0; i < kAttempts; ++i) {
        RecordedAttempt a;
        a.day = today.addDays(i / kPerDay - kAttempts / kPerDay);
        a.operation = operation;
        a.left = low + int(nextBits() % std::uint32_t(practisedHigh - low + 1));
        a.right = low + int(nextBits() % std::uint32_t(practisedHigh - low + 1));
        if (operation == Operation::Subtraction && a.right > a.left)
            std::swap(a.left, a.right);
        if (operation == Operation::Division) {
            // A divisor and a quotient within the range, as the drill draws them.
            const Fact fact = spaceFacts.at(int(nextBits() % std::uint32_t(spaceFacts.size())));
            a.left = leftOf(fact);
            a.right = rightOf(fact);
        }
        a.verdict = nextBits() % 5 == 0 ? AttemptVerdict::Wrong : AttemptVerdict::Right;
        a.responseMs = int(800 + nextBits() % 5000);
        record.add(a);
    }
    QCOMPARE(record.attemptCount(), kAttempts);
    // Ten problems of today's session already shown, two of them missed.
    QList<SessionProblem> session;
    static QSet<QString> timed;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        const SessionProblem p =
            nextAdaptiveFact(record, session, operation, ranges, today, random, clock);
        if (i == 0 && !timed.contains(QString::fromLatin1(QTest::currentDataTag()))) {
            timed.insert(QString::fromLatin1(QTest::currentDataTag()));
            qInfo("first choice, sorting the record's facts: %.1f ms", timer.nsecsElapsed() / 1e6);
        }
        RecordedAttempt a;
        a.day = today;
        a.operation = operation;
        a.left = leftOf(p.fact);
        a.right = rightOf(p.fact);
        a.verdict = i % 4 == 1 ? AttemptVerdict::Wrong : AttemptVerdict::Right;
        a.responseMs = 1500;
        record.add(a);
        session.append(p);
    }
    const FactSpace space(operation, ranges[operation]);
    SessionProblem next;
    QBENCHMARK
    {
        next = nextAdaptiveFact(record, session, operation, ranges, today, random, clock);
    }
    QVERIFY(space.contains(next.fact));
    QVERIFY(next.fact != session.last().fact);
}

QTEST_GUILESS_MAIN(BenchAdaptive)
#include "bench_adaptive.moc"
