/*
 * Checks the fact record model: how a problem maps to a Fact and back, and how one showing's
 * verdict and time become an outcome under a Threshold. It also checks how the last showings give
 * a FactState and how FactSpace counts the facts a range allows. Finally it checks how FactRecord
 * groups attempts into showings, summaries, weekly counts, daily progress and CSV. Tests build
 * attempts with the attempt helper, dated relative to kToday, and add them in order, because an
 * attempt with opensShowing false is read as a retry of the showing before it.
 */
#include "core/factrecord.h"
#include "core/runstate.h"

#include <QTest>

using namespace quizzle;

namespace {

// Showings written as letters, oldest first: F fast right, S slow right, M missed.
QList<ShowingOutcome> showings(const QString& letters)
{
    QList<ShowingOutcome> list;
    for (QChar c : letters) {
        // Any letter other than F and S counts as a miss.
        list.append(c == u'F'   ? ShowingOutcome::FastRight
                    : c == u'S' ? ShowingOutcome::SlowRight
                                : ShowingOutcome::Missed);
    }
    return list;
}

RecordedAttempt attempt(QDate day, Operation op, int left, int right, AttemptVerdict verdict,
                        std::optional<int> ms, bool opens = true)
{
    RecordedAttempt a;
    a.day = day;
    // utcMs is set to noon of the attempt's day, so the timestamp and the day agree.
    a.utcMs = QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
    a.operation = op;
    a.left = left;
    a.right = right;
    a.verdict = verdict;
    a.responseMs = ms;
    // opens defaults to true, so each attempt starts its own showing unless a test passes false
    // for a retry.
    a.opensShowing = opens;
    return a;
}

const QDate kToday(2026, 12, 13);

} // namespace

class TestFactRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void facts_data();
    void facts();
    void outcome_data();
    void outcome();
    void state_data();
    void state();
    void threshold_data();
    void threshold();
    void space_data();
    void space();
    void retriesBelongToTheShowing();
    void weakestFirst();
    void summaries();
    void thresholdChangesTheStates();
    void csvFields_data();
    void csvFields();
    void csvDocumentRoundTrip();
};

void TestFactRecord::facts_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Operations are given by index: 0 addition, 1 subtraction, 2 multiplication, 3 division.
    QTest::newRow("addition keeps the order") << 0 << 3 << 12 << 3 << 12;
    // Addition keeps the given order, so 12 + 3 is a separate fact from 3 + 12.
    QTest::newRow("its mirror is another fact") << 0 << 12 << 3 << 12 << 3;
    QTest::newRow("subtraction") << 1 << 19 << 7 << 19 << 7;
    QTest::newRow("multiplication") << 2 << 7 << 8 << 7 << 8;
    // A division fact is stored as divisor and quotient: 56 ÷ 8 becomes (8, 7), and leftOf gives
    // back 8 × 7 = 56.
    QTest::newRow("division is divisor and quotient") << 3 << 56 << 8 << 8 << 7;
    // 0 ÷ 5 becomes (5, 0), so a zero quotient still maps back to the dividend 0.
    QTest::newRow("division with quotient 0") << 3 << 0 << 5 << 5 << 0;
}

void TestFactRecord::facts()
{
    QFETCH(int, op);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, first);
    QFETCH(int, second);
    const Fact fact = factOf(*operationAt(op), left, right);
    QCOMPARE(fact.first, first);
    QCOMPARE(fact.second, second);
    QCOMPARE(leftOf(fact), left);
    QCOMPARE(rightOf(fact), right);
}

void TestFactRecord::outcome_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("ms"); // -1: untimed
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("outcome");
    const int right = int(AttemptVerdict::Right);
    const int fast = int(ShowingOutcome::FastRight);
    const int slow = int(ShowingOutcome::SlowRight);
    const int missed = int(ShowingOutcome::Missed);
    QTest::newRow("right within") << right << 2100 << 3000 << fast;
    // The threshold is inclusive: 3000 ms against 3000 is still fast.
    QTest::newRow("right on the threshold") << right << 3000 << 3000 << fast;
    QTest::newRow("right over it") << right << 3001 << 3000 << slow;
    // An untimed right answer counts as slow under a timed threshold.
    QTest::newRow("right, untimed showing") << right << -1 << 3000 << slow;
    // Threshold 0 means untimed: every right answer is fast, however long it took.
    QTest::newRow("untimed threshold: slow answer is fast") << right << 60000 << 0 << fast;
    QTest::newRow("untimed threshold, untimed showing") << right << -1 << 0 << fast;
    // Wrong and solved verdicts are missed whatever the time.
    QTest::newRow("wrong") << int(AttemptVerdict::Wrong) << 900 << 3000 << missed;
    QTest::newRow("solved before any answer") << int(AttemptVerdict::Solved) << -1 << 0 << missed;
}

void TestFactRecord::outcome()
{
    QFETCH(int, verdict);
    QFETCH(int, ms);
    QFETCH(int, threshold);
    QFETCH(int, outcome);
    const std::optional<int> time = ms < 0 ? std::nullopt : std::optional<int>(ms);
    QCOMPARE(int(showingOutcome(AttemptVerdict(verdict), time, *Threshold::fromMs(threshold))),
             outcome);
}

void TestFactRecord::state_data()
{
    QTest::addColumn<QString>("showings");
    QTest::addColumn<int>("state");
    const int notSeen = int(FactState::NotSeen);
    const int missed = int(FactState::Missed);
    const int fluent = int(FactState::Fluent);
    const int slow = int(FactState::Slow);
    const int learning = int(FactState::Learning);
    // The rows agree with this order over the last three showings: a miss last gives Missed; two
    // or more fast ones give Fluent; otherwise a slow last gives Slow and a fast last gives
    // Learning. No showing at all gives NotSeen.
    QTest::newRow("none") << QString() << notSeen;
    QTest::newRow("one fast") << u"F"_qs << learning;
    QTest::newRow("one slow") << u"S"_qs << slow;
    QTest::newRow("one missed") << u"M"_qs << missed;
    QTest::newRow("two fast") << u"FF"_qs << fluent;
    QTest::newRow("fast, missed, fast") << u"FMF"_qs << fluent;
    QTest::newRow("missed last beats fluent") << u"FFFM"_qs << missed;
    QTest::newRow("fluent beats slow last") << u"FFS"_qs << fluent;
    // Of FFSSF only SSF counts: one fast showing, and it is last, so Learning.
    QTest::newRow("only the last three count") << u"FFSSF"_qs << learning;
    // MFS ends slow with only one fast showing, so Slow.
    QTest::newRow("slow last, one fast") << u"MFS"_qs << slow;
    QTest::newRow("fast after misses") << u"MMF"_qs << learning;
}

void TestFactRecord::state()
{
    QFETCH(QString, showings);
    QFETCH(int, state);
    QCOMPARE(int(factState(::showings(showings))), state);
}

void TestFactRecord::threshold_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << 3000 << true << u"3 s"_qs;
    // 1500 shows as "1.5 s", while whole seconds drop the decimal.
    QTest::newRow("lowest") << 1500 << true << u"1.5 s"_qs;
    QTest::newRow("highest") << 6000 << true << u"6 s"_qs;
    QTest::newRow("untimed") << 0 << true << u"untimed"_qs;
    QTest::newRow("below") << 1000 << false << QString();
    QTest::newRow("above") << 6500 << false << QString();
    // 2250 lies between steps; the 11 choices fit 0 plus 1500 to 6000 in steps of 500.
    QTest::newRow("between steps") << 2250 << false << QString();
    QTest::newRow("negative") << -500 << false << QString();
}

void TestFactRecord::threshold()
{
    QFETCH(int, ms);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const std::optional<Threshold> t = Threshold::fromMs(ms);
    QCOMPARE(t.has_value(), valid);
    if (valid) {
        QCOMPARE(t->text(), text);
        QVERIFY(Threshold::choices().contains(*t));
    }
    // A default-constructed Threshold holds kDefaultMs.
    QCOMPARE(Threshold().ms(), Threshold::kDefaultMs);
    QCOMPARE(Threshold::choices().size(), 11);
}

void TestFactRecord::space_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("facts");
    QTest::addColumn<bool>("grid");
    // Addition 1 to 10 gives a 10 by 10 table of 100 facts.
    QTest::newRow("addition 1 to 10") << 0 << 1 << 10 << 10 << 10 << 100 << true;
    QTest::newRow("bounds in any order") << 0 << 10 << 1 << 10 << 10 << 100 << true;
    // Subtraction keeps the larger number left, so only pairs with left ≥ right count: 10 + 9 + …
    // + 1 = 55, still laid out on a 10 by 10 grid.
    QTest::newRow("subtraction keeps the larger left") << 1 << 1 << 10 << 10 << 10 << 55 << true;
    QTest::newRow("multiplication 0 to 20") << 2 << 0 << 20 << 21 << 21 << 441 << true;
    // 21 values still fit a grid; 22 turn the space into a list.
    QTest::newRow("22 values make a list") << 2 << 0 << 21 << 22 << 22 << 484 << false;
    // Multiplication stops at 99, so 90 to 200 leaves 90 to 99: 10 values and 100 facts.
    QTest::newRow("multiplication capped at 99") << 2 << 90 << 200 << 10 << 10 << 100 << true;
    // Divisors 2 to 10 and 1 to 10; quotients 1 to 10 with product at most 20.
    QTest::newRow("division 1 to 20") << 3 << 1 << 20 << 10 << 10 << 46 << true;
    // The fallback range 2 to 32 gives divisors and quotients 2 to 16 (15 each) with a product of
    // at most 32: 15 + 9 + 7 + 5 + 4 + 3 + 3 + 2 + 2 + 6 × 1 = 56 facts.
    QTest::newRow("division that cannot be drawn falls back to 2 to 32")
        << 3 << 5 << 3 << 15 << 15 << 56 << true;
}

void TestFactRecord::space()
{
    QFETCH(int, op);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, facts);
    QFETCH(bool, grid);
    const FactSpace space(*operationAt(op), Range{low, high});
    QCOMPARE(space.firsts().size(), rows);
    QCOMPARE(space.seconds().size(), columns);
    QCOMPARE(space.factCount(), facts);
    QCOMPARE(space.fitsGrid(), grid);
}

void TestFactRecord::retriesBelongToTheShowing()
{
    // 7 x 8: missed, retried right; then two fast showings make it fluent.
    FactRecord record;
    const auto m = Operation::Multiplication;
    record.add(attempt(kToday, m, 7, 8, AttemptVerdict::Wrong, 1500));
    // opens false makes this right answer a retry within the missed showing, so the showing stays
    // missed.
    record.add(attempt(kToday, m, 7, 8, AttemptVerdict::Right, 4000, false));
    QCOMPARE(record.summary({m, 7, 8}).state, FactState::Missed);
    record.add(attempt(kToday, m, 7, 8, AttemptVerdict::Right, 2000));
    // The showings are now missed, then fast; one fast showing gives Learning.
    QCOMPARE(record.summary({m, 7, 8}).state, FactState::Learning);
    record.add(attempt(kToday, m, 7, 8, AttemptVerdict::Right, 2200));
    const FactSummary s = record.summary({m, 7, 8});
    // A second fast showing puts two fast ones among the last three, so Fluent.
    QCOMPARE(s.state, FactState::Fluent);
    // attempts and right count every attempt, retries included: 4 and 3.
    QCOMPARE(s.attempts, 4);
    QCOMPARE(s.right, 3);
    QCOMPARE(s.medianMs, 2000); // of the first answers 1500, 2000, 2200
    // 8 × 7 is a different fact from 7 × 8 and has no showings.
    QCOMPARE(record.summary({m, 8, 7}).state, FactState::NotSeen);
}

void TestFactRecord::weakestFirst()
{
    FactRecord record;
    const auto a = Operation::Addition;
    record.add(attempt(kToday, a, 1, 1, AttemptVerdict::Right, 500));
    record.add(attempt(kToday, a, 1, 1, AttemptVerdict::Right, 500));           // fluent
    record.add(attempt(kToday, a, 2, 2, AttemptVerdict::Right, 9000));          // slow
    record.add(attempt(kToday, a, 3, 3, AttemptVerdict::Solved, std::nullopt)); // missed
    record.add(attempt(kToday, a, 4, 4, AttemptVerdict::Right, 100));           // learning
    record.add(attempt(kToday, Operation::Subtraction, 5, 5, AttemptVerdict::Wrong, 100));
    QList<int> order;
    for (const FactSummary& s : record.seenFacts(a))
        order.append(s.fact.first);
    // Weakest first: Missed, then Learning, Slow and Fluent; the subtraction is left out because
    // seenFacts is asked for addition only.
    QCOMPARE(order, (QList<int>{3, 4, 2, 1}));
}

void TestFactRecord::summaries()
{
    FactRecord record;
    const auto m = Operation::Multiplication;
    // Day 1: 2 x 3 fluent; day 3: 2 x 4 fluent, 2 x 3 missed; 30 x 30 is out of range.
    const QDate d1 = kToday.addDays(-7);
    const QDate d3 = kToday;
    record.add(attempt(d1, m, 2, 3, AttemptVerdict::Right, 1000));
    record.add(attempt(d1, m, 2, 3, AttemptVerdict::Right, 1000));
    record.add(attempt(kToday.addDays(-6), m, 30, 30, AttemptVerdict::Right, 1000));
    record.add(attempt(kToday.addDays(-6), m, 30, 30, AttemptVerdict::Right, 1000));
    record.add(attempt(d3, m, 2, 4, AttemptVerdict::Right, 1000));
    record.add(attempt(d3, m, 2, 4, AttemptVerdict::Right, 1000));
    record.add(attempt(d3, m, 2, 3, AttemptVerdict::Wrong, 1000));
    record.add(attempt(d3, m, 2, 3, AttemptVerdict::Right, 1000, false));
    record.add(attempt(d3, Operation::Addition, 2, 3, AttemptVerdict::Right, 1000));

    QCOMPARE(record.attemptCount(), 9);
    // In 1 to 12 only 2 × 4 stays fluent: 2 × 3 ended on a miss, and 30 × 30 is outside the range.
    QCOMPARE(record.fluentIn(FactSpace(m, Range{1, 12})), 1);
    // attemptsOn counts the four multiplication attempts made today and leaves out the addition.
    QCOMPARE(record.attemptsOn(m, kToday), 4);
    QCOMPARE(record.attemptsInWeek(m, kToday), 6); // the day a week ago is not in it
    const QList<DayProgress> days = record.progress(m);
    // Each day pairs the facts fluent at the end of that day, whatever their range, with the
    // attempts made that day. After day 1 only 2 × 3 is fluent. Six days ago 30 × 30 joins it.
    // Today 2 × 4 turns fluent while 2 × 3 is missed, so the count stays 2, over 4 attempts.
    QCOMPARE(days, (QList<DayProgress>{{d1, 1, 2}, {kToday.addDays(-6), 2, 2}, {d3, 2, 4}}));
}

void TestFactRecord::thresholdChangesTheStates()
{
    for (const int ms : {1500, 0}) {
        FactRecord record(*Threshold::fromMs(ms));
        // Two right answers at 2000 ms are slow under a 1500 ms threshold and fluent once the
        // threshold is untimed.
        record.add(attempt(kToday, Operation::Addition, 1, 2, AttemptVerdict::Right, 2000));
        record.add(attempt(kToday, Operation::Addition, 1, 2, AttemptVerdict::Right, 2000));
        QCOMPARE(record.summary({Operation::Addition, 1, 2}).state,
                 ms ? FactState::Slow : FactState::Fluent);
    }
}

void TestFactRecord::csvFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    // A field is quoted only for a comma, quote or line break, and quotes inside are doubled;
    // empty and non-ASCII text is written unchanged.
    QTest::newRow("plain") << u"fluent"_qs << u"fluent"_qs;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("comma") << u"1,5"_qs << u"\"1,5\""_qs;
    QTest::newRow("quote doubled") << u"say \"hi\""_qs << u"\"say \"\"hi\"\"\""_qs;
    QTest::newRow("line break") << u"a\r\nb"_qs << u"\"a\r\nb\""_qs;
    QTest::newRow("non-ASCII stays") << u"Multiplicación"_qs << u"Multiplicación"_qs;
}

void TestFactRecord::csvFields()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    QCOMPARE(csvField(field), written);
    // Each field goes through csvRow and parseCsv and must come back unchanged next to a plain
    // one.
    QCOMPARE(parseCsv((csvRow({field, u"x"_qs})).toUtf8()), (QList<QStringList>{{field, u"x"_qs}}));
}

void TestFactRecord::csvDocumentRoundTrip()
{
    FactRecord record;
    record.add(attempt(kToday, Operation::Division, 56, 8, AttemptVerdict::Right, 2100));
    record.add(attempt(kToday, Operation::Division, 56, 8, AttemptVerdict::Right, 1900));
    // 56 ÷ 8 is the division fact (8, 7), answered right twice.
    const QByteArray doc = csvDocument(record.seenFacts(Operation::Division));
    QVERIFY(doc.startsWith("\xEF\xBB\xBF"));
    QVERIFY(doc.endsWith("\r\n"));
    const QList<QStringList> rows = parseCsv(doc);
    // The document parses back to the header and one fact row.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), csvHeader());
    // The row holds the operation, divisor, quotient, 2 attempts, 2 right, the median 2000 of 2100
    // and 1900, the day and the state.
    QCOMPARE(rows.at(1), (QStringList{u"Division"_qs, u"8"_qs, u"7"_qs, u"2"_qs, u"2"_qs,
                                      u"2000"_qs, u"2026-12-13"_qs, u"fluent"_qs}));
}

QTEST_GUILESS_MAIN(TestFactRecord)
#include "test_factrecord.moc"
