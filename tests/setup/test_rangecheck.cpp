/*
 * Table-driven checks of the range check on the eight low and high boxes. checks passes box texts
 * through checkRanges and compares both the problem reported and the texts it returns, because a
 * reversed pair comes back swapped. messages maps each problem to its message box, and bounds
 * covers how one box text becomes a number.
 */
#include "setup/rangecheck.h"

#include "app/module1.h"

#include <QTest>

#include "rangetexts.h"

using namespace quizzle;
using test::rangesWith;
using test::usableRanges;

// RangeProblem has to be a registered metatype before it can be a QTest column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(quizzle::RangeProblem)

namespace {
// Copies the list into the fixed box array by index. QStringList::value returns an empty string
// for an index past the end, so a short list leaves the remaining boxes empty.
RangeTexts toTexts(const QStringList& list)
{
    RangeTexts texts;
    for (int i = 0; i < kRangeBoxCount; ++i)
        texts[i] = list.value(i);
    return texts;
}

} // namespace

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

// Boxes are compared as numbers, so "7" and "007" count as the same, and two empty boxes count as
// 0 and 0. A same-numbers pair stops the check before any later pair is swapped, but a swap
// already made stays when a later pair fails. The bounds of a pair must differ by at least 10: 5
// to 14 is too small and 5 to 15 passes.
void TestRangeCheck::checks_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<RangeProblem>("problem");
    QTest::addColumn<QStringList>("after");

    const int AL = lowBox(Addition), AH = highBox(Addition);
    const int SL = lowBox(Subtraction), SH = highBox(Subtraction);
    const int ML = lowBox(Multiplication), MH = highBox(Multiplication);
    const int DL = lowBox(Division), DH = highBox(Division);

    QTest::newRow("usable ranges") << usableRanges() << RangeProblem::None << usableRanges();
    QTest::newRow("addition 20 to 20, nothing swapped")
        << rangesWith({{AL, "20"}, {AH, "20"}, {SL, "40"}, {SH, "10"}}) << RangeProblem::SameNumbers
        << rangesWith({{AL, "20"}, {AH, "20"}, {SL, "40"}, {SH, "10"}});
    QTest::newRow("same in division, the last operation")
        << rangesWith({{DL, "9"}, {DH, "9"}}) << RangeProblem::SameNumbers
        << rangesWith({{DL, "9"}, {DH, "9"}});
    QTest::newRow("empty boxes count as 0 and 0")
        << rangesWith({{ML, ""}, {MH, ""}}) << RangeProblem::SameNumbers
        << rangesWith({{ML, ""}, {MH, ""}});
    QTest::newRow("same value, different text")
        << rangesWith({{AL, "7"}, {AH, "007"}}) << RangeProblem::SameNumbers
        << rangesWith({{AL, "7"}, {AH, "007"}});
    QTest::newRow("subtraction 40 to 10 swapped")
        << rangesWith({{SL, "40"}, {SH, "10"}}) << RangeProblem::None
        << rangesWith({{SL, "10"}, {SH, "40"}});
    QTest::newRow("swap stays when a later check fails")
        << rangesWith({{SL, "40"}, {SH, "10"}, {ML, "5"}, {MH, "14"}}) << RangeProblem::TooSmall
        << rangesWith({{SL, "10"}, {SH, "40"}, {ML, "5"}, {MH, "14"}});
    QTest::newRow("multiplication 5 to 14 too small")
        << rangesWith({{ML, "5"}, {MH, "14"}}) << RangeProblem::TooSmall
        << rangesWith({{ML, "5"}, {MH, "14"}});
    QTest::newRow("multiplication 5 to 15 passes")
        << rangesWith({{ML, "5"}, {MH, "15"}}) << RangeProblem::None
        << rangesWith({{ML, "5"}, {MH, "15"}});
    QTest::newRow("reversed and too small")
        << rangesWith({{ML, "14"}, {MH, "5"}}) << RangeProblem::TooSmall
        << rangesWith({{ML, "5"}, {MH, "14"}});
    // A 0 in a division box is a problem of its own. It is reported ahead of a 0 in an earlier
    // operation's boxes, and a too-small pair is reported ahead of any zero.
    QTest::newRow("division 0 to 50")
        << rangesWith({{DL, "0"}, {DH, "50"}}) << RangeProblem::DivisionZero
        << rangesWith({{DL, "0"}, {DH, "50"}});
    QTest::newRow("division 50 to 0 swapped, then zero")
        << rangesWith({{DL, "50"}, {DH, "0"}}) << RangeProblem::DivisionZero
        << rangesWith({{DL, "0"}, {DH, "50"}});
    QTest::newRow("addition 0 to 30")
        << rangesWith({{AL, "0"}, {AH, "30"}}) << RangeProblem::ZeroElsewhere
        << rangesWith({{AL, "0"}, {AH, "30"}});
    QTest::newRow("division zero comes before zero elsewhere")
        << rangesWith({{AL, "0"}, {AH, "30"}, {DL, "0"}, {DH, "50"}}) << RangeProblem::DivisionZero
        << rangesWith({{AL, "0"}, {AH, "30"}, {DL, "0"}, {DH, "50"}});
    QTest::newRow("too small comes before zero")
        << rangesWith({{SL, "0"}, {SH, "5"}}) << RangeProblem::TooSmall
        << rangesWith({{SL, "0"}, {SH, "5"}});
    // Text without digits reads as 0, and a number is read from the start of the text, so "12a"
    // counts as 12. Texts come back exactly as typed unless their pair was swapped.
    QTest::newRow("text without digits counts as 0")
        << rangesWith({{ML, "abc"}, {MH, "40"}}) << RangeProblem::ZeroElsewhere
        << rangesWith({{ML, "abc"}, {MH, "40"}});
    QTest::newRow("number read from the start")
        << rangesWith({{AL, "12a"}, {AH, "30"}}) << RangeProblem::None
        << rangesWith({{AL, "12a"}, {AH, "30"}});
    QTest::newRow("leading zeros kept")
        << rangesWith({{AL, "007"}, {AH, "030"}}) << RangeProblem::None
        << rangesWith({{AL, "007"}, {AH, "030"}});
}

// All eight returned texts are compared, so swapping the wrong boxes, or changing a pair that
// needs no swap, fails the row.
void TestRangeCheck::checks()
{
    QFETCH(QStringList, boxes);
    QFETCH(RangeProblem, problem);
    QFETCH(QStringList, after);

    const RangeCheck check = checkRanges(toTexts(boxes));
    QCOMPARE(check.problem, problem);
    QCOMPARE(QStringList(check.texts.begin(), check.texts.end()), after);
}

// Every problem gets an Ok-only box, and the two zero problems have no title. RangeProblem::None
// gives no message at all, which each row also checks.
void TestRangeCheck::messages_data()
{
    QTest::addColumn<RangeProblem>("problem");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageBoxes::Icon>("icon");
    QTest::addColumn<QString>("title");

    QTest::newRow("same numbers")
        << RangeProblem::SameNumbers
        << QStringLiteral("The Minimum and Maximum numbers are the same!\r\nThis means that there "
                          "is NO range of numbers to pick from. Please correct this then click "
                          "Save again")
        << MessageBoxes::Icon::Question << QStringLiteral("Quizzle - NO RANGE??");
    QTest::newRow("too small")
        << RangeProblem::TooSmall
        << QStringLiteral("Based on your Lowest and Highest numbers, the range of numbers will be "
                          "too small. This means that the same numbers may appear in the math "
                          "expressions repeatedly. To avoid this, please change the lowest and "
                          "highest numbers so that there is at least a difference of 10 numbers "
                          "between them.")
        << MessageBoxes::Icon::Information << QStringLiteral("Range TOO Small");
    QTest::newRow("division zero")
        << RangeProblem::DivisionZero << QStringLiteral("Division numbers cannot be set to zero")
        << MessageBoxes::Icon::Information << QString();
    QTest::newRow("zero elsewhere")
        << RangeProblem::ZeroElsewhere << QStringLiteral("Numbers must be greater than zero")
        << MessageBoxes::Icon::Information << QString();
}

void TestRangeCheck::messages()
{
    QFETCH(RangeProblem, problem);
    QFETCH(QString, text);
    QFETCH(MessageBoxes::Icon, icon);
    QFETCH(QString, title);

    const std::optional<RangeMessage> message = rangeMessage(problem);
    QVERIFY(message.has_value());
    QCOMPARE(message->text, text);
    QCOMPARE(message->icon, icon);
    QCOMPARE(message->buttons, MessageBoxes::Buttons::Ok);
    QCOMPARE(message->title, title);
    QVERIFY(!rangeMessage(RangeProblem::None).has_value());
}

// rangeBound reads the number at the start of the text and rounds a tie to even, so 2.5 becomes 2.
// Values above 32767 stop at 32767.
void TestRangeCheck::bounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bound");
    QTest::newRow("plain") << QStringLiteral("999") << 999;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("digits then letters") << QStringLiteral("12a") << 12;
    QTest::newRow("half to even") << QStringLiteral("2.5") << 2;
    QTest::newRow("beyond 16 bits") << QStringLiteral("99999") << 32767;
}

void TestRangeCheck::bounds()
{
    QFETCH(QString, text);
    QFETCH(int, bound);
    QCOMPARE(int(rangeBound(text)), bound);
}

QTEST_GUILESS_MAIN(TestRangeCheck)
#include "test_rangecheck.moc"
