/*
 * Tests how nextAdaptiveFact chooses the next fact to practise, in four ways. Fixed histories each
 * have one expected next fact. Simulated pupils practise over several days, with rules that must
 * hold whatever the draws. Fluent intervals must grow with the run of fast answers. Choices must
 * match, problem by problem, those of nextByScan, which scans every seen fact. Histories are built
 * through show, which adds showings to a FactRecord. The session passed in is today's problems in
 * order, each with its returning flag. Seeded random sources and a fixed clock make every run
 * repeat exactly.
 */
#include "core/adaptivepractice.h"
#include "core/generator.h"
#include "core/random.h"
#include "core/runstate.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <tuple>

using namespace quizzle;
using namespace Qt::StringLiterals;

// Lets Range be used as a column type in the data-driven tests.
Q_DECLARE_METATYPE(quizzle::Range)

namespace {

const QDate kToday(2026, 12, 13);

// Only multiplication gets a range, 1 to 10; the other operations keep what NumberRanges gives
// them.
NumberRanges tables()
{
    NumberRanges ranges;
    ranges[Operation::Multiplication] = {1, 10};
    return ranges;
}

Fact product(int first, int second)
{
    return {Operation::Multiplication, first, second};
}

// A showing as the record gets it: F fast right, S slow right, M missed (then retried).
void show(FactRecord& record, QDate day, const Fact& fact, QChar outcome)
{
    RecordedAttempt a;
    a.day = day;
    // Every showing is stamped at noon of its day, so attempts order by day.
    a.utcMs = QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
    a.operation = fact.operation;
    a.left = leftOf(fact);
    a.right = rightOf(fact);
    a.verdict = outcome == u'M' ? AttemptVerdict::Wrong : AttemptVerdict::Right;
    // Fast and slow differ only in response time, 1000 ms against 5000 ms.
    a.responseMs = outcome == u'F' ? 1000 : 5000;
    record.add(a);
    // A miss adds a second attempt that is right and does not open a new showing, so one showing
    // holds both the miss and its retry.
    if (outcome == u'M') {
        a.verdict = AttemptVerdict::Right;
        a.opensShowing = false;
        record.add(a);
    }
}

// "3x4" as a fact.
Fact parseFact(const QString& text)
{
    // The text is not checked: it must hold an x between two integers.
    const QStringList sides = text.split(u'x');
    return product(sides.at(0).toInt(), sides.at(1).toInt());
}

// The rule as first written: every seen fact of the operation looked at for each choice.
// The record's queues must choose exactly as it does.
SessionProblem nextByScan(const FactRecord& record, const QList<SessionProblem>& session,
                          Operation op, const NumberRanges& ranges, QDate today,
                          RandomSource& random, const Clock& clock)
{
    struct Candidate
    {
        Fact fact;
        qint64 key;
    };
    // Keeps the candidate with the smallest key, breaking ties by the smaller first number and
    // then the smaller second, so the pick does not depend on the order of the scan.
    const auto offer = [](std::optional<Candidate>& best, const Fact& fact, qint64 key) {
        if (!best || std::tuple(key, fact.first, fact.second) <
                         std::tuple(best->key, best->fact.first, best->fact.second))
            best = Candidate{fact, key};
    };
    const FactSpace space(op, ranges[op]);
    // Facts recorded under another range are skipped unless both of their numbers lie in today's
    // space.
    const auto inSpace = [&](const Fact& f) {
        return space.firsts().contains(f.first) && space.seconds().contains(f.second);
    };
    const auto n = int(session.size());
    struct InSession
    {
        int last = -1;
        int count = 0;
    };
    // For each fact shown today, the index of its last showing and how many times it was shown.
    QHash<Fact, InSession> shown;
    for (int i = 0; i < n; ++i) {
        shown[session.at(i).fact].last = i;
        ++shown[session.at(i).fact].count;
    }
    const bool hasPrevious = n > 0;
    const Fact previous = hasPrevious ? session.last().fact : Fact{};
    // If the last problem was returning, no waiting fact may be chosen next.
    const bool previousReturned = n > 0 && session.last().returning;
    // The choice is tried in this order: waiting, then learning, then a new fact, then fluent
    // facts due, then spare, and finally a plain draw.
    std::optional<Candidate> waiting, learning, fluentDue, spare;
    bool previousKnown = false, anyKnown = false;
    int introduced = 0;
    record.forEachSeen(op, [&](const Fact& fact, const FactRecord::FactHistory& h) {
        if (!inSpace(fact))
            return;
        anyKnown = anyKnown || h.known;
        const auto inSession = shown.constFind(fact);
        const bool seenNow = inSession != shown.cend();
        // previousKnown is set before the early return below, which keeps the last fact out of
        // every queue.
        if (hasPrevious && fact == previous)
            previousKnown = h.known;
        // A fact counts as introduced today when all of its showings are from this session and the
        // first was not fast right, so facts known at first sight cost nothing.
        if (seenNow && inSession->count == h.showings.size() &&
            h.showings.first() != ShowingOutcome::FastRight)
            ++introduced;
        if (hasPrevious && fact == previous)
            return;
        // The number of problems since it was last shown today. For example, 2 for the one shown
        // just before the previous fact.
        const qint64 sinceShown = seenNow ? n - inSession->last : 0;
        // 0 means not known, 1 known but not fluent, and 2 fluent.
        const qint64 kind = !h.known ? 0 : h.state != FactState::Fluent ? 1 : 2;
        // The kind sits in the top bits of the spare key. Within a kind, facts not shown today
        // come first, ordered by the day they were last shown, oldest first. Facts shown today
        // follow (bit 41), the longest-ago first.
        offer(spare, fact,
              (kind << 44) + (seenNow ? (qint64(1) << 41) - sinceShown : h.lastDay.toJulianDay()));
        // Missed today: these rank behind facts missed on earlier days, whose keys are bare day
        // numbers below bit 40, and return in the order they were missed.
        if (seenNow && h.state == FactState::Missed) {
            offer(waiting, fact, (qint64(1) << 40) + inSession->last);
            return;
        }
        // Not shown today, and its last day held a miss, so it waits from that day; a right answer
        // later that same day does not clear it.
        if (!seenNow && h.lastMissedDay.isValid() && h.lastMissedDay == h.lastDay) {
            offer(waiting, fact, h.lastDay.toJulianDay());
            return;
        }
        if (!h.known) {
            if (seenNow) {
                // The gap doubles with each showing today, up to four doublings: kFirstGap, then
                // 2, 4, 8 and 16 times kFirstGap.
                const int gap = adaptive::kFirstGap << std::min(inSession->count - 1, 4);
                // The most overdue comes first, since the key is minus the number of problems past
                // the gap.
                if (sinceShown >= gap)
                    offer(learning, fact, -(sinceShown - gap));
            } else if (h.lastDay < today) {
                offer(learning, fact, (qint64(1) << 40) + h.lastDay.toJulianDay());
            }
        } else if (!seenNow && h.state != FactState::Fluent) {
            // Known but not fluent: due once per day of practice, behind all unknown facts (bit
            // 42).
            if (h.lastDay < today)
                offer(learning, fact, (qint64(1) << 42) + h.lastDay.toJulianDay());
        } else if (!seenNow) {
            // Fluent facts return fluentInterval days after they were last shown, earliest due
            // date first.
            const qint64 due = h.lastDay.toJulianDay() + fluentInterval(h.fastRightRun);
            if (due <= today.toJulianDay())
                offer(fluentDue, fact, due);
        }
    });
    // A waiting fact goes first unless the last problem was itself returning.
    if (waiting && !previousReturned)
        return {waiting->fact, true};
    if (learning)
        return {learning->fact, false};
    // A new fact is allowed only while fewer than kNewPerSession learning facts have been
    // introduced, and only after a known fact, when no fact is known, or at the start.
    if (introduced < adaptive::kNewPerSession && (previousKnown || !anyKnown || !hasPrevious)) {
        // Up to 32 draws to find an unseen fact in the space that was not shown today; if none is
        // found, the remaining queues decide.
        for (int i = 0; i < 32; ++i) {
            const Problem p = drawProblem(op, ranges, random, clock);
            const Fact fact = factOf(op, p.left, p.right);
            if (record.summary(fact).state == FactState::NotSeen && inSpace(fact) &&
                !shown.contains(fact))
                return {fact, false};
        }
    }
    if (fluentDue)
        return {fluentDue->fact, false};
    if (spare)
        return {spare->fact, false};
    // Last resort: a drawn fact that differs from the last one, if 32 draws find such a fact.
    Fact fact;
    for (int i = 0; i < 32; ++i) {
        const Problem p = drawProblem(op, ranges, random, clock);
        fact = factOf(op, p.left, p.right);
        if (!hasPrevious || fact != previous)
            break;
    }
    return {fact, false};
}

} // namespace

class TestAdaptivePractice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextFact_data();
    void nextFact();
    void session_data();
    void session();
    void fluentIntervalsGrow();
    void sameChoiceAsAScan_data();
    void sameChoiceAsAScan();
};

void TestAdaptivePractice::nextFact_data()
{
    // Showings as "day fact outcome", oldest first, the day counted from today: "0" is
    // today's session ("-0" an earlier one today), where an "r"
    // after the outcome marks a fact brought back. The expected fact, with " r" when it
    // comes back as missed, or "new" for one never seen.
    QTest::addColumn<QStringList>("showings");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missed last session, back first")
        << QStringList{u"-1 3x4 M"_s, u"-1 2x2 F"_s, u"-1 2x2 F"_s} << u"3x4 r"_s;
    QTest::newRow("missed, then right in the same session: back in the next")
        << QStringList{u"-1 3x4 M"_s, u"-1 2x2 F"_s, u"-1 3x4 F"_s} << u"3x4 r"_s;
    QTest::newRow("missed two sessions ago, right since: learning, not returning")
        << QStringList{u"-2 3x4 M"_s, u"-1 3x4 S"_s} << u"3x4"_s;
    QTest::newRow("missed in an earlier session today") << QStringList{u"-0 3x4 M"_s} << u"3x4 r"_s;
    // Both facts wait from earlier days with their day numbers as keys, so the older 6x7 wins.
    QTest::newRow("the oldest waiting first")
        << QStringList{u"-2 6x7 M"_s, u"-1 3x4 M"_s} << u"6x7 r"_s;
    QTest::newRow("missed just now: never the very next one")
        << QStringList{u"0 2x2 F"_s, u"0 3x4 M"_s} << u"2x2"_s;
    // 2x2 is the previous fact, so 3x4, missed today at index 0, is the only waiting candidate.
    QTest::newRow("missed one problem ago: back now")
        << QStringList{u"0 3x4 M"_s, u"0 2x2 F"_s} << u"3x4 r"_s;
    QTest::newRow("no two returning facts in a row")
        << QStringList{u"-1 3x4 M"_s, u"-1 6x7 M"_s, u"-3 2x2 F"_s, u"-2 2x2 F"_s, u"0 3x4 F r"_s}
        << u"2x2"_s;
    QTest::newRow("after a problem between, the next returning one")
        << QStringList{u"-1 3x4 M"_s, u"-1 6x7 M"_s,  u"-3 2x2 F"_s,
                       u"-2 2x2 F"_s, u"0 3x4 F r"_s, u"0 2x2 F"_s}
        << u"6x7 r"_s;
    QTest::newRow("a slow fact comes back every session, a fluent one waits")
        << QStringList{u"-1 2x2 F"_s, u"-1 2x2 F"_s, u"-1 2x2 F"_s, u"-1 7x8 S"_s} << u"7x8"_s;
    QTest::newRow("a learning fact comes back in the session after 3 problems")
        << QStringList{u"-3 2x2 F"_s, u"0 7x8 S"_s, u"0 2x2 F"_s, u"0 2x3 F"_s, u"0 2x4 F"_s}
        << u"7x8"_s;
    QTest::newRow("not sooner: a new fact after a known one")
        << QStringList{u"-4 2x2 F"_s, u"-3 2x2 F"_s, u"0 7x8 S"_s, u"0 2x3 F"_s} << u"new"_s;
    QTest::newRow("known at its first showing: back the next session")
        << QStringList{u"-4 2x2 F"_s, u"-3 2x2 F"_s, u"-1 6x7 F"_s} << u"6x7"_s;
    QTest::newRow("no new fact after one still learnt")
        << QStringList{u"-3 2x2 F"_s, u"-2 2x2 F"_s, u"0 2x4 F"_s, u"0 7x8 S"_s} << u"2x2"_s;
    QTest::newRow("four facts still learnt introduced: no more new ones")
        << QStringList{u"-3 2x2 F"_s, u"-2 2x2 F"_s, u"0 7x8 S"_s, u"0 6x8 S"_s,
                       u"0 6x9 S"_s,  u"0 7x7 S"_s,  u"0 7x8 S"_s, u"0 6x8 S"_s,
                       u"0 6x9 S"_s,  u"0 7x7 S"_s,  u"0 2x4 F"_s}
        << u"2x2"_s;
    QTest::newRow("three introduced: one more")
        << QStringList{u"-3 2x2 F"_s, u"-2 2x2 F"_s, u"0 7x8 S"_s, u"0 6x8 S"_s, u"0 6x9 S"_s,
                       u"0 7x8 S"_s,  u"0 6x8 S"_s,  u"0 6x9 S"_s, u"0 2x4 F"_s}
        << u"new"_s;
    QTest::newRow("facts known at their first showing cost nothing")
        << QStringList{u"0 7x8 F"_s, u"0 6x8 F"_s, u"0 6x9 F"_s, u"0 7x7 F"_s, u"0 8x8 F"_s}
        << u"new"_s;
    QTest::newRow("a fluent fact is due after its interval")
        << QStringList{u"-3 9x9 M"_s, u"-2 9x9 F"_s, u"-2 9x9 F"_s, u"0 2x4 F"_s, u"0 7x8 S"_s}
        << u"9x9"_s;
}

void TestAdaptivePractice::nextFact()
{
    QFETCH(QStringList, showings);
    QFETCH(QString, expected);
    FactRecord record;
    QList<SessionProblem> session;
    for (const QString& line : showings) {
        const QStringList parts = line.split(u' ');
        const Fact fact = parseFact(parts.at(1));
        show(record, kToday.addDays(parts.at(0).toInt()), fact, parts.at(2).at(0));
        // Only lines marked "0" join the session. "-0" is also recorded today but stays outside
        // the session list.
        if (parts.at(0) == u"0")
            session.append({fact, parts.size() > 3});
    }
    // A fixed seed and clock make the draw of any new fact repeat from run to run.
    MixingRandom random(7);
    FixedClock clock(36000, kToday);
    const SessionProblem next = nextAdaptiveFact(record, session, Operation::Multiplication,
                                                 tables(), kToday, random, clock);
    // Which new fact comes depends on the draws, so only that it is unseen and not returning is
    // checked.
    if (expected == u"new") {
        QCOMPARE(int(record.summary(next.fact).state), int(FactState::NotSeen));
        QVERIFY(!next.returning);
    } else {
        const QStringList parts = expected.split(u' ');
        QCOMPARE(next.fact, parseFact(parts.at(0)));
        QCOMPARE(next.returning, parts.size() > 1);
    }
}

void TestAdaptivePractice::session_data()
{
    // A pupil who knows the facts below, answering every other fact as the row says, over
    // whole sessions: what may never happen, whatever the draws.
    QTest::addColumn<QString>("knows");
    QTest::addColumn<QChar>("otherwise");
    QTest::addColumn<int>("days");
    QTest::newRow("knows nothing, misses all") << u""_s << QChar(u'M') << 3;
    QTest::newRow("knows the 2 table, slow at the rest") << u"2"_s << QChar(u'S') << 3;
    QTest::newRow("knows the 2 and 5 tables, misses the rest") << u"25"_s << QChar(u'M') << 4;
    QTest::newRow("knows every fact") << u"123456789"_s << QChar(u'F') << 2;
}

void TestAdaptivePractice::session()
{
    QFETCH(QString, knows);
    QFETCH(QChar, otherwise);
    QFETCH(int, days);
    FactRecord record;
    MixingRandom random(11);
    FixedClock clock(36000, kToday);
    // A fact is answered fast when either of its numbers is a known table or is 10, or when all
    // nine tables are known; otherwise it is answered as the row says.
    const auto answer = [&](const Fact& f) {
        const bool known = knows.contains(QString::number(f.first)) ||
                           knows.contains(QString::number(f.second)) || f.first == 10 ||
                           f.second == 10 || knows.size() == 9;
        return known ? QChar(u'F') : otherwise;
    };
    QSet<Fact> missedBefore; // in the session before
    for (int day = 0; day < days; ++day) {
        const QDate today = kToday.addDays(day);
        QList<SessionProblem> session;
        QSet<Fact> missed;
        // A fact missed while no other waits is back by this problem.
        QHash<Fact, int> deadline;
        QSet<Fact> waiting = missedBefore;
        int introducedLearning = 0;
        for (int i = 0; i < 20; ++i) {
            // Five seconds pass per problem, so the clock given to each draw moves on.
            clock.set(clock.secondsSinceMidnight() + 5);
            const SessionProblem next = nextAdaptiveFact(record, session, Operation::Multiplication,
                                                         tables(), today, random, clock);
            // Every choice must lie in the 1 to 10 multiplication space.
            QVERIFY(FactSpace(Operation::Multiplication, {1, 10}).contains(next.fact));
            if (!session.isEmpty()) {
                QVERIFY2(next.fact != session.last().fact, "the same fact twice in a row");
                QVERIFY2(!(next.returning && session.last().returning),
                         "two returning facts in a row");
            }
            // Shown now, so the fact is no longer owed.
            deadline.remove(next.fact);
            waiting.remove(next.fact);
            // Every fact still owed must have a deadline later than this problem.
            for (auto it = deadline.cbegin(); it != deadline.cend(); ++it)
                QCOMPARE_GT(it.value(), i);
            const QChar outcome = answer(next.fact);
            // A fact met for the first time and not answered fast counts against the limit on new
            // facts.
            if (record.summary(next.fact).state == FactState::NotSeen && outcome != u'F') {
                ++introducedLearning;
                // Among known facts: after one the pupil answers fast, once one is known.
                if (!session.isEmpty() && !knows.isEmpty())
                    QCOMPARE(answer(session.last().fact), QChar(u'F'));
            }
            if (outcome == u'M') {
                missed.insert(next.fact);
                // A deadline is set only when no other fact waits, since waiting facts come back
                // one at a time with a problem between them.
                if (waiting.isEmpty())
                    deadline.insert(next.fact, i + 1 + adaptive::kReturnWithin);
                waiting.insert(next.fact);
            }
            show(record, today, next.fact, outcome);
            session.append(next);
        }
        QCOMPARE_LE(introducedLearning, adaptive::kNewPerSession);
        // Every fact missed in the session before must appear somewhere in this one.
        for (const Fact& f : std::as_const(missedBefore)) {
            QVERIFY2(std::any_of(session.cbegin(), session.cend(),
                                 [&](const SessionProblem& p) { return p.fact == f; }),
                     qPrintable(spokenFact(f) + u" missed, not back the next session"_s));
        }
        missedBefore = missed;
    }
}

void TestAdaptivePractice::fluentIntervalsGrow()
{
    int previous = 0;
    // The interval may never shrink as the run of fast answers grows, and never exceed
    // kLongestInterval.
    for (int run = 2; run < 12; ++run) {
        const int interval = fluentInterval(run);
        QCOMPARE_GE(interval, previous);
        QCOMPARE_LE(interval, adaptive::kLongestInterval);
        previous = interval;
    }
    QCOMPARE(fluentInterval(2), 1);
    QCOMPARE_GT(fluentInterval(4), fluentInterval(3));
}

void TestAdaptivePractice::sameChoiceAsAScan_data()
{
    // Sessions of a pupil whose answers follow from the fact, over days and gaps, with
    // facts of another range in the record: the choices of the record's queues and of a
    // plain scan, problem by problem.
    QTest::addColumn<int>("op");
    QTest::addColumn<Range>("range");
    QTest::addColumn<Range>("earlier"); // the range of the first days' practice
    QTest::newRow("multiplication 1 to 10")
        << int(Operation::Multiplication) << Range{1, 10} << Range{1, 10};
    QTest::newRow("multiplication, earlier 2 to 12")
        << int(Operation::Multiplication) << Range{1, 10} << Range{2, 12};
    QTest::newRow("addition 0 to 30") << int(Operation::Addition) << Range{0, 30} << Range{0, 30};
    QTest::newRow("subtraction 0 to 20, earlier 5 to 40")
        << int(Operation::Subtraction) << Range{0, 20} << Range{5, 40};
    QTest::newRow("division 2 to 40") << int(Operation::Division) << Range{2, 40} << Range{2, 40};
}

void TestAdaptivePractice::sameChoiceAsAScan()
{
    QFETCH(int, op);
    QFETCH(Range, range);
    QFETCH(Range, earlier);
    const auto operation = Operation(op);
    FactRecord record;
    // Both sources start from seed 5, so the two choosers stay in step only while each draws as
    // often as the other.
    MixingRandom indexedRandom(5), scanRandom(5);
    FixedClock clock(36000, kToday);
    // Practice falls on days 0, 1, 3, 4, 6, 7 and so on up to 22, so sessions are one or two days
    // apart.
    for (int day = 0; day < 24; day += 1 + day % 3) {
        NumberRanges ranges;
        // Days 0, 1, 3 and 4 use the earlier range, leaving facts from outside the later range in
        // the record.
        ranges[operation] = day < 6 ? earlier : range;
        const QDate today = kToday.addDays(day);
        QList<SessionProblem> session;
        for (int i = 0; i < 25; ++i) {
            // The time depends only on day and problem, is the same for both choosers, and moves 5
            // seconds per problem.
            clock.set(36000 + 5 * (day * 25 + i));
            const SessionProblem next =
                nextAdaptiveFact(record, session, operation, ranges, today, indexedRandom, clock);
            // nextByScan sees the same record and session, and its own random source is in the
            // same state.
            QCOMPARE(nextByScan(record, session, operation, ranges, today, scanRandom, clock),
                     next);
            // The outcome follows from the fact, the day and the block of seven problems: h 0 to 4
            // is fast, 5 to 7 slow, 8 and 9 missed. For example, 3x4 on day 0 at problem 0 gives
            // (21 + 52) % 10 = 3, fast.
            const int h = (next.fact.first * 7 + next.fact.second * 13 + day + i / 7) % 10;
            show(record, today, next.fact, h < 5 ? u'F' : h < 8 ? u'S' : u'M');
            session.append(next);
        }
    }
}

// No GUI application is created: the tests work only on records, dates and draws.
QTEST_GUILESS_MAIN(TestAdaptivePractice)
#include "test_adaptivepractice.moc"
