/*
 * Table-driven checks of the scoring helpers: the log line for a problem, the correct answer, the
 * percent score, the skill value with its text and bar position, reading numbers from text, the
 * clock text and the praise words. Each _data slot fills named columns and rows, and its matching
 * slot fetches one row per run and compares the helper's result. The helpers take everything they
 * need as arguments, so no row depends on another.
 */
#include "app/module1.h"
#include "session/scoring.h"

#include <QSet>
#include <QTest>

using namespace quizzle;

class TestScoring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void logLines_data();
    void logLines();
    void assistedLines_data();
    void assistedLines();
    void twoEntriesJoinIntoOneRow();
    void results_data();
    void results();
    void score_data();
    void score();
    void skillPattern_data();
    void skillPattern();
    void skillShown_data();
    void skillShown();
    void barPosition_data();
    void barPosition();
    void numericValue_data();
    void numericValue();
    void clock_data();
    void clock();
    void praiseList();
};

// Operation codes in these rows are 0 plus, 1 minus, 2 times and 3 division, which match the
// Addition and Multiplication names used below. A log entry joins three parts: the problem text
// with the answer as typed, the outcome word, and an ending chosen by the entry's index. Odd
// indexes end in two tabs and even ones in CR LF.
void TestScoring::logLines_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("oper");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    QTest::newRow("odd element ends in two tabs")
        << 12 << 0 << 7 << u"19"_qs << kOutcomeCorrect << 1 << u"12 + 7 = 19 - Correct\t\t"_qs;
    QTest::newRow("even element ends in CR LF")
        << 6 << 2 << 4 << u"20"_qs << kOutcomeWrong << 2 << u"6 x 4 = 20 - Wrong\r\n"_qs;
    // The typed answer is written as typed, leading zeros and all, with no padding; only an empty
    // answer is replaced, by 0.
    QTest::newRow("leading zeros kept as typed")
        << 4 << 0 << 3 << u"007"_qs << kOutcomeCorrect << 3 << u"4 + 3 = 007 - Correct\t\t"_qs;
    QTest::newRow("nothing typed is 0")
        << 19 << 1 << 7 << QString() << kOutcomeWrong << 4 << u"19 - 7 = 0 - Wrong\r\n"_qs;
    QTest::newRow("division sign")
        << 56 << 3 << 8 << u"7"_qs << kOutcomeCorrect << 10 << u"56 \u00F7 8 = 7 - Correct\r\n"_qs;
    QTest::newRow("three digits, no padding") << 999 << 1 << 100 << u"899"_qs << kOutcomeCorrect
                                              << 31 << u"999 - 100 = 899 - Correct\t\t"_qs;
}

void TestScoring::logLines()
{
    QFETCH(int, left);
    QFETCH(int, oper);
    QFETCH(int, right);
    QFETCH(QString, typed);
    QFETCH(QString, outcome);
    QFETCH(int, index);
    QFETCH(QString, line);
    QCOMPARE(logProblemText(left, qint16(oper), right, typed) + outcome + logEnding(index), line);
}

// An assisted line takes no typed answer and no index. It writes the correct answer from
// correctAnswer, and every row ends in CR LF.
void TestScoring::assistedLines_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("oper");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("line");
    QTest::newRow("addition") << 12 << 0 << 7 << u"12 + 7 = 19 - Assisted\r\n"_qs;
    QTest::newRow("subtraction to 0") << 9 << 1 << 9 << u"9 - 9 = 0 - Assisted\r\n"_qs;
    QTest::newRow("multiplication") << 12 << 2 << 11 << u"12 x 11 = 132 - Assisted\r\n"_qs;
    QTest::newRow("division") << 56 << 3 << 8 << u"56 \u00F7 8 = 7 - Assisted\r\n"_qs;
}

void TestScoring::assistedLines()
{
    QFETCH(int, left);
    QFETCH(int, oper);
    QFETCH(int, right);
    QFETCH(QString, line);
    const qint32 answer = correctAnswer(qint16(oper), left, right);
    QCOMPARE(assistedLogLine(left, qint16(oper), right, answer), line);
}

// Index 1 then index 2 makes one full row: the first entry's two tabs run straight into the second
// entry, which closes the row with CR LF.
void TestScoring::twoEntriesJoinIntoOneRow()
{
    const QString first =
        logProblemText(12, Addition, 7, u"19"_qs) + kOutcomeCorrect + logEnding(1);
    const QString second =
        logProblemText(6, Multiplication, 4, u"20"_qs) + kOutcomeWrong + logEnding(2);
    QCOMPARE(first + second, u"12 + 7 = 19 - Correct\t\t6 x 4 = 20 - Wrong\r\n"_qs);
}

// Division rounds a tie to even, so 5 / 2 = 2.5 goes down to 2 and 7 / 2 = 3.5 goes up to 4.
// Division by zero gives 0, and so does an unknown operation code. A sum past the 32-bit top stays
// at INT32_MAX instead of wrapping.
void TestScoring::results_data()
{
    QTest::addColumn<int>("oper");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("result");
    QTest::newRow("addition") << 0 << 12 << 7 << 19;
    QTest::newRow("subtraction") << 1 << 19 << 7 << 12;
    QTest::newRow("multiplication") << 2 << 999 << 999 << 998001;
    QTest::newRow("division exact") << 3 << 56 << 8 << 7;
    QTest::newRow("division half down to even") << 3 << 5 << 2 << 2;
    QTest::newRow("division half up to even") << 3 << 7 << 2 << 4;
    QTest::newRow("division by zero") << 3 << 5 << 0 << 0;
    QTest::newRow("unknown operation") << 7 << 5 << 3 << 0;
    QTest::newRow("sum beyond 32 bits stays at the top")
        << 0 << int(INT32_MAX) << 1 << int(INT32_MAX);
}

void TestScoring::results()
{
    QFETCH(int, oper);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, result);
    QCOMPARE(correctAnswer(qint16(oper), left, right), result);
}

// The percent is right × 100 / (right + wrong), rounded half to even. For example, 10 of 12 is
// 83.33 and shows "83 %", 1 of 8 is 12.5 and goes to 12, and 3 of 8 is 37.5 and goes to 38. With
// both counters at 32767 the total of 65534 no longer fits in 16 bits, yet the result is still 50.
// With no answers yet, both helpers return no value.
void TestScoring::score_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("text"); // empty: no score yet
    QTest::newRow("worked example 10 of 12") << 10 << 2 << u"83 %"_qs;
    QTest::newRow("3 of 5") << 3 << 2 << u"60 %"_qs;
    QTest::newRow("12.5 to even 12") << 1 << 7 << u"12 %"_qs;
    QTest::newRow("37.5 to even 38") << 3 << 5 << u"38 %"_qs;
    QTest::newRow("62.5 to even 62") << 5 << 3 << u"62 %"_qs;
    QTest::newRow("2 of 3") << 2 << 1 << u"67 %"_qs;
    QTest::newRow("all wrong") << 0 << 4 << u"0 %"_qs;
    QTest::newRow("all right") << 4 << 0 << u"100 %"_qs;
    QTest::newRow("counters at their top") << 32767 << 32767 << u"50 %"_qs;
    QTest::newRow("no answer yet") << 0 << 0 << QString();
}

// scoreText must equal scorePercent followed by " %", and this is checked on every row that has a
// score.
void TestScoring::score()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, text);
    const std::optional<QString> shown = scoreText(qint16(right), qint16(wrong));
    const std::optional<qint32> percent = scorePercent(qint16(right), qint16(wrong));
    if (text.isEmpty()) {
        QVERIFY(!shown);
        QVERIFY(!percent);
        return;
    }
    QVERIFY(shown && percent);
    QCOMPARE(*shown, text);
    QCOMPARE(QString::number(*percent) + u" %"_qs, text);
}

// The pattern has one decimal and no leading zero, and it keeps the point on a whole value: 5
// gives "5.", 0.5 gives ".5" and 0 gives only ".". Rounding comes first, so 0.04 becomes "." and
// 0.96 becomes "1.". The whole part can have any number of digits.
void TestScoring::skillPattern_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("6.666") << 6.666 << u"6.7"_qs;
    QTest::newRow("5") << 5.0 << u"5."_qs;
    QTest::newRow("0.5") << 0.5 << u".5"_qs;
    QTest::newRow("0") << 0.0 << u"."_qs;
    QTest::newRow("-2.5") << -2.5 << u"-2.5"_qs;
    QTest::newRow("0.04 rounds to nothing") << 0.04 << u"."_qs;
    QTest::newRow("0.96 rounds up to a whole") << 0.96 << u"1."_qs;
    QTest::newRow("no digit limit") << 1234.56 << u"1234.6"_qs;
}

void TestScoring::skillPattern()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatSkillPattern(value), text);
}

// The rows fit a skill of (right − wrong) × 100 / seconds. For example, 10 right and 2 wrong in
// 120 seconds gives 8 × 100 / 120 = 6.67, shown as "6.7". A skill of zero or below shows "0", and
// one above 100 shows "100". At 0 seconds skillValue returns nothing and the earlier text stays;
// an empty earlier text shows as "0".
void TestScoring::skillShown_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("before"); // SkillText before this judgement
    QTest::addColumn<QString>("shown");
    QTest::newRow("worked example") << 10 << 2 << 120 << u"0"_qs << u"6.7"_qs;
    QTest::newRow("whole value loses its point") << 1 << 0 << 20 << u"0"_qs << u"5"_qs;
    QTest::newRow("half keeps its point") << 1 << 0 << 200 << u"0"_qs << u".5"_qs;
    QTest::newRow("as many right as wrong") << 3 << 3 << 60 << u"6.7"_qs << u"0"_qs;
    QTest::newRow("more wrong than right") << 1 << 4 << 120 << u"6.7"_qs << u"0"_qs;
    QTest::newRow("exactly 100") << 1 << 0 << 1 << u"0"_qs << u"100"_qs;
    QTest::newRow("over 100") << 5 << 0 << 2 << u"0"_qs << u"100"_qs;
    QTest::newRow("first second: text kept") << 2 << 0 << 0 << u"6.7"_qs << u"6.7"_qs;
    QTest::newRow("first second, before any skill") << 1 << 0 << 0 << QString() << u"0"_qs;
}

// The text is replaced only when a value exists. normaliseSkill then drops the trailing point of a
// whole value and turns a zero or negative text into "0".
void TestScoring::skillShown()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, seconds);
    QFETCH(QString, before);
    QFETCH(QString, shown);
    QString text = before;
    if (const std::optional<double> value = skillValue(qint16(right), qint16(wrong), seconds))
        text = formatSkillPattern(*value);
    QCOMPARE(skillValue(qint16(right), qint16(wrong), seconds).has_value(), seconds != 0);
    QCOMPARE(normaliseSkill(text), shown);
}

// With a bar width of 1725 twips, the left edge is −1725 × (100 − skill) / 100, rounded half to
// even. A skill of 100 gives 0, so the whole bar shows; 0 moves the bar a full width out; and 50
// gives −862.5, which goes to −862.
void TestScoring::barPosition_data()
{
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("left");
    QTest::newRow("100 shows the whole bar") << u"100"_qs << 0;
    QTest::newRow("0 pushes it out") << u"0"_qs << -1725;
    QTest::newRow("6.7") << u"6.7"_qs << -1609;            // -17.25 x 93.3 = -1609.425
    QTest::newRow(".5") << u".5"_qs << -1716;              // -1716.375
    QTest::newRow("50, half to even") << u"50"_qs << -862; // -862.5
}

void TestScoring::barPosition()
{
    QFETCH(QString, skill);
    QFETCH(int, left);
    QCOMPARE(barLeftTwips(1725, skill), left);
}

// textValue skips leading blanks, accepts one sign, and reads the longest number at the start of
// the text, ignoring the rest. Text with no number, or a sign alone, gives 0.
void TestScoring::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("leading zeros") << u"007"_qs << 7.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("point first") << u".5"_qs << 0.5;
    QTest::newRow("point last") << u"5."_qs << 5.0;
    QTest::newRow("negative") << u"-2.5"_qs << -2.5;
    QTest::newRow("plus sign") << u"+4"_qs << 4.0;
    QTest::newRow("leading blanks") << u"  42"_qs << 42.0;
    QTest::newRow("stops at a letter") << u"12abc"_qs << 12.0;
    QTest::newRow("stops at a second point") << u"1.2.3"_qs << 1.2;
    QTest::newRow("no number") << u"abc"_qs << 0.0;
    QTest::newRow("sign alone") << u"-"_qs << 0.0;
}

void TestScoring::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(textValue(text), value);
}

// Minutes and seconds each take at least two digits, and minutes can go past 99. Minutes stop at
// 32767, so 32768 minutes and INT32_MAX seconds both show "32767:59"; negative seconds show
// "00:00".
void TestScoring::clock_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0 << u"00:00"_qs;
    QTest::newRow("59") << 59 << u"00:59"_qs;
    QTest::newRow("60") << 60 << u"01:00"_qs;
    QTest::newRow("75") << 75 << u"01:15"_qs;
    QTest::newRow("one hour") << 3600 << u"60:00"_qs;
    QTest::newRow("last two-digit minute") << 5999 << u"99:59"_qs;
    QTest::newRow("6000") << 6000 << u"100:00"_qs;
    QTest::newRow("last 16-bit minute") << 32767 * 60 + 59 << u"32767:59"_qs;
    QTest::newRow("beyond stays at the last minute") << 32768 * 60 << u"32767:59"_qs;
    QTest::newRow("top of 32 bits") << int(INT32_MAX) << u"32767:59"_qs;
    QTest::newRow("negative") << -5 << u"00:00"_qs;
}

void TestScoring::clock()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(clockText(seconds), text);
}

// The list must hold 28 different words, and the positions checked here fix its order.
void TestScoring::praiseList()
{
    const QStringList& words = praiseWords();
    QCOMPARE(words.size(), 28);
    QCOMPARE(words.first(), u"Excellent"_qs);
    QCOMPARE(words.at(19), u"Wow"_qs);
    QCOMPARE(words.at(26), u"You're right"_qs);
    QCOMPARE(words.last(), u"Yup. Let's move on"_qs);
    QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), 28);
}

QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
