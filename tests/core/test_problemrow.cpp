/*
 * Checks the layout of one problem row: the picture each operand digit and answer digit gets, and
 * each picture's left edge when the row is centred. rowPositions flattens a RowLayout into
 * left-to-right order, answer cell last, so the tests can require neighbouring cells to sit
 * exactly one kCellWidth apart.
 */
#include "core/problemrow.h"

#include <QTest>

using namespace quizzle;

namespace {

// Left edges of the row's pictures from left to right, answer cell last.
QList<int> rowPositions(const RowLayout& row)
{
    QList<int> xs;
    // leftX and rightX are read from their ends because they hold a number's pictures units first;
    // reversing them puts each operand's leading digit on the left.
    for (auto it = row.leftX.crbegin(); it != row.leftX.crend(); ++it)
        xs.append(*it);
    xs.append(row.operX);
    for (auto it = row.rightX.crbegin(); it != row.rightX.crend(); ++it)
        xs.append(*it);
    xs.append(row.equalsX);
    xs.append(row.answerX);
    return xs;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowIsCentredWithoutGaps_data();
    void rowIsCentredWithoutGaps();
    void shorterNumberAfterLongerLeavesNoGap();
    void operandDigitPictures_data();
    void operandDigitPictures();
    void answerDigitPictures_data();
    void answerDigitPictures();
};

void TestLayout::rowIsCentredWithoutGaps_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("start");
    // answerX is start plus one cell width per cell, 1478 + 4 x 615 = 3938, so these rows hold for
    // a cell width of 615.
    QTest::addColumn<int>("answerX");
    // (5415 - 615 k) / 2 with halves to the even neighbour: 1477.5 -> 1478, 862.5 -> 862.
    QTest::newRow("4 cells, 7 + 5") << 7 << 5 << 4 << 1478 << 3938;
    QTest::newRow("5 cells, 12 + 5") << 12 << 5 << 5 << 1170 << 4245;
    QTest::newRow("6 cells, 12 + 34") << 12 << 34 << 6 << 862 << 4552;
    QTest::newRow("7 cells, 123 + 45") << 123 << 45 << 7 << 555 << 4860;
    QTest::newRow("8 cells, 123 + 456") << 123 << 456 << 8 << 248 << 5168;
    QTest::newRow("0 + 0") << 0 << 0 << 4 << 1478 << 3938;
    // 9 and 10 take one and two pictures, which with the operator and the equals sign makes 1 + 2
    // + 2 = 5 cells.
    QTest::newRow("9 + 10, the edges of one and two digits") << 9 << 10 << 5 << 1170 << 4245;
    QTest::newRow("99 + 100") << 99 << 100 << 7 << 555 << 4860;
}

void TestLayout::rowIsCentredWithoutGaps()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, cells);
    QFETCH(int, start);
    QFETCH(int, answerX);
    const RowLayout row = layoutRow(left, right);
    QCOMPARE(row.cells, cells);
    QCOMPARE(row.leftX.size(), operandPictures(left).size());
    QCOMPARE(row.rightX.size(), operandPictures(right).size());
    const QList<int> xs = rowPositions(row);
    // cells counts the operand pictures, the operator and the equals sign; the answer cell is the
    // one position beyond them.
    QCOMPARE(xs.size(), cells + 1);
    QCOMPARE(xs.first(), start);
    for (qsizetype i = 1; i < xs.size(); ++i)
        QCOMPARE(xs.at(i) - xs.at(i - 1), kCellWidth);
    QCOMPARE(row.answerX, answerX);
    // Four answer digits stay on the window: at most 7628 for the widest row.
    QVERIFY(row.answerX + kMaxAnswerDigits * kCellWidth <= 7628);
}

void TestLayout::shorterNumberAfterLongerLeavesNoGap()
{
    // The three-picture row is laid out first so that any start or width layoutRow kept from it
    // would move the two-picture row.
    const RowLayout before = layoutRow(125, 7);
    const RowLayout after = layoutRow(19, 7);
    QCOMPARE(before.leftX.size(), 3);
    QCOMPARE(after.leftX.size(), 2);
    QCOMPARE(after.leftX.at(1), 1170); // centred for five cells, not where 125 began
    QCOMPARE(after.leftX.at(0), 1170 + kCellWidth);
    QCOMPARE(after.operX, 1170 + 2 * kCellWidth);
}

void TestLayout::operandDigitPictures_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("pictures"); // units first
    QTest::newRow("105") << 105 << QList<int>{5, 10, 1};
    QTest::newRow("60") << 60 << QList<int>{10, 6};
    QTest::newRow("7") << 7 << QList<int>{7};
    QTest::newRow("0") << 0 << QList<int>{10};
    QTest::newRow("100") << 100 << QList<int>{10, 10, 1};
    QTest::newRow("999") << 999 << QList<int>{9, 9, 9};
    // Only the three lowest digits are kept: 1005 gives 5, 0, 0 as pictures 5, 10, 10.
    QTest::newRow("1005, no fourth cell") << 1005 << QList<int>{5, 10, 10};
    // A negative number gets three pictures from the last digits of its magnitude: -7 as 7, 0, 0,
    // and the lowest 32-bit value from its last digits 648.
    QTest::newRow("-7, no sign cell") << -7 << QList<int>{7, 10, 10};
    QTest::newRow("lowest 32-bit") << int(INT32_MIN) << QList<int>{8, 4, 6};
}

void TestLayout::operandDigitPictures()
{
    QFETCH(int, number);
    QFETCH(QList<int>, pictures);
    QCOMPARE(operandPictures(number), pictures);
}

void TestLayout::answerDigitPictures_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("picture");
    // Answer pictures are 11 to 19 for 1 to 9 and 20 for zero, whether the digit or its character
    // is passed; anything else gives 0.
    QTest::newRow("0") << 0 << 20;
    QTest::newRow("1") << 1 << 11;
    QTest::newRow("9") << 9 << 19;
    QTest::newRow("'0'") << int('0') << 20;
    QTest::newRow("'5'") << int('5') << 15;
    QTest::newRow("'9'") << int('9') << 19;
    QTest::newRow("10 is no digit") << 10 << 0;
    QTest::newRow("-1 is no digit") << -1 << 0;
    QTest::newRow("'a' is no digit") << int('a') << 0;
}

void TestLayout::answerDigitPictures()
{
    QFETCH(int, digit);
    QFETCH(int, picture);
    QCOMPARE(int(answerPicture(digit)), picture);
}

// The class is declared in this .cpp, so its moc output is included below.
QTEST_GUILESS_MAIN(TestLayout)
#include "test_problemrow.moc"
