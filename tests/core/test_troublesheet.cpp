/*
 * Tests that troubleFacts picks and orders the facts a pupil has trouble with from a record of
 * showings, and that drawTroubleSheet puts those facts at the head of a sheet. The helpers turn
 * short text lines into a FactRecord, give a fixed set of number ranges, and render facts back as
 * "6*3"-style text, so expectations read as problem lists. The sheet test builds its record in a
 * loop and checks how many trouble facts come back. It then replays a second random source with
 * the same seed to predict the problems that follow the trouble facts.
 */
#include "core/practicesheet.h"
#include "core/random.h"
#include "core/runstate.h"
#include "core/troublesheet.h"

#include <QRegularExpression>
#include <QTest>

using namespace quizzle;

namespace {

const QDate kToday(2026, 12, 13);

// Any sign other than '+', '-' and '*' maps to Division, so '/' and any other character end up
// there.
Operation operationOf(QChar sign)
{
    return sign == u'+'   ? Operation::Addition
           : sign == u'-' ? Operation::Subtraction
           : sign == u'*' ? Operation::Multiplication
                          : Operation::Division;
}

// Showings written as "days-ago left sign right outcomes", outcomes oldest first: F fast
// right, S slow right, M missed. "0 6*3 MMS": 6 x 3 missed twice, then slow.
FactRecord recordOf(const QStringList& lines)
{
    FactRecord record;
    for (const QString& line : lines) {
        const QStringList p = line.split(u' ');
        const QString problem = p.at(1);
        // The search starts at index 1 so that a minus at the front of the left number is not
        // taken for the sign; for "56/8" at is 2, giving left 56 and right 8.
        const qsizetype at = problem.indexOf(QRegularExpression(QStringLiteral("[-+*/]"), {}), 1);
        RecordedAttempt a;
        a.day = kToday.addDays(-p.at(0).toInt());
        a.operation = operationOf(problem.at(at));
        a.left = problem.left(at).toInt();
        a.right = problem.mid(at + 1).toInt();
        // Each outcome letter adds one attempt with the same day and problem, oldest first; M is
        // Wrong, F and S are both Right and differ only in response time, 900 ms against 5000 ms.
        for (QChar outcome : p.at(2)) {
            a.verdict = outcome == u'M' ? AttemptVerdict::Wrong : AttemptVerdict::Right;
            a.responseMs = outcome == u'F' ? 900 : 5000;
            record.add(a);
        }
    }
    return record;
}

// The "only the range's facts" row depends on multiplication being limited to 2–9 here.
NumberRanges ranges()
{
    NumberRanges r;
    r[Operation::Addition] = {5, 25};
    r[Operation::Subtraction] = {2, 30};
    r[Operation::Multiplication] = {2, 9};
    r[Operation::Division] = {2, 64};
    return r;
}

// Facts as their problems: "6*3 56/8".
QString problems(const QList<Fact>& facts)
{
    QStringList texts;
    for (const Fact& f : facts) {
        // The reverse of operationOf, so a fact prints with the sign that recordOf reads.
        const char* sign = f.operation == Operation::Addition         ? "+"
                           : f.operation == Operation::Subtraction    ? "-"
                           : f.operation == Operation::Multiplication ? "*"
                                                                      : "/";
        texts << QString::number(leftOf(f)) + QLatin1String(sign) + QString::number(rightOf(f));
    }
    return texts.join(u' ');
}

} // namespace

class TestTroubleSheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void troubleFacts_data();
    void troubleFacts();
    void sheet_data();
    void sheet();
};

void TestTroubleSheet::troubleFacts_data()
{
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");

    // 6*3 leads on two misses and 7*5 follows on one; of the unmissed facts 5*5 (F) comes before
    // 4*4 (S), and 8*2 (FF) is not returned.
    QTest::newRow("most missed first, then the weakest state")
        << QStringList{u"0 4*4 S"_qs, u"0 5*5 F"_qs, u"0 7*5 M"_qs, u"0 6*3 MMS"_qs, u"0 8*2 FF"_qs}
        << u"*"_qs << u"6*3 7*5 5*5 4*4"_qs;
    QTest::newRow("fluent and once fast are no trouble")
        << QStringList{u"0 9*9 MFF"_qs, u"0 8*8 SFF"_qs} << u"*"_qs << QString();
    // All three were missed once, so they are ordered by day: 3*3 one day ago, then 8*7 two days
    // ago, then 9*2 three days ago.
    QTest::newRow("the later miss first among equals")
        << QStringList{u"3 9*2 M"_qs, u"1 3*3 M"_qs, u"2 8*7 M"_qs} << u"*"_qs << u"3*3 8*7 9*2"_qs;
    // 7*3 and 3*7 stay two facts in the order the record gives them, and 5+17 is left out because
    // the sheet is multiplication.
    QTest::newRow("either way round, as shown")
        << QStringList{u"0 7*3 M"_qs, u"0 3*7 M"_qs, u"0 5+17 M"_qs} << u"*"_qs << u"3*7 7*3"_qs;
    // 12*2 falls outside 2–9 on its left number and 9*1 on its right, so only 9*2 remains.
    QTest::newRow("only the range's facts")
        << QStringList{u"0 12*2 M"_qs, u"0 9*1 M"_qs, u"0 9*2 M"_qs} << u"*"_qs << u"9*2"_qs;
    QTest::newRow("only the sheet's operation")
        << QStringList{u"0 9+6 M"_qs, u"0 9*6 M"_qs, u"0 9-6 M"_qs} << u"+"_qs << u"9+6"_qs;
    // 63/9 leads on two misses, 56/8 follows on one, and 80/8 is not returned under these ranges.
    QTest::newRow("division as divisor and quotient")
        << QStringList{u"0 56/8 M"_qs, u"0 63/9 MM"_qs, u"0 80/8 M"_qs} << u"/"_qs
        << u"63/9 56/8"_qs;
}

void TestTroubleSheet::troubleFacts()
{
    QFETCH(QStringList, record);
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    // An empty expected string matches no facts, because joining an empty list gives an empty
    // string.
    QCOMPARE(
        problems(quizzle::troubleFacts(recordOf(record), operationOf(operation.at(0)), ranges())),
        expected);
}

void TestTroubleSheet::sheet_data()
{
    QTest::addColumn<int>("trouble");
    QTest::addColumn<int>("onSheet");
    // trouble is how many trouble facts the record holds and onSheet is how many should lead the
    // sheet; the last row expects 40 to be cut to 35.
    QTest::newRow("none: an ordinary sheet") << 0 << 0;
    QTest::newRow("a few") << 5 << 5;
    QTest::newRow("half") << 18 << 18;
    QTest::newRow("a sheet full") << 35 << 35;
    QTest::newRow("more than fit") << 40 << 35;
}

void TestTroubleSheet::sheet()
{
    QFETCH(int, trouble);
    QFETCH(int, onSheet);
    // Facts of multiplication 1-9, the larger number first, missed the more the earlier.
    QStringList lines;
    // Walks 9*1 to 9*9, then 8*1 to 8*8 and so on, which gives more than the 40 facts the largest
    // row needs; line n (from 0) is missed 41 − n times, so the first has 41 misses and the
    // fortieth has 2.
    for (int left = 9, right = 1; lines.size() < trouble;) {
        lines << u"0 %1*%2 %3"_qs.arg(left).arg(right).arg(QString(1 + (40 - lines.size()), u'M'));
        if (++right > left) {
            --left;
            right = 1;
        }
    }
    NumberRanges r = ranges();
    // Widened to 1–9 so that facts with a 1, such as 9*1, count as trouble.
    r[Operation::Multiplication] = {1, 9};
    const QList<Fact> facts = quizzle::troubleFacts(recordOf(lines), Operation::Multiplication, r);
    QCOMPARE(facts.size(), trouble);

    // Both sources have seed 7; random is handed to drawTroubleSheet and same is replayed through
    // drawSheetProblem, so the comparison expects the trouble facts to use none of random's
    // values.
    MixingRandom random(7), same(7);
    FixedClock clock(36000.5, kToday);
    PracticeSheet sheet;
    sheet.operation = Operation::Multiplication;
    drawTroubleSheet(sheet, SheetDraw{r, random, clock}, facts);
    // A multiplication sheet shows "x" as its sign.
    QCOMPARE(sheet.sign, u"x"_qs);
    // The trouble facts first, in their order; then problems drawn as for any sheet, from
    // the same random source.
    PracticeSheet drawn;
    drawn.operation = Operation::Multiplication;
    for (int i = 0; i < kSheetProblems; ++i) {
        if (i < onSheet) {
            const Fact& f = facts.at(i);
            // A trouble fact's record holds its left number, its right number and their product as
            // the answer.
            QCOMPARE(sheet.records.at(i),
                     sheetRecord(leftOf(f), rightOf(f), leftOf(f) * rightOf(f)));
        } else {
            drawSheetProblem(drawn, SheetDraw{r, same, clock});
            QCOMPARE(sheet.records.at(i), sheetRecord(drawn.left, drawn.right, drawn.answer));
        }
    }
    // Checks the data table itself: whenever trouble facts could fill half the sheet (rounded up),
    // the row must expect at least that many on it.
    if (trouble >= (kSheetProblems + 1) / 2)
        QVERIFY(onSheet >= (kSheetProblems + 1) / 2);
}

QTEST_GUILESS_MAIN(TestTroubleSheet)
#include "test_troublesheet.moc"
