/*
 * Tests how practice sheets are filled and read: right-aligned number fields, problems drawn for
 * each operation into a fixed count of comma-separated records of left, right and answer, division
 * records whose answer is the quotient, the fallback for division ranges that hold no problem, and
 * parsing of records and of stored sheet numbers. Sheet drawing takes the ranges, a random source
 * and a clock. The test object holds one seeded MixingRandom and a clock fixed at one time, and
 * all test functions share them, so every draw continues one sequence.
 */
#include "core/generator.h"
#include "core/practicesheet.h"
#include "core/random.h"
#include "core/runstate.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace quizzle;

namespace {

// Builds the ranges directly instead of loading settings, so a test that changes one operation
// keeps the others at these values.
RunState defaultRanges()
{
    RunState m;
    m.ranges[Operation::Addition].low = 5, m.ranges[Operation::Addition].high = 25;
    m.ranges[Operation::Subtraction].low = 2, m.ranges[Operation::Subtraction].high = 30;
    m.ranges[Operation::Multiplication].low = 3, m.ranges[Operation::Multiplication].high = 12;
    m.ranges[Operation::Division].low = 2, m.ranges[Operation::Division].high = 32;
    return m;
}

} // namespace

class TestSheetGen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rPadRightAlignsInFiveCharacters_data();
    void rPadRightAlignsInFiveCharacters();
    void sheetsFollowTheirOperationsRule_data();
    void sheetsFollowTheirOperationsRule();
    void divisionWithTheDefaultRangeStaysInItsBounds();
    void divisionRangesWithoutAProblemStillFillTheSheet_data();
    void divisionRangesWithoutAProblemStillFillTheSheet();
    void equalDrawsGiveAZeroDifference();
    void getProbsReplacesEveryRecord();
    void recordsReadBack_data();
    void recordsReadBack();
    void sheetNumbers_data();
    void sheetNumbers();

private:
    MixingRandom m_random{20261205};
    FixedClock m_clock{36000.5};
};

void TestSheetGen::rPadRightAlignsInFiveCharacters_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("padded");
    // Numbers of up to five characters, sign included, are padded on the left to a width of five,
    // so 42 gets three blanks.
    QTest::newRow("one digit") << 7 << "    7";
    QTest::newRow("two digits") << 42 << "   42";
    QTest::newRow("four digits") << 1998 << " 1998";
    QTest::newRow("zero is blank") << 0 << "     ";
    QTest::newRow("five digits") << 12345 << "12345";
    QTest::newRow("negative") << -7 << "   -7";
    // Wider than the field: every digit kept, no blanks.
    QTest::newRow("six digits") << 998001 << "998001";
    QTest::newRow("negative five digits") << -12345 << "-12345";
}

void TestSheetGen::rPadRightAlignsInFiveCharacters()
{
    QFETCH(int, number);
    QFETCH(QString, padded);
    QCOMPARE(rightAligned(number), padded);
}

void TestSheetGen::sheetsFollowTheirOperationsRule_data()
{
    QTest::addColumn<int>("oper");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("usedLow"); // the range the problems come from
    QTest::addColumn<int>("usedHigh");
    QTest::newRow("addition") << 0 << "+" << 5 << 25 << 5 << 25;
    QTest::newRow("subtraction") << 1 << "-" << 2 << 30 << 2 << 30;
    QTest::newRow("multiplication") << 2 << "x" << 3 << 12 << 3 << 12;
    // 99 x 99 = 9801 is the largest square with four digits, and 100 x 100 = 10000 would not fit,
    // which is why 5 to 999 is cut to 99 and 990 to 999 falls back to 3 to 12.
    QTest::newRow("multiplication, widest range that fits") << 2 << "x" << 90 << 99 << 90 << 99;
    QTest::newRow("addition, zero allowed") << 0 << "+" << 0 << 3 << 0 << 3;
    // Stored ranges with products beyond four digits.
    QTest::newRow("multiplication 5 to 999 kept to 99") << 2 << "x" << 5 << 999 << 5 << 99;
    QTest::newRow("multiplication 990 to 999: default range") << 2 << "x" << 990 << 999 << 3 << 12;
}

void TestSheetGen::sheetsFollowTheirOperationsRule()
{
    QFETCH(int, oper);
    QFETCH(QString, sign);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, usedLow);
    QFETCH(int, usedHigh);
    RunState m = defaultRanges();
    m.ranges[Operation::Addition].low = m.ranges[Operation::Subtraction].low =
        m.ranges[Operation::Multiplication].low = int(low);
    m.ranges[Operation::Addition].high = m.ranges[Operation::Subtraction].high =
        m.ranges[Operation::Multiplication].high = int(high);
    PracticeSheet sheet;
    sheet.operation = *operationAt(oper);
    bool sawUnequal = false;
    for (int round = 0; round < 20; ++round) {
        drawSheetProblems(sheet, {m.ranges, m_random, m_clock});
        QCOMPARE(sheet.sign, sign);
        for (const QString& record : sheet.records) {
            // Each record is left,right,answer as plain decimals, and rebuilding it with
            // sheetRecord must give the same text, so the stored form carries no padding or
            // spaces.
            const QStringList parts = record.split(u',');
            QCOMPARE(parts.size(), 3);
            const int left = parts[0].toInt();
            const int right = parts[1].toInt();
            const int answer = parts[2].toInt();
            QCOMPARE(sheetRecord(left, right, answer), record);
            // Every operation here puts the larger operand first, so once left >= right holds,
            // checking right against the low end and left against the high end keeps both operands
            // in range.
            QVERIFY2(left >= right, qPrintable(record));
            QVERIFY2(right >= usedLow && left <= usedHigh, qPrintable(record));
            QVERIFY2(answer <= kMaxAnswer, qPrintable(record)); // a pupil can write it
            sawUnequal = sawUnequal || left != right;
            // No division rows are in this table, so that branch only keeps the switch complete.
            switch (*operationAt(oper)) {
            case Operation::Addition:
                QCOMPARE(answer, left + right);
                break;
            case Operation::Subtraction:
                QCOMPARE(answer, left - right);
                break;
            case Operation::Multiplication:
                QCOMPARE(answer, left * right);
                break;
            case Operation::Division:
                break;
            }
        }
    }
    // At least one record in the 20 sheets must have differing operands, so a generator that
    // always paired a number with itself would fail.
    QVERIFY(sawUnequal);
}

void TestSheetGen::divisionWithTheDefaultRangeStaysInItsBounds()
{
    const RunState m = defaultRanges();
    PracticeSheet sheet;
    sheet.operation = Operation::Division;
    QSet<int> divisors;
    for (int round = 0; round < 40; ++round) {
        drawSheetProblems(sheet, {m.ranges, m_random, m_clock});
        // Division uses the sign U+00F7, and its record stores the quotient as the answer, so left
        // must equal answer times right.
        QCOMPARE(sheet.sign, QStringLiteral("\u00F7"));
        for (const QString& record : sheet.records) {
            const SheetRecord r = parseSheetRecord(record);
            QVERIFY2(r.right >= 2 && r.right <= 11, qPrintable(record));
            QVERIFY2(r.answer >= 2 && r.answer <= 16, qPrintable(record));
            QVERIFY2(r.left <= 32, qPrintable(record));
            QCOMPARE(r.left, r.answer * r.right);
            divisors.insert(r.right);
        }
    }
    // 40 sheets drawn with the default range should show more than five of the ten divisors 2 to
    // 11.
    QVERIFY(divisors.size() > 5);
}

void TestSheetGen::divisionRangesWithoutAProblemStillFillTheSheet_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // 10 to 12 leaves no quotient between 10 and 12 / 2 = 6; 10 to 30 gives quotients 10 to 15,
    // which fit only the divisors 2 and 3; and 1 to 1 and 0 to 0 leave no divisor at all.
    QTest::newRow("low above half of high") << 10 << 12;
    QTest::newRow("no quotient for most divisors") << 10 << 30;
    QTest::newRow("tiny range") << 1 << 1;
    QTest::newRow("zero range") << 0 << 0;
}

void TestSheetGen::divisionRangesWithoutAProblemStillFillTheSheet()
{
    QFETCH(int, low);
    QFETCH(int, high);
    RunState m = defaultRanges();
    m.ranges[Operation::Division].low = int(low);
    m.ranges[Operation::Division].high = int(high);
    PracticeSheet sheet;
    sheet.operation = Operation::Division;
    drawSheetProblems(sheet, {m.ranges, m_random, m_clock});
    for (const QString& record : sheet.records) {
        const SheetRecord r = parseSheetRecord(record);
        // Only exactness and a nonzero divisor are checked, because the operands of such ranges
        // need not come from the stored range.
        QVERIFY2(r.right != 0, qPrintable(record));
        QCOMPARE(r.left, r.answer * r.right);
    }
}

void TestSheetGen::equalDrawsGiveAZeroDifference()
{
    RunState m = defaultRanges();
    // With low and high both 5, every draw is 5 and 5, and the pair is kept rather than drawn
    // again, which gives the answer 0.
    m.ranges[Operation::Subtraction].low = m.ranges[Operation::Subtraction].high = 5;
    PracticeSheet sheet;
    sheet.operation = Operation::Subtraction;
    drawSheetProblems(sheet, {m.ranges, m_random, m_clock});
    for (const QString& record : sheet.records)
        QCOMPARE(record, QStringLiteral("5,5,0"));
}

void TestSheetGen::getProbsReplacesEveryRecord()
{
    const RunState m = defaultRanges();
    PracticeSheet sheet;
    sheet.operation = Operation::Multiplication;
    // Marks every slot, so any record that the draw leaves untouched would still show the marker.
    sheet.records.fill(QStringLiteral("left over"));
    drawSheetProblems(sheet, {m.ranges, m_random, m_clock});
    const auto first = sheet.records;
    QVERIFY(std::find(first.begin(), first.end(), QStringLiteral("left over")) == first.end());
    sheet.operation = Operation::Addition;
    drawSheetProblems(sheet, {m.ranges, m_random, m_clock});
    for (int i = 0; i < kSheetProblems; ++i) {
        const SheetRecord r = parseSheetRecord(sheet.records[i]);
        QCOMPARE(r.answer, r.left + r.right);
    }
    // The second draw both switches the operation and continues the random sequence, so its
    // records must differ from those of the first sheet.
    QVERIFY(sheet.records != first);
}

void TestSheetGen::recordsReadBack_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("answer");
    QTest::newRow("plain") << "17,9,26" << 17 << 9 << 26;
    QTest::newRow("six digits") << "999,999,998001" << 999 << 999 << 998001;
    // Empty, short or non-numeric records read as 0,0,0 instead of failing, and the six-digit row
    // shows that answers wider than the five-character field still parse.
    QTest::newRow("empty, before the first sheet") << "" << 0 << 0 << 0;
    QTest::newRow("two fields") << "17,9" << 0 << 0 << 0;
    QTest::newRow("not numbers") << "a,b,c" << 0 << 0 << 0;
}

void TestSheetGen::recordsReadBack()
{
    QFETCH(QString, record);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, answer);
    const SheetRecord r = parseSheetRecord(record);
    QCOMPARE(r.left, left);
    QCOMPARE(r.right, right);
    QCOMPARE(r.answer, answer);
}

void TestSheetGen::sheetNumbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("number");
    QTest::newRow("default") << "100" << true << 100;
    QTest::newRow("blanks around") << " 250 " << true << 250;
    QTest::newRow("beyond 16 bits") << "70000" << true << 70000;
    // A sheet number is usable only if its successor also fits in a 32-bit int, so 2147483646 is
    // accepted and 2147483647 is not. Values beyond 16 bits are fine and surrounding blanks are
    // accepted, while fractions, exponents, text and empty input are refused.
    QTest::newRow("last with a successor") << "2147483646" << true << 2147483646;
    QTest::newRow("no successor") << "2147483647" << false << 0;
    QTest::newRow("beyond 32 bits") << "99999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("text") << "abc" << false << 0;
    QTest::newRow("fraction") << "101.5" << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
}

void TestSheetGen::sheetNumbers()
{
    QFETCH(QString, stored);
    QFETCH(bool, usable);
    QFETCH(int, number);
    const auto parsed = parseSheetNo(stored);
    QCOMPARE(parsed.has_value(), usable);
    if (usable)
        QCOMPARE(*parsed, number);
}

QTEST_GUILESS_MAIN(TestSheetGen)
#include "test_practicesheet.moc"
