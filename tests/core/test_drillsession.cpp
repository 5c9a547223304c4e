/*
 * Drives DrillSession through typed digits, judging, solving, ticking and clearing. It checks the
 * session's tallies, score and skill texts, the run's log and report, and how an AdaptivePicker
 * takes over the choice of problems. The Drill fixture wires a session to a RunState, a seeded
 * MixingRandom and a FixedClock, so two fixtures built alike draw the same problems, and time
 * moves only by tick. RecordSource stands in for the record that the session's attempt hook
 * builds, and hands it to the picker only while adapts is set. A session must be begun with an
 * operation before digits, judge or solve have any effect.
 */
#include "core/drillsession.h"
#include "core/problempicker.h"
#include "core/random.h"
#include "core/runstate.h"
#include "core/scoring.h"

#include <QTest>

using namespace quizzle;

namespace {

// A run with the default ranges and a session over a seeded source and a still clock.
struct Drill
{
    Drill()
    {
        run.ranges[Operation::Addition] = {5, 25};
        run.ranges[Operation::Subtraction] = {2, 30};
        run.ranges[Operation::Multiplication] = {3, 12};
        run.ranges[Operation::Division] = {2, 32};
    }

    int answer() const
    {
        // The expected answer comes from correctAnswer for the current problem; dereferencing
        // operation() needs a begun problem.
        return correctAnswer(*session.operation(), session.left(), session.right());
    }
    void type(const QString& digits)
    {
        // digitValue turns each character into the 0-9 value that typeDigit takes, so only digit
        // strings make sense here.
        for (const QChar c : digits)
            session.typeDigit(c.digitValue());
    }
    DrillSession::Verdict judge(const QString& digits)
    {
        type(digits);
        // judge gives an empty optional without a problem; this helper dereferences it, so it
        // needs a begun session.
        return *session.judge();
    }
    void answerRight() { judge(QString::number(answer())); }
    // One more than the correct answer can never be right, so this always logs a wrong attempt.
    void answerWrong() { judge(QString::number(answer() + 1)); }
    void wait(int seconds)
    {
        // Each tick counts as one second, which the skill rows given in seconds rely on.
        for (int i = 0; i < seconds; ++i)
            session.tick();
    }

    RunState run;
    MixingRandom random{7};
    FixedClock clock{36000};
    // The session is built from run, random and clock, and members are initialised in declaration
    // order, so it must stay declared after them.
    DrillSession session{run, random, clock};
};

// The record as the drill's hook keeps it, given to the picker while the switch is on.
class RecordSource final : public AdaptiveRecordSource
{
public:
    const FactRecord* adaptiveRecord() override
    {
        // asked counts every request, so a test can tell that the picker consulted the source.
        ++asked;
        // A null record tells the picker there is nothing to adapt to.
        return adapts ? &record : nullptr;
    }
    void keep(const Attempt& a, QDate day)
    {
        RecordedAttempt r;
        r.day = day;
        r.operation = a.operation;
        r.left = a.left;
        r.right = a.right;
        r.answer = a.answer;
        // Correct maps to Right and Wrong to Wrong; every other outcome, such as Assisted from
        // solve, is stored as Solved.
        r.verdict = a.outcome == Outcome::Correct ? AttemptVerdict::Right
                    : a.outcome == Outcome::Wrong ? AttemptVerdict::Wrong
                                                  : AttemptVerdict::Solved;
        // A fixed 1000 ms keeps every right answer timed and under the default threshold.
        r.responseMs = 1000;
        r.opensShowing = opensShowing;
        // A wrong answer keeps the same problem on screen, so the next attempt belongs to that
        // showing and must not open a new one; any other outcome moves on.
        opensShowing = a.outcome != Outcome::Wrong;
        record.add(r);
    }

    bool adapts = false;
    FactRecord record;
    bool opensShowing = true;
    int asked = 0;
};

} // namespace

class TestDrillSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingHappensWithoutAProblem();
    void rightAnswerCountsLogsAndMovesOn();
    void wrongAnswerKeepsTheProblem();
    void typedAnswerIsJudgedAsTyped_data();
    void typedAnswerIsJudgedAsTyped();
    void fifthDigitEmptiesTheAnswer();
    void solveCountsAgainstTheScore();
    void praiseFollowsTheSwitch();
    void skill_data();
    void skill();
    void newSessionKeepsTheLogAndTheReport();
    void pickerWithoutARecordDrawsAsToday_data();
    void pickerWithoutARecordDrawsAsToday();
    void adaptivePickerBringsBackAMissedFact();
};

void TestDrillSession::nothingHappensWithoutAProblem()
{
    Drill d;
    // The first round checks a fresh session. The second checks one that has been used and
    // cleared, with the log and report emptied by hand because clear leaves them in place.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(d.session.typeDigit(4), DrillSession::Entry::Ignored);
        QCOMPARE(d.session.eraseDigit(), DrillSession::Entry::Ignored);
        QVERIFY(!d.session.judge());
        QVERIFY(!d.session.solve());
        QVERIFY(d.session.typedAnswer().isEmpty());
        QVERIFY(d.run.log.isEmpty());
        QCOMPARE(d.session.tallies(), Tallies{});
        // After a session and New, the same holds again.
        d.session.begin(Operation::Addition);
        d.answerRight();
        d.session.clear();
        d.run.log = {};
        d.run.report = {};
    }
}

void TestDrillSession::rightAnswerCountsLogsAndMovesOn()
{
    Drill d;
    d.session.begin(Operation::Multiplication);
    // begin already counts the first problem shown.
    QCOMPARE(d.session.tallies().problems, 1);
    const int left = d.session.left();
    const int right = d.session.right();
    const QString typed = QString::number(left * right);
    const auto verdict = d.judge(typed);
    QVERIFY(verdict.right);
    QCOMPARE(verdict.answer, typed);
    QCOMPARE(d.session.rightAnswers(), 1);
    // Problems reads 2 because a right answer draws the next problem at once; the run's report
    // mirrors the tallies.
    QCOMPARE(d.session.tallies(), (Tallies{2, 1, 0}));
    QCOMPARE(d.run.report, d.session.tallies());
    QCOMPARE(d.run.log.size(), 1);
    QCOMPARE(d.run.log.at(1),
             (Attempt{left, Operation::Multiplication, right, typed, Outcome::Correct}));
    // Judging empties the typed answer for the next problem.
    QVERIFY(d.session.typedAnswer().isEmpty());
    QCOMPARE(d.session.scoreText(), QStringLiteral("100 %"));
}

void TestDrillSession::wrongAnswerKeepsTheProblem()
{
    Drill d;
    d.session.begin(Operation::Subtraction);
    const int left = d.session.left();
    const int right = d.session.right();
    d.answerWrong();
    d.answerWrong();
    QCOMPARE(d.session.left(), left);
    QCOMPARE(d.session.right(), right);
    QCOMPARE(d.session.wrongAnswers(), 2);
    // Wrong answers keep the problem, so the problem count stays 1 while wrong climbs to 2.
    QCOMPARE(d.session.tallies(), (Tallies{1, 0, 2}));
    d.answerRight();
    QCOMPARE(d.run.log.size(), 3);
    QCOMPARE(d.session.tallies(), (Tallies{2, 1, 2}));
    // 1 right out of 3 judged answers gives 33 %.
    QCOMPARE(d.session.scoreText(), QStringLiteral("33 %"));
}

void TestDrillSession::typedAnswerIsJudgedAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("logged");
    // Judging with nothing typed logs "0"; "007" is logged as typed, while its value 7 decides
    // whether it is right.
    QTest::newRow("nothing typed is judged 0") << QString() << QStringLiteral("0");
    QTest::newRow("leading zeros kept") << QStringLiteral("007") << QStringLiteral("007");
}

void TestDrillSession::typedAnswerIsJudgedAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, logged);
    Drill d;
    d.run.ranges[Operation::Addition] = {5, 25};
    d.session.begin(Operation::Addition);
    const auto verdict = d.judge(typed);
    QCOMPARE(verdict.answer, logged);
    QCOMPARE(d.run.log.at(1).answer, logged);
    QCOMPARE(verdict.right, logged.toInt() == d.run.log.at(1).left + d.run.log.at(1).right);
}

void TestDrillSession::fifthDigitEmptiesTheAnswer()
{
    Drill d;
    d.session.begin(Operation::Addition);
    d.type(QStringLiteral("1234"));
    // Four digits fill the answer. A fifth empties it instead of being added, and the next digit
    // starts afresh.
    QCOMPARE(d.session.typeDigit(5), DrillSession::Entry::AnswerFull);
    QVERIFY(d.session.typedAnswer().isEmpty());
    QCOMPARE(d.session.typeDigit(6), DrillSession::Entry::Appended);
    QCOMPARE(d.session.eraseDigit(), DrillSession::Entry::Removed);
    // Erasing from an empty answer is ignored.
    QCOMPARE(d.session.eraseDigit(), DrillSession::Entry::Ignored);
}

void TestDrillSession::solveCountsAgainstTheScore()
{
    Drill d;
    d.session.begin(Operation::Division);
    for (int i = 0; i < 3; ++i)
        d.answerRight();
    d.answerWrong();
    d.type(QStringLiteral("5"));
    const int left = d.session.left();
    const int right = d.session.right();
    const auto solved = d.session.solve();
    QVERIFY(solved);
    // solve logs the problem with its correct answer, not the "5" that was typed, and with an
    // Assisted outcome.
    QCOMPARE(*solved, (Attempt{left, Operation::Division, right, QString::number(left / right),
                               Outcome::Assisted}));
    // 3 right out of 5 answers (3 right, 1 wrong, 1 solved) gives 60 %.
    QCOMPARE(d.session.scoreText(), QStringLiteral("60 %"));
    QCOMPARE(d.session.wrongAnswers(), 1);
    QCOMPARE(d.session.assistedAnswers(), 1);
    // The tallies count the solve as wrong, while wrongAnswers and assistedAnswers keep the two
    // apart.
    QCOMPARE(d.session.tallies().wrong, 2);
    // The digit typed before solving does not carry over into the next problem.
    QVERIFY(d.session.typedAnswer().isEmpty());
    QCOMPARE(d.run.log.at(d.run.log.size()), *solved);
}

void TestDrillSession::praiseFollowsTheSwitch()
{
    Drill d;
    d.session.begin(Operation::Addition);
    d.type(QString::number(d.answer()));
    // With usePraise off, a right answer carries no praise; once it is switched on, the praise is
    // one of praiseWords.
    QVERIFY(d.session.judge()->praise.isEmpty());
    d.run.usePraise = true;
    // The right answer moved the session on, so the answer is worked out again for the new
    // problem.
    d.type(QString::number(d.answer()));
    QVERIFY(praiseWords().contains(d.session.judge()->praise));
}

void TestDrillSession::skill_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    // The rows agree with 100 × (right − wrong) / seconds, kept between 0 and 100 and shown with
    // one decimal. For example, 10 right and 2 wrong in 120 s give 800 / 120 = 6.67, shown as 6.7.
    // A whole value drops ".0", a value under 1 drops its leading zero, and 0 seconds give 0.
    QTest::newRow("worked example: 10 right, 2 wrong in 120 s") << 10 << 2 << 120 << u"6.7"_qs;
    QTest::newRow("whole value loses its point") << 1 << 0 << 20 << u"5"_qs;
    QTest::newRow("half keeps no leading zero") << 1 << 0 << 200 << u".5"_qs;
    QTest::newRow("as many right as wrong") << 3 << 3 << 60 << u"0"_qs;
    QTest::newRow("more wrong than right") << 1 << 4 << 120 << u"0"_qs;
    QTest::newRow("more than one a second") << 5 << 0 << 2 << u"100"_qs;
    QTest::newRow("within the first second") << 2 << 0 << 0 << u"0"_qs;
    QTest::newRow("a wrong first answer") << 0 << 1 << 5 << u"0"_qs;
}

void TestDrillSession::skill()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    Drill d;
    d.session.begin(Operation::Addition);
    // Time passes before any answer; with the still clock, only these ticks set the elapsed
    // seconds that the skill is worked from.
    d.wait(seconds);
    for (int i = 0; i < wrong; ++i)
        d.answerWrong();
    for (int i = 0; i < right; ++i)
        d.answerRight();
    QCOMPARE(d.session.skillText(), shown);
    // The run keeps a copy of the session's skill text.
    QCOMPARE(d.run.skillText, shown);
}

void TestDrillSession::newSessionKeepsTheLogAndTheReport()
{
    Drill d;
    d.session.begin(Operation::Addition);
    d.wait(30);
    d.answerRight();
    d.answerWrong();
    const Tallies report = d.run.report;
    // clear ends the session and its counts but keeps the run's report and log. The run's skill
    // text stays at its last value, "0" from one right and one wrong.
    d.session.clear();
    QVERIFY(!d.session.hasProblem());
    QCOMPARE(d.session.elapsedSeconds(), 0);
    QCOMPARE(d.session.tallies(), Tallies{});
    QCOMPARE(d.run.report, report);
    QCOMPARE(d.run.log.size(), 2);
    QVERIFY(!d.session.scoreText());
    QVERIFY(d.session.skillText().isEmpty());
    QCOMPARE(d.run.skillText, QStringLiteral("0"));
    d.session.begin(Operation::Subtraction);
    // The next begin restarts the tallies, and the report follows them.
    QCOMPARE(d.session.tallies().problems, 1);
    QCOMPARE(d.run.report.problems, 1);
}

void TestDrillSession::pickerWithoutARecordDrawsAsToday_data()
{
    QTest::addColumn<bool>("praise");
    QTest::newRow("praise off") << false;
    QTest::newRow("praise on, a draw for each right answer") << true;
}

void TestDrillSession::pickerWithoutARecordDrawsAsToday()
{
    // The adaptive picker while the switch is off (or nothing is recorded) against the
    // session's own random draw: the same problems from the same draws, in every operation.
    QFETCH(bool, praise);
    // Both fixtures use seed 7, so they draw alike only as long as each takes the same actions in
    // the same order.
    Drill today, picked;
    RecordSource source;
    AdaptivePicker picker(source, picked.run.pupilSession);
    picked.session.setPicker(&picker);
    // Praise is switched alike in both, since the praise row expects a draw for each right answer,
    // and a difference would put the two sources out of step.
    today.run.usePraise = picked.run.usePraise = praise;
    for (const Operation op : kOperations) {
        today.session.begin(op);
        picked.session.begin(op);
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(picked.session.left(), today.session.left());
            QCOMPARE(picked.session.right(), today.session.right());
            for (Drill* d : {&today, &picked}) {
                // Every fifth problem from i = 2 gets a wrong answer first, and every seventh from
                // i = 3 is solved instead of answered, so the wrong, solved and right paths all
                // draw.
                if (i % 5 == 2)
                    d->answerWrong();
                if (i % 7 == 3)
                    d->session.solve();
                else
                    d->answerRight();
            }
        }
    }
    QCOMPARE(picked.run.log.attempts(), today.run.log.attempts());
    QCOMPARE_GT(source.asked, 0);
    // Every problem shown is kept for the pupil's session.
    QCOMPARE(picked.run.pupilSession.size(), 4 * 31);
}

void TestDrillSession::adaptivePickerBringsBackAMissedFact()
{
    Drill d;
    RecordSource source;
    source.adapts = true;
    // The hook runs with the log already holding the attempt, which the size check confirms.
    d.session.onAttempt([&](const Attempt& a) {
        source.keep(a, d.clock.today());
        QCOMPARE(d.run.log.size(), source.record.attemptCount());
    });
    AdaptivePicker picker(source, d.run.pupilSession);
    d.session.setPicker(&picker);
    d.session.begin(Operation::Multiplication);
    // The first problem is missed once and then answered right, which should make the picker bring
    // it back.
    const Fact missed = factOf(Operation::Multiplication, d.session.left(), d.session.right());
    d.answerWrong();
    d.answerRight();
    QList<Fact> next;
    for (int i = 0; i < adaptive::kReturnWithin; ++i) {
        next.append(factOf(Operation::Multiplication, d.session.left(), d.session.right()));
        d.answerRight();
    }
    // The missed fact does not come straight back, but it does return within kReturnWithin
    // problems.
    QVERIFY(next.first() != missed);
    QVERIFY(next.contains(missed));
    // The pupil's session holds the first problem, the kReturnWithin problems that follow, and the
    // one drawn after the last right answer.
    QCOMPARE(d.run.pupilSession.size(), 1 + adaptive::kReturnWithin + 1);
    // Index 0 of the pupil's session is the first problem, so next[i] sits at i + 1, and that
    // entry must be marked as returning.
    QVERIFY(d.run.pupilSession.at(next.indexOf(missed) + 1).returning);
}

QTEST_GUILESS_MAIN(TestDrillSession)
#include "test_drillsession.moc"
