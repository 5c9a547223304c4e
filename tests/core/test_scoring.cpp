/*
 * Exercises the scoring helpers through table-driven cases. Each _data function supplies rows that
 * its paired slot reads back with QFETCH in column order. Operations are picked by index through
 * operationAt; the rows use 0 for addition, 1 for subtraction, 2 for multiplication and 3 for
 * division, as the signs in the expected lines show. Each case compares a helper's output for
 * fixed inputs with a literal expected value.
 */
#include "core/attemptlog.h"
#include "core/runstate.h"
#include "core/scoring.h"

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
    void barPosition_data();
    void barPosition();
    void numericValue_data();
    void numericValue();
    void clock_data();
    void clock();
    void praiseList();
};

void TestScoring::logLines_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("oper");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");
    // Outcomes travel through the table as ints and are cast back to Outcome when the Attempt is
    // built.
    const int correct = int(Outcome::Correct);
    const int wrong = int(Outcome::Wrong);
    // The attempt number decides how a line ends. Odd numbers end in two tabs so the next attempt
    // joins the row; even numbers end in CR LF.
    QTest::newRow("odd attempt ends in two tabs")
        << 12 << 0 << 7 << u"19"_qs << correct << 1 << u"12 + 7 = 19 - Correct\t\t"_qs;
    QTest::newRow("even attempt ends in CR LF")
        << 6 << 2 << 4 << u"20"_qs << wrong << 2 << u"6 x 4 = 20 - Wrong\r\n"_qs;
    // The typed text is shown exactly as entered, so "007" is not normalised to 7.
    QTest::newRow("leading zeros kept as typed")
        << 4 << 0 << 3 << u"007"_qs << correct << 3 << u"4 + 3 = 007 - Correct\t\t"_qs;
    // An empty typed answer prints as 0.
    QTest::newRow("nothing typed is 0")
        << 19 << 1 << 7 << QString() << wrong << 4 << u"19 - 7 = 0 - Wrong\r\n"_qs;
    // Number 10 is even, so this line closes its row.
    QTest::newRow("division sign")
        << 56 << 3 << 8 << u"7"_qs << correct << 10 << u"56 \u00F7 8 = 7 - Correct\r\n"_qs;
    QTest::newRow("three digits, no padding")
        << 999 << 1 << 100 << u"899"_qs << correct << 31 << u"999 - 100 = 899 - Correct\t\t"_qs;
    // Assisted overrides the parity rule: attempt 1 is odd, yet its line ends in CR LF.
    QTest::newRow("assisted, odd, still ends the row")
        << 12 << 0 << 7 << u"19"_qs << int(Outcome::Assisted) << 1
        << u"12 + 7 = 19 - Assisted\r\n"_qs;
}

void TestScoring::logLines()
{
    QFETCH(int, left);
    QFETCH(int, oper);
    QFETCH(int, right);
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(int, number);
    QFETCH(QString, line);
    // The index is dereferenced without a check, so the rows must only use the indices 0 to 3.
    const Attempt attempt{left, *operationAt(oper), right, typed, Outcome(outcome)};
    QCOMPARE(attemptLine(attempt, number), line);
}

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
    const Operation op = *operationAt(oper);
    // An assisted attempt's typed text is the correct answer itself, computed here with
    // correctAnswer, so each line shows the true result.
    const Attempt attempt{left, op, right, QString::number(correctAnswer(op, left, right)),
                          Outcome::Assisted};
    // Number 2 is even, so these lines would end in CR LF even without the assisted rule.
    QCOMPARE(attemptLine(attempt, 2), line);
}

void TestScoring::twoEntriesJoinIntoOneRow()
{
    const Attempt first{12, Operation::Addition, 7, u"19"_qs, Outcome::Correct};
    const Attempt second{6, Operation::Multiplication, 4, u"20"_qs, Outcome::Wrong};
    // Joining an odd line and an even line gives one full row: the entries are separated by two
    // tabs, and the row is closed by CR LF.
    QCOMPARE(attemptLine(first, 1) + attemptLine(second, 2),
             u"12 + 7 = 19 - Correct\t\t6 x 4 = 20 - Wrong\r\n"_qs);
}

void TestScoring::results_data()
{
    QTest::addColumn<int>("oper");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("result");
    QTest::newRow("addition") << 0 << 12 << 7 << 19;
    QTest::newRow("subtraction") << 1 << 19 << 7 << 12;
    // The product of the largest three-digit operands, 998001, still fits in an int.
    QTest::newRow("multiplication") << 2 << 999 << 999 << 998001;
    QTest::newRow("division exact") << 3 << 56 << 8 << 7;
    // Division rounds halves to even: 5 / 2 = 2.5 gives 2, and 7 / 2 = 3.5 gives 4.
    QTest::newRow("division half down to even") << 3 << 5 << 2 << 2;
    QTest::newRow("division half up to even") << 3 << 7 << 2 << 4;
    // Dividing by zero yields 0 rather than failing.
    QTest::newRow("division by zero") << 3 << 5 << 0 << 0;
    // Addition saturates: INT32_MAX + 1 stays at INT32_MAX instead of wrapping.
    QTest::newRow("sum beyond 32 bits stays at the top")
        << 0 << int(INT32_MAX) << 1 << int(INT32_MAX);
}

void TestScoring::results()
{
    QFETCH(int, oper);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, result);
    QCOMPARE(correctAnswer(*operationAt(oper), left, right), result);
}

void TestScoring::score_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("text"); // empty: no score yet
    // 10 of 12 is 83.33%, which rounds to 83; scoreText puts a space before the percent sign,
    // unlike the report text.
    QTest::newRow("worked example 10 of 12") << 10 << 2 << u"83 %"_qs;
    QTest::newRow("3 of 5") << 3 << 2 << u"60 %"_qs;
    QTest::newRow("12.5 to even 12") << 1 << 7 << u"12 %"_qs;
    QTest::newRow("37.5 to even 38") << 3 << 5 << u"38 %"_qs;
    QTest::newRow("62.5 to even 62") << 5 << 3 << u"62 %"_qs;
    QTest::newRow("2 of 3") << 2 << 1 << u"67 %"_qs;
    QTest::newRow("all wrong") << 0 << 4 << u"0 %"_qs;
    QTest::newRow("all right") << 4 << 0 << u"100 %"_qs;
    QTest::newRow("counters at their top") << 32767 << 32767 << u"50 %"_qs;
    // With no answers at all, both functions return an empty optional instead of dividing by zero.
    QTest::newRow("no answer yet") << 0 << 0 << QString();
}

void TestScoring::score()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, text);
    const std::optional<QString> shown = scoreText(int(right), int(wrong));
    const std::optional<int> percent = scorePercent(int(right), int(wrong));
    if (text.isEmpty()) {
        QVERIFY(!shown);
        QVERIFY(!percent);
        return;
    }
    QVERIFY(shown && percent);
    QCOMPARE(*shown, text);
    // scorePercent and scoreText must agree: the number plus " %" reproduces the shown text.
    QCOMPARE(QString::number(*percent) + u" %"_qs, text);
}

void TestScoring::skillPattern_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // formatSkillPattern rounds to one decimal place and leaves out a zero whole part and a zero
    // decimal digit, but always keeps the point. So 5 gives "5.", 0.5 gives ".5" and 0 gives ".".
    QTest::newRow("6.666") << 6.666 << u"6.7"_qs;
    QTest::newRow("5") << 5.0 << u"5."_qs;
    QTest::newRow("0.5") << 0.5 << u".5"_qs;
    QTest::newRow("0") << 0.0 << u"."_qs;
    QTest::newRow("-2.5") << -2.5 << u"-2.5"_qs;
    // 0.04 rounds to 0.0 and so prints as a bare point, while 0.96 rounds to 1.0 and prints "1.".
    QTest::newRow("0.04 rounds to nothing") << 0.04 << u"."_qs;
    QTest::newRow("0.96 rounds up to a whole") << 0.96 << u"1."_qs;
    // The whole part has no width limit.
    QTest::newRow("no digit limit") << 1234.56 << u"1234.6"_qs;
}

void TestScoring::skillPattern()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatSkillPattern(value), text);
}

void TestScoring::barPosition_data()
{
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("left");
    // barLeftTwips moves the bar left by the missing share of its width: left = -1725 x (100 -
    // skill) / 100, rounded half to even. So 100 gives 0 and 0 gives -1725.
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
    // The skill arrives as text, in forms that formatSkillPattern produces, such as ".5".
    QCOMPARE(barLeftTwips(1725, skill), left);
}

void TestScoring::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // textValue reads the number at the start of the text. Leading blanks and one sign are
    // allowed, then digits with at most one point, and reading stops at the first other character.
    // Text with no digits gives 0.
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
    // A sign with no digits after it counts as no number.
    QTest::newRow("sign alone") << u"-"_qs << 0.0;
}

void TestScoring::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(textValue(text), value);
}

void TestScoring::clock_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // clockText writes whole minutes and seconds, each padded to two digits. Minutes are not
    // folded into hours, so 3600 seconds is "60:00" and 6000 is "100:00".
    QTest::newRow("start") << 0 << u"00:00"_qs;
    QTest::newRow("59") << 59 << u"00:59"_qs;
    QTest::newRow("60") << 60 << u"01:00"_qs;
    QTest::newRow("75") << 75 << u"01:15"_qs;
    QTest::newRow("one hour") << 3600 << u"60:00"_qs;
    QTest::newRow("last two-digit minute") << 5999 << u"99:59"_qs;
    QTest::newRow("6000") << 6000 << u"100:00"_qs;
    // Minutes are capped at 32767 with the seconds shown as 59, so any larger count prints
    // "32767:59".
    QTest::newRow("last 16-bit minute") << 32767 * 60 + 59 << u"32767:59"_qs;
    QTest::newRow("beyond stays at the last minute") << 32768 * 60 << u"32767:59"_qs;
    QTest::newRow("top of 32 bits") << int(INT32_MAX) << u"32767:59"_qs;
    // A negative count prints as the starting time.
    QTest::newRow("negative") << -5 << u"00:00"_qs;
}

void TestScoring::clock()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(clockText(seconds), text);
}

void TestScoring::praiseList()
{
    const QStringList& words = praiseWords();
    // The list holds 28 entries, checked at both ends and at two inner positions.
    QCOMPARE(words.size(), 28);
    QCOMPARE(words.first(), u"Excellent"_qs);
    QCOMPARE(words.at(19), u"Wow"_qs);
    QCOMPARE(words.at(26), u"You're right"_qs);
    QCOMPARE(words.last(), u"Yup. Let's move on"_qs);
    // Building a set from the list checks that no phrase repeats.
    QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), 28);
}

QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
