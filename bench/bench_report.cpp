// Composing the progress report of a long run. Target: a run of 10 000 attempts composes
// in well under 50 ms; the time grows in step with the log.
#include "core/reporttext.h"
#include "core/runstate.h"
#include "core/scoring.h"

#include <QTest>

using namespace quizzle;

class BenchReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compose_data();
    void compose();
};

void BenchReport::compose_data()
{
    QTest::addColumn<int>("attempts");
    QTest::newRow("1 000") << 1000;
    QTest::newRow("10 000") << 10000;
    QTest::newRow("100 000") << 100000;
}

void BenchReport::compose()
{
    QFETCH(int, attempts);
    RunState m;
    m.log.reserve(attempts);
    for (int i = 1; i <= attempts; ++i)
        m.log.append({i % 999, Operation::Multiplication, i % 12, QString::number(i),
                      i % 3 ? Outcome::Correct : Outcome::Wrong});
    m.report.problems = m.report.right = 20000;
    m.report.wrong = 12000;
    m.skillText = QStringLiteral("42.5");
    qsizetype size = 0;
    QBENCHMARK
    {
        size += composeReport(m, QDate(2026, 12, 5), QLocale::c()).size();
    }
    QVERIFY(size > attempts * 20);
}

QTEST_GUILESS_MAIN(BenchReport)
#include "bench_report.moc"
