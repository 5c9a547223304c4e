/*
 * Builds per-pupil class rows from fact records and checks their counts, text cells, spoken cells,
 * the aligned plain-text table and the CSV export. Each test turns compact attempt strings into a
 * FactRecord through recordOf and measures it against the small hand-counted ranges, so fluent and
 * in-range counts can be checked by arithmetic. classRow summarises one pupil. classCells,
 * spokenClassCell and classText render rows made by classRow or classRows. classCsvDocument goes
 * from pupil records straight to bytes that parseCsv reads back.
 */
#include "core/classrecord.h"
#include "core/runstate.h"

#include <QTest>

using namespace quizzle;

namespace {

const QDate kToday(2026, 12, 13);

// Attempts written as "days-ago sign left right verdict ms", verdict R, W or S (solved), ms
// "-" for untimed: "0 * 3 4 R 900".
FactRecord recordOf(const QStringList& attempts)
{
    FactRecord record;
    for (const QString& line : attempts) {
        const QStringList p = line.split(u' ');
        RecordedAttempt a;
        // Days are counted back from kToday, so "3" means three days before it and every test
        // shares the same fixed day.
        a.day = kToday.addDays(-p.at(0).toInt());
        a.operation = p.at(1) == u"+"   ? Operation::Addition
                      : p.at(1) == u"-" ? Operation::Subtraction
                      : p.at(1) == u"*" ? Operation::Multiplication
                                        : Operation::Division;
        a.left = p.at(2).toInt();
        a.right = p.at(3).toInt();
        a.verdict = p.at(4) == u"R"   ? AttemptVerdict::Right
                    : p.at(4) == u"W" ? AttemptVerdict::Wrong
                                      : AttemptVerdict::Solved;
        // Right and wrong attempts get a placeholder answer; the checks here depend only on
        // verdict, day and time.
        a.answer = a.verdict == AttemptVerdict::Solved ? QString() : QStringLiteral("1");
        // A "-" leaves responseMs unset, which makes the attempt untimed.
        if (p.at(5) != u"-")
            a.responseMs = p.at(5).toInt();
        record.add(a);
    }
    return record;
}

// Small ranges whose facts are counted by hand: addition 1-3 (9 facts), subtraction 1-3
// (6: the larger number first), multiplication 2-4 (9), division 2-12 (divisors 2-6 and
// quotients 2-6 with a product of at most 12: 5 + 3 + 2 + 1 + 1 = 12).
NumberRanges smallRanges()
{
    NumberRanges r;
    r[Operation::Addition] = {1, 3};
    r[Operation::Subtraction] = {1, 3};
    r[Operation::Multiplication] = {2, 4};
    r[Operation::Division] = {2, 12};
    return r;
}

using Counts = QList<int>;

} // namespace

class TestClassRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
    void textLinesUpTheRows();
    void csvRoundTrip();
};

void TestClassRecord::rows_data()
{
    QTest::addColumn<QStringList>("attempts");
    QTest::addColumn<Counts>("fluent");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("lastDaysAgo"); // -1: never practised

    // An empty record gives no fluent facts anywhere, no attempts in the week and a null lastDay,
    // which is shown as "never".
    QTest::newRow("never practised") << QStringList() << Counts{0, 0, 0, 0} << 0 << -1;
    // 3 × 4 answered right twice under the threshold becomes fluent, while 2 × 2 seen once stays
    // short of it, so only multiplication counts 1; all three attempts fall in the week.
    QTest::newRow("fluent today") << QStringList{u"0 * 3 4 R 900"_qs, u"0 * 3 4 R 800"_qs,
                                                 u"0 * 2 2 R 700"_qs}
                                  << Counts{0, 0, 1, 0} << 3 << 0;
    // 5000 ms is over the default threshold, so two right answers leave 2 + 3 slow rather than
    // fluent.
    QTest::newRow("slow is not fluent")
        << QStringList{u"1 + 2 3 R 5000"_qs, u"1 + 2 3 R 5000"_qs} << Counts{0, 0, 0, 0} << 2 << 1;
    // Old attempts still count toward fluency (2 + 3 is fluent from ten days back), but the week
    // holds only the attempt six days ago; the one seven days ago falls outside it. lastDay is the
    // newest attempt, six days ago.
    QTest::newRow("a week ago and older") << QStringList{u"10 + 2 3 R 900"_qs, u"10 + 2 3 R 900"_qs,
                                                         u"6 - 3 1 W 900"_qs, u"7 - 3 2 R 900"_qs}
                                          << Counts{1, 0, 0, 0} << 1 << 6;
    // The solved subtraction one day ago is the newest attempt of all, so it sets lastDay even
    // though the fluent fact is a division three days back; 12 ÷ 6 lies inside the 2-12 division
    // range.
    QTest::newRow("last day over every operation")
        << QStringList{u"3 / 12 6 R 900"_qs, u"3 / 12 6 R 900"_qs, u"1 - 3 1 S -"_qs,
                       u"2 + 1 1 R 900"_qs}
        << Counts{0, 0, 0, 1} << 4 << 1;
    // 9 × 9 is outside the 2-4 multiplication range, so it adds no fluent fact, yet its attempts
    // still count for the week and for lastDay.
    QTest::newRow("fluent outside the range not counted")
        << QStringList{u"0 * 9 9 R 900"_qs, u"0 * 9 9 R 900"_qs} << Counts{0, 0, 0, 0} << 2 << 0;
}

void TestClassRecord::rows()
{
    QFETCH(QStringList, attempts);
    QFETCH(Counts, fluent);
    QFETCH(int, week);
    QFETCH(int, lastDaysAgo);
    const ClassRow row = classRow({u"Anna"_qs, recordOf(attempts)}, smallRanges(), kToday);
    QCOMPARE(row.pupil, u"Anna"_qs);
    QCOMPARE(Counts(row.fluent.begin(), row.fluent.end()), fluent);
    // inRange depends only on the ranges, so every row expects the hand counts from smallRanges.
    QCOMPARE(Counts(row.inRange.begin(), row.inRange.end()), (Counts{9, 6, 9, 12}));
    QCOMPARE(row.attemptsInWeek, week);
    QCOMPARE(row.lastDay, lastDaysAgo < 0 ? QDate() : kToday.addDays(-lastDaysAgo));

    // Cell 3 holds multiplication, cell 5 the week's attempts and cell 6 the last day, which reads
    // "never" only when there is no attempt at all.
    const QStringList cells = classCells(row);
    QCOMPARE(cells.size(), classHeader().size());
    QCOMPARE(cells.at(3), u"%1 of 9"_qs.arg(fluent.at(2)));
    QCOMPARE(cells.at(5), QString::number(week));
    QCOMPARE(cells.at(6) == u"never"_qs, lastDaysAgo < 0);
    QCOMPARE(spokenClassCell(row, 3),
             u"Anna, Multiplication: %1 of 9 facts fluent"_qs.arg(fluent.at(2)));
    QCOMPARE(spokenClassCell(row, 5), u"Anna, attempts in the last 7 days: %1"_qs.arg(week));
}

void TestClassRecord::textLinesUpTheRows()
{
    const QList<PupilRecord> pupils{
        {u"Anna"_qs, recordOf({u"0 * 3 4 R 900"_qs, u"0 * 3 4 R 800"_qs})},
        {u"Maximilian-Alexander"_qs, FactRecord()},
    };
    const QList<ClassRow> rows = classRows(pupils, smallRanges(), kToday);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).pupil, u"Maximilian-Alexander"_qs);
    // The text uses CRLF line ends; the first line is a title, the second is blank, and the table
    // starts on the third.
    const QStringList lines = classText(rows, kToday).split(u"\r\n"_qs);
    QVERIFY(lines.at(0).startsWith(u"Quizzle class progress, "_qs));
    QVERIFY(lines.at(1).isEmpty());
    // Heading, then one line per pupil, every one as wide: the columns stand under each other.
    const QStringList table = lines.mid(2, 3);
    QVERIFY(table.at(0).startsWith(u"Pupil "_qs));
    QVERIFY(table.at(1).startsWith(u"Anna "_qs));
    QVERIFY(table.at(2).startsWith(u"Maximilian-Alexander "_qs));
    // Each table line is padded to the heading's width, so the long name widens the first column
    // for every row.
    QCOMPARE(table.at(1).size(), table.at(0).size());
    QCOMPARE(table.at(2).size(), table.at(0).size());
    // "Multiplication" has 14 characters, so column is where that heading ends; the six characters
    // before it in each row are that row's cell, which therefore ends flush with the heading.
    const qsizetype column = table.at(0).indexOf(u"Multiplication"_qs) + 14;
    QCOMPARE(table.at(1).mid(column - 6, 6), u"1 of 9"_qs);
    QCOMPARE(table.at(2).mid(column - 6, 6), u"0 of 9"_qs);
    QVERIFY(table.at(2).endsWith(u"never"_qs));
}

void TestClassRecord::csvRoundTrip()
{
    // The name holds a comma, quotes and a line break, all of which the CSV must quote for the
    // name to come back unchanged.
    const QString odd = u"O'Brien, \"Bo\"\nJr"_qs;
    const QList<PupilRecord> pupils{
        {u"Anna"_qs, recordOf({u"0 * 3 4 R 900"_qs, u"0 / 12 3 W 900"_qs, u"1 + 2 3 R 900"_qs})},
        {odd, recordOf({u"0 - 3 1 S -"_qs})},
        {u"Ода"_qs, FactRecord()},
    };
    const QByteArray document = classCsvDocument(pupils);
    QVERIFY(document.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = parseCsv(document);
    // The class header is the record header with a pupil column put in front.
    QCOMPARE(rows.first(), csvHeader(true));
    QCOMPARE(rows.first().mid(1), csvHeader());
    QCOMPARE(rows.first().first(), u"Pupil"_qs);
    // One row per pupil and fact seen, each the record's row after the pupil's name.
    QList<QStringList> expected;
    for (const PupilRecord& p : pupils) {
        for (const Operation op : kOperations) {
            for (const FactSummary& s : p.record.seenFacts(op))
                expected << (QStringList{p.pupil} + csvFields(s));
        }
    }
    // Three facts come from the first pupil and one from the second; the empty record adds no row.
    QCOMPARE(expected.size(), 4);
    QCOMPARE(rows.mid(1), expected);
    // Rows 1 to 3 belong to the first pupil, so row 4 is the second pupil's, and its name must
    // survive parsing.
    QCOMPARE(rows.at(4).first(), odd);
}

QTEST_GUILESS_MAIN(TestClassRecord)
#include "test_classrecord.moc"
