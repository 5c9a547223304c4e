/*
 * Checks how saved number ranges are validated and reported. checkRanges reads each operation's
 * two boxes as numbers, swaps a pair typed high to low, and reports the first problem it finds,
 * returning the texts with any swap made before that point. rangeMessage turns a problem and the
 * box texts into the dialog's text, icon, buttons and title, and rangeBound turns one box text
 * into its number. A second list of texts, the ranges as loaded, lets pairs that are unchanged
 * since loading skip the spread check, and only that check. The rows fix which problem is reported
 * when several occur.
 */
#include "core/rangecheck.h"

#include "core/runstate.h"

#include <QTest>

#include "support/rangetexts.h"

using namespace quizzle;
using test::programDefaults;
using test::rangesWith;
using test::toTexts;
using test::usableRanges;

// Lets RangeProblem sit in the QVariant behind a data column and come back out through QFETCH.
Q_DECLARE_METATYPE(quizzle::RangeProblem)

class TestRangeCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checks_data();
    void checks();
    void messages_data();
    void messages();
    void bounds_data();
    void bounds();
};

void TestRangeCheck::checks_data()
{
    // Each row gives the box texts, the texts as loaded when the window opened, the problem
    // checkRanges must report and the texts it must return.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<RangeProblem>("problem");
    QTest::addColumn<QStringList>("after");

    // lowBox and highBox give an operation's two positions in the list of box texts, which
    // rangesWith uses to set single boxes.
    const int AL = lowBox(Operation::Addition), AH = highBox(Operation::Addition);
    const int SL = lowBox(Operation::Subtraction), SH = highBox(Operation::Subtraction);
    const int ML = lowBox(Operation::Multiplication), MH = highBox(Operation::Multiplication);
    const int DL = lowBox(Operation::Division), DH = highBox(Operation::Division);
    // The window as a fresh settings store opens it.
    const QStringList defaults = programDefaults();

    QTest::newRow("usable ranges")
        << usableRanges() << defaults << RangeProblem::None << usableRanges();
    // SameNumbers in addition is reported before the reversed subtraction pair 40 to 10 is
    // swapped, so the texts come back as typed.
    QTest::newRow("addition 20 to 20, nothing swapped")
        << rangesWith({{AL, "20"}, {AH, "20"}, {SL, "40"}, {SH, "10"}}) << defaults
        << RangeProblem::SameNumbers
        << rangesWith({{AL, "20"}, {AH, "20"}, {SL, "40"}, {SH, "10"}});
    QTest::newRow("same in division, the last operation")
        << rangesWith({{DL, "9"}, {DH, "9"}}) << defaults << RangeProblem::SameNumbers
        << rangesWith({{DL, "9"}, {DH, "9"}});
    // Boxes are compared by value: empty text reads as 0, and 7 equals 007.
    QTest::newRow("empty boxes count as 0 and 0")
        << rangesWith({{ML, ""}, {MH, ""}}) << defaults << RangeProblem::SameNumbers
        << rangesWith({{ML, ""}, {MH, ""}});
    QTest::newRow("same value, different text")
        << rangesWith({{AL, "7"}, {AH, "007"}}) << defaults << RangeProblem::SameNumbers
        << rangesWith({{AL, "7"}, {AH, "007"}});
    // A pair typed high to low is swapped in the returned texts, and the swap is kept when a later
    // check fails, as the next row shows.
    QTest::newRow("subtraction 40 to 10 swapped")
        << rangesWith({{SL, "40"}, {SH, "10"}}) << defaults << RangeProblem::None
        << rangesWith({{SL, "10"}, {SH, "40"}});
    QTest::newRow("swap stays when a later check fails")
        << rangesWith({{SL, "40"}, {SH, "10"}, {ML, "5"}, {MH, "14"}}) << defaults
        << RangeProblem::TooSmall << rangesWith({{SL, "10"}, {SH, "40"}, {ML, "5"}, {MH, "14"}});
    // The spread, high minus low, must be at least 10: 14 - 5 = 9 fails, 15 - 5 = 10 passes, and
    // 14 to 5 fails after its swap.
    QTest::newRow("multiplication 5 to 14 too small")
        << rangesWith({{ML, "5"}, {MH, "14"}}) << defaults << RangeProblem::TooSmall
        << rangesWith({{ML, "5"}, {MH, "14"}});
    QTest::newRow("multiplication 5 to 15 passes")
        << rangesWith({{ML, "5"}, {MH, "15"}}) << defaults << RangeProblem::None
        << rangesWith({{ML, "5"}, {MH, "15"}});
    QTest::newRow("reversed and too small")
        << rangesWith({{ML, "14"}, {MH, "5"}}) << defaults << RangeProblem::TooSmall
        << rangesWith({{ML, "5"}, {MH, "14"}});
    // A zero in either division box gives DivisionZero, also when the swap has moved it into the
    // low box.
    QTest::newRow("division 0 to 50")
        << rangesWith({{DL, "0"}, {DH, "50"}}) << defaults << RangeProblem::DivisionZero
        << rangesWith({{DL, "0"}, {DH, "50"}});
    QTest::newRow("division 50 to 0 swapped, then zero")
        << rangesWith({{DL, "50"}, {DH, "0"}}) << defaults << RangeProblem::DivisionZero
        << rangesWith({{DL, "0"}, {DH, "50"}});
    // A zero bound in any other operation gives ZeroElsewhere. DivisionZero is reported first when
    // both occur, and TooSmall comes before a zero, as 0 to 5 shows.
    QTest::newRow("addition 0 to 30")
        << rangesWith({{AL, "0"}, {AH, "30"}}) << defaults << RangeProblem::ZeroElsewhere
        << rangesWith({{AL, "0"}, {AH, "30"}});
    QTest::newRow("division zero comes before zero elsewhere")
        << rangesWith({{AL, "0"}, {AH, "30"}, {DL, "0"}, {DH, "50"}}) << defaults
        << RangeProblem::DivisionZero << rangesWith({{AL, "0"}, {AH, "30"}, {DL, "0"}, {DH, "50"}});
    QTest::newRow("too small comes before zero")
        << rangesWith({{SL, "0"}, {SH, "5"}}) << defaults << RangeProblem::TooSmall
        << rangesWith({{SL, "0"}, {SH, "5"}});
    // A box is read as the number at the start of its text, so abc is 0 and 12a is 12. The
    // returned texts are still left as typed, leading zeros included.
    QTest::newRow("text without digits counts as 0")
        << rangesWith({{ML, "abc"}, {MH, "40"}}) << defaults << RangeProblem::ZeroElsewhere
        << rangesWith({{ML, "abc"}, {MH, "40"}});
    QTest::newRow("number read from the start")
        << rangesWith({{AL, "12a"}, {AH, "30"}}) << defaults << RangeProblem::None
        << rangesWith({{AL, "12a"}, {AH, "30"}});
    QTest::newRow("leading zeros kept")
        << rangesWith({{AL, "007"}, {AH, "030"}}) << defaults << RangeProblem::None
        << rangesWith({{AL, "007"}, {AH, "030"}});

    // The spread check holds only for ranges edited since the window opened.
    QTest::newRow("program's own ranges as loaded")
        << defaults << defaults << RangeProblem::None << defaults;
    // The defaults hold multiplication 3 to 12, a spread of 9, which passes only because its
    // values match those loaded. 003 to 012 has the same values, and 12 to 3 matches once it is
    // swapped back to the default texts.
    QTest::newRow("multiplication 3 to 12 retyped with leading zeros")
        << rangesWith(defaults, {{ML, "003"}, {MH, "012"}}) << defaults << RangeProblem::None
        << rangesWith(defaults, {{ML, "003"}, {MH, "012"}});
    QTest::newRow("multiplication 3 to 12 typed the other way round")
        << rangesWith(defaults, {{ML, "12"}, {MH, "3"}}) << defaults << RangeProblem::None
        << defaults;
    // Changing one bound, the low one here and the high one in the stored addition row below,
    // brings back the spread check: 12 - 4 = 8 fails.
    QTest::newRow("multiplication low edited to 4")
        << rangesWith(defaults, {{ML, "4"}}) << defaults << RangeProblem::TooSmall
        << rangesWith(defaults, {{ML, "4"}});
    // Loaded differs from the defaults here, so an unchanged 5 to 9, a spread of 4, passes, while
    // 5 to 10 counts as an edit and fails.
    QTest::newRow("stored addition 5 to 9 kept")
        << rangesWith({{AL, "5"}, {AH, "9"}}) << rangesWith({{AL, "5"}, {AH, "9"}})
        << RangeProblem::None << rangesWith({{AL, "5"}, {AH, "9"}});
    QTest::newRow("stored addition 5 to 9, high edited to 10")
        << rangesWith({{AL, "5"}, {AH, "10"}}) << rangesWith({{AL, "5"}, {AH, "9"}})
        << RangeProblem::TooSmall << rangesWith({{AL, "5"}, {AH, "10"}});
    // Only the spread check is waived for unchanged pairs. Stored same numbers, zeros, long
    // products and empty division are still refused, and the stored 0 to 5 gives ZeroElsewhere
    // rather than TooSmall.
    QTest::newRow("stored same numbers still refused")
        << rangesWith({{SL, "7"}, {SH, "7"}}) << rangesWith({{SL, "7"}, {SH, "7"}})
        << RangeProblem::SameNumbers << rangesWith({{SL, "7"}, {SH, "7"}});
    QTest::newRow("stored zero still refused")
        << rangesWith({{AL, "0"}, {AH, "5"}}) << rangesWith({{AL, "0"}, {AH, "5"}})
        << RangeProblem::ZeroElsewhere << rangesWith({{AL, "0"}, {AH, "5"}});

    // Products of at most four digits: the high bound at most 99.
    QTest::newRow("multiplication 5 to 99")
        << rangesWith({{ML, "5"}, {MH, "99"}}) << defaults << RangeProblem::None
        << rangesWith({{ML, "5"}, {MH, "99"}});
    // 99 x 99 = 9801 has four digits and 100 x 100 = 10000 has five, so a high bound over 99 gives
    // ProductsTooLong, judged after any swap.
    QTest::newRow("multiplication 5 to 100")
        << rangesWith({{ML, "5"}, {MH, "100"}}) << defaults << RangeProblem::ProductsTooLong
        << rangesWith({{ML, "5"}, {MH, "100"}});
    QTest::newRow("multiplication 999 to 100 swapped, then too long")
        << rangesWith({{ML, "999"}, {MH, "100"}}) << defaults << RangeProblem::ProductsTooLong
        << rangesWith({{ML, "100"}, {MH, "999"}});
    QTest::newRow("stored multiplication 3 to 999 still refused")
        << rangesWith({{ML, "3"}, {MH, "999"}}) << rangesWith({{ML, "3"}, {MH, "999"}})
        << RangeProblem::ProductsTooLong << rangesWith({{ML, "3"}, {MH, "999"}});
    // ZeroElsewhere is reported before ProductsTooLong, which comes before DivisionEmpty, as the
    // last row shows.
    QTest::newRow("zero comes before products")
        << rangesWith({{AL, "0"}, {AH, "30"}, {ML, "5"}, {MH, "100"}}) << defaults
        << RangeProblem::ZeroElsewhere
        << rangesWith({{AL, "0"}, {AH, "30"}, {ML, "5"}, {MH, "100"}});

    // A division problem needs a quotient from low to high \ 2.
    QTest::newRow("division 20 to 40")
        << rangesWith({{DL, "20"}, {DH, "40"}}) << defaults << RangeProblem::None
        << rangesWith({{DL, "20"}, {DH, "40"}});
    QTest::newRow("division 20 to 39")
        << rangesWith({{DL, "20"}, {DH, "39"}}) << defaults << RangeProblem::DivisionEmpty
        << rangesWith({{DL, "20"}, {DH, "39"}});
    QTest::newRow("division 30 to 20 swapped, then empty")
        << rangesWith({{DL, "30"}, {DH, "20"}}) << defaults << RangeProblem::DivisionEmpty
        << rangesWith({{DL, "20"}, {DH, "30"}});
    QTest::newRow("stored division 20 to 25 still refused")
        << rangesWith({{DL, "20"}, {DH, "25"}}) << rangesWith({{DL, "20"}, {DH, "25"}})
        << RangeProblem::DivisionEmpty << rangesWith({{DL, "20"}, {DH, "25"}});
    QTest::newRow("products come before division")
        << rangesWith({{ML, "5"}, {MH, "100"}, {DL, "20"}, {DH, "30"}}) << defaults
        << RangeProblem::ProductsTooLong
        << rangesWith({{ML, "5"}, {MH, "100"}, {DL, "20"}, {DH, "30"}});
}

void TestRangeCheck::checks()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, loaded);
    QFETCH(RangeProblem, problem);
    QFETCH(QStringList, after);

    // checkRanges returns the problem it found together with the box texts after any swaps.
    const RangeCheck check = checkRanges(toTexts(boxes), toTexts(loaded));
    QCOMPARE(check.problem, problem);
    // texts is copied into a QStringList so QCOMPARE can set it against the expected list.
    QCOMPARE(QStringList(check.texts.begin(), check.texts.end()), after);
}

void TestRangeCheck::messages_data()
{
    QTest::addColumn<RangeProblem>("problem");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("title");

    const int ML = lowBox(Operation::Multiplication), MH = highBox(Operation::Multiplication);
    const int DL = lowBox(Operation::Division), DH = highBox(Operation::Division);

    // Only SameNumbers uses the Question icon, only it and TooSmall have a title, and every row
    // expects a lone Ok button.
    QTest::newRow("same numbers")
        << RangeProblem::SameNumbers << usableRanges()
        << QStringLiteral("The Minimum and Maximum numbers are the same!\r\nThis means that there "
                          "is NO range of numbers to pick from. Please correct this then click "
                          "Save again")
        << MessageIcon::Question << QStringLiteral("Quizzle - NO RANGE??");
    QTest::newRow("too small")
        << RangeProblem::TooSmall << usableRanges()
        << QStringLiteral("Based on your Lowest and Highest numbers, the range of numbers will be "
                          "too small. This means that the same numbers may appear in the math "
                          "expressions repeatedly. To avoid this, please change the lowest and "
                          "highest numbers so that there is at least a difference of 10 numbers "
                          "between them.")
        << MessageIcon::Information << QStringLiteral("Range TOO Small");
    QTest::newRow("division zero") << RangeProblem::DivisionZero << usableRanges()
                                   << QStringLiteral("Division numbers cannot be set to zero")
                                   << MessageIcon::Information << QString();
    QTest::newRow("zero elsewhere") << RangeProblem::ZeroElsewhere << usableRanges()
                                    << QStringLiteral("Numbers must be greater than zero")
                                    << MessageIcon::Information << QString();
    // The product message squares the high bound, 120 x 120 = 14400, and names both numbers when
    // the low bound is too high as well, as 150 is.
    QTest::newRow("products of 5 to 120")
        << RangeProblem::ProductsTooLong << rangesWith({{ML, "5"}, {MH, "120"}})
        << QStringLiteral("Multiplication answers can have at most 4 digits, but 120 x 120 = "
                          "14400. Please change the highest multiplication number to 99 or less "
                          "(99 x 99 = 9801).")
        << MessageIcon::Information << QString();
    QTest::newRow("products of 150 to 200, low too high as well")
        << RangeProblem::ProductsTooLong << rangesWith({{ML, "150"}, {MH, "200"}})
        << QStringLiteral("Multiplication answers can have at most 4 digits, but 200 x 200 = "
                          "40000. Please change both multiplication numbers to 99 or less "
                          "(99 x 99 = 9801).")
        << MessageIcon::Information << QString();
    QTest::newRow("division 20 to 30")
        << RangeProblem::DivisionEmpty << rangesWith({{DL, "20"}, {DH, "30"}})
        << QStringLiteral("No division problem fits from 20 to 30: the answers start at the "
                          "lowest number and the numbers to divide end at the highest. Please "
                          "change the lowest division number to 15 or less, or the highest to 40 "
                          "or more.")
        << MessageIcon::Information << QString();
    QTest::newRow("division 021 to 41, odd high")
        << RangeProblem::DivisionEmpty << rangesWith({{DL, "021"}, {DH, "41"}})
        << QStringLiteral("No division problem fits from 21 to 41: the answers start at the "
                          "lowest number and the numbers to divide end at the highest. Please "
                          "change the lowest division number to 20 or less, or the highest to 42 "
                          "or more.")
        << MessageIcon::Information << QString();
    // 2 x 600 does not fit three digits: only the low bound can give way.
    QTest::newRow("division 600 to 999")
        << RangeProblem::DivisionEmpty << rangesWith({{DL, "600"}, {DH, "999"}})
        << QStringLiteral("No division problem fits from 600 to 999: the answers start at the "
                          "lowest number and the numbers to divide end at the highest. Please "
                          "change the lowest division number to 499 or less.")
        << MessageIcon::Information << QString();
}

void TestRangeCheck::messages()
{
    QFETCH(RangeProblem, problem);
    QFETCH(QStringList, boxes);
    QFETCH(QString, text);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, title);

    // The message is built from the problem and the box texts; None must give no message for the
    // same boxes.
    const std::optional<RangeMessage> message = rangeMessage({problem, toTexts(boxes)});
    QVERIFY(message.has_value());
    QCOMPARE(message->text, text);
    QCOMPARE(message->icon, icon);
    QCOMPARE(message->buttons, MessageButtons::Ok);
    QCOMPARE(message->title, title);
    QVERIFY(!rangeMessage({RangeProblem::None, toTexts(boxes)}).has_value());
}

void TestRangeCheck::bounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bound");
    // rangeBound reads the number at the start of the text and gives 0 when there is none.
    QTest::newRow("plain") << QStringLiteral("999") << 999;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("digits then letters") << QStringLiteral("12a") << 12;
    // A half is rounded to the even neighbour, so 2.5 gives 2.
    QTest::newRow("half to even") << QStringLiteral("2.5") << 2;
    // Values are capped at 32767, the largest signed 16-bit number.
    QTest::newRow("beyond 16 bits") << QStringLiteral("99999") << 32767;
}

void TestRangeCheck::bounds()
{
    QFETCH(QString, text);
    QFETCH(int, bound);
    QCOMPARE(int(rangeBound(text)), bound);
}

// The class is declared in this .cpp, so its moc output is included below.
QTEST_GUILESS_MAIN(TestRangeCheck)
#include "test_rangecheck.moc"
