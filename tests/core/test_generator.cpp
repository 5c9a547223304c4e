#include "core/generator.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "support/draws.h"
#include "support/memorystore.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace quizzle;

namespace {

// Plays back a fixed list of draws, so that each step of the division rule can be
// followed; counts what was drawn.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<float> values) : m_values(std::move(values)) {}
    void reseed(double) override {}
    float next() override
    {
        if (m_used >= m_values.size()) {
            ++m_overrun;
            return 0.0f;
        }
        return m_values.at(m_used++);
    }
    qsizetype used() const { return m_used; }
    int overrun() const { return m_overrun; }

private:
    QList<float> m_values;
    qsizetype m_used = 0;
    int m_overrun = 0;
};

constexpr int kDraws = 4000;

RunState defaults()
{
    test::MemoryStore store;
    RunState m;
    loadSettings(m, store);
    return m;
}

struct DivisionSeen
{
    QSet<int> divisors;
    QSet<int> quotients;
    QSet<QPair<int, int>> pairs; // quotient, divisor
    QString failure;             // the first problem that broke a rule
};

// Draws many divisions, with the clock moving a little between them as in a session,
// and checks that each is exact and within the bounds it must keep.
DivisionSeen drawDivisions(int low, int high, int quotientLow, int quotientHigh, int dividendHigh)
{
    test::Draws tp(777);
    DivisionSeen seen;
    for (int i = 0; i < kDraws; ++i) {
        tp.clock.set(36000 + i * 0.37);
        const Problem p = drawDivision(low, high, tp.random, tp.clock);
        const QString what = QStringLiteral("%1 / %2").arg(p.left).arg(p.right);
        if (p.right < 1 || p.left % p.right != 0) {
            seen.failure = QStringLiteral("not exact: ") + what;
            break;
        }
        const int q = p.left / p.right;
        if (q < quotientLow || q > quotientHigh || p.left > dividendHigh) {
            seen.failure = QStringLiteral("out of bounds: ") + what;
            break;
        }
        seen.divisors.insert(p.right);
        seen.quotients.insert(q);
        seen.pairs.insert({q, p.right});
    }
    return seen;
}

// Whether the division rule, followed step by step, can make a problem from low to high:
// a divisor it can hold (2 to 11 up to high / 2, or, once a first draw is too big, low to
// high \ 2 without 0) and a quotient from low to high \ 2 whose dividend stays <= high.
bool ruleMakesAProblem(int low, int high)
{
    const int half = high / 2;
    QList<int> divisors;
    bool redrawn = false;
    for (int d = 2; d <= 11; ++d) {
        if (2 * d <= high)
            divisors.append(d);
        else
            redrawn = true;
    }
    for (int d = std::max(low, 1); redrawn && d <= half; ++d)
        divisors.append(d);
    for (const int d : divisors) {
        for (int q = low; q <= half; ++q) {
            if (q * d <= high)
                return true;
        }
    }
    return false;
}

QSet<int> span(int from, int to)
{
    QSet<int> s;
    for (int v = from; v <= to; ++v)
        s.insert(v);
    return s;
}

} // namespace

class TestGenerator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void operandsStayInTheirRange_data();
    void operandsStayInTheirRange();
    void defaultDivisionRange();
    void smallHighRedrawsTheDivisor();
    void lowOfOneAllowsDivisorAndQuotientOne();
    void divisionFollowsItsSteps_data();
    void divisionFollowsItsSteps();
    void unfittingDivisionRangesFinish_data();
    void unfittingDivisionRangesFinish();
    void divisionFitsWhereTheRuleMakesAProblem();
    void multiplicationBoundKeepsProductsToFourDigits();
};

void TestGenerator::operandsStayInTheirRange_data()
{
    QTest::addColumn<int>("oper");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("expectedLow"); // the range actually used
    QTest::addColumn<int>("expectedHigh");
    QTest::newRow("addition defaults") << 0 << 5 << 25 << 5 << 25;
    QTest::newRow("subtraction defaults") << 1 << 2 << 30 << 2 << 30;
    QTest::newRow("multiplication defaults") << 2 << 3 << 12 << 3 << 12;
    QTest::newRow("addition up to 999") << 0 << 900 << 999 << 900 << 999;
    QTest::newRow("subtraction from 0") << 1 << 0 << 10 << 0 << 10;
    QTest::newRow("reversed range") << 2 << 40 << 10 << 10 << 40;
    QTest::newRow("bounds off the row") << 0 << -20 << 2000 << 0 << 999;
    // Stored multiplication ranges beyond the setup window's limit: every product keeps
    // to four digits.
    QTest::newRow("multiplication 5 to 999 kept to 99") << 2 << 5 << 999 << 5 << 99;
    QTest::newRow("multiplication 100 to 999: default range") << 2 << 100 << 999 << 3 << 12;
}

void TestGenerator::operandsStayInTheirRange()
{
    QFETCH(int, oper);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, expectedLow);
    QFETCH(int, expectedHigh);
    RunState m;
    m.ranges[Operation::Addition].low = m.ranges[Operation::Subtraction].low =
        m.ranges[Operation::Multiplication].low = int(low);
    m.ranges[Operation::Addition].high = m.ranges[Operation::Subtraction].high =
        m.ranges[Operation::Multiplication].high = int(high);
    test::Draws tp(4242);
    QSet<int> values;
    int leftSmaller = 0, leftLarger = 0, equal = 0;
    for (int i = 0; i < kDraws; ++i) {
        tp.clock.set(50000 + i * 0.25);
        const std::optional<Problem> p =
            drawProblem(*operationAt(oper), m.ranges, tp.random, tp.clock);
        for (int v : {p->left, p->right}) {
            QVERIFY2(v >= expectedLow && v <= expectedHigh, qPrintable(QString::number(v)));
            values.insert(v);
        }
        leftSmaller += p->left < p->right;
        leftLarger += p->left > p->right;
        equal += p->left == p->right;
    }
    if (expectedHigh - expectedLow < 100)
        QCOMPARE(values, span(expectedLow, expectedHigh)); // every number turns up
    QVERIFY(leftLarger > 0);
    if (oper == indexOf(Operation::Subtraction)) {
        QCOMPARE(leftSmaller, 0); // never a negative result
        if (expectedHigh - expectedLow < 100)
            QVERIFY(equal > 0); // equal draws stay, giving 0
    } else {
        QVERIFY(leftSmaller > kDraws / 3); // the order of the draws is kept
        QVERIFY(leftLarger > kDraws / 3);
    }
}

void TestGenerator::defaultDivisionRange()
{
    const RunState m = defaults();
    test::Draws tp(99);
    QSet<int> divisors;
    QSet<int> quotients;
    for (int i = 0; i < kDraws; ++i) {
        tp.clock.set(1000 + i * 0.5);
        const std::optional<Problem> p =
            drawProblem(Operation::Division, m.ranges, tp.random, tp.clock);
        QVERIFY(p->right >= 2 && p->right <= 11);
        QCOMPARE(p->left % p->right, 0);
        QVERIFY(p->left <= 32);
        const int q = p->left / p->right;
        QVERIFY(q >= 2 && q <= 16);
        if (p->right == 11)
            QCOMPARE(q, 2); // 3 x 11 would pass 32
        divisors.insert(p->right);
        quotients.insert(q);
    }
    QCOMPARE(divisors, span(2, 11));
    QCOMPARE(quotients, span(2, 16));
}

void TestGenerator::smallHighRedrawsTheDivisor()
{
    // 11 exceeds 21 / 2 and is redrawn from 2 to 10; 10 stays.
    DivisionSeen seen = drawDivisions(2, 21, 2, 10, 21);
    QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
    QCOMPARE(seen.divisors, span(2, 10));
    // With 22 the limit is 11 and a first 11 stays.
    seen = drawDivisions(2, 22, 2, 11, 22);
    QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
    QCOMPARE(seen.divisors, span(2, 11));
    QVERIFY(seen.pairs.contains({2, 11}));
}

void TestGenerator::lowOfOneAllowsDivisorAndQuotientOne()
{
    // High 20 sends 11 to the redraw band 1 to 10, where 1 can come up.
    const DivisionSeen seen = drawDivisions(1, 20, 1, 10, 20);
    QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
    QVERIFY(seen.divisors.contains(1));
    QVERIFY(seen.quotients.contains(1));
    QVERIFY(seen.pairs.contains({1, 7})); // 7 / 7
}

void TestGenerator::divisionFollowsItsSteps_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    // Draws r give floor(span x r + low): 0.95 of 2 to 11 is 11, 0.55 is 7, 0.3 is 5.
    QTest::newRow("11 pairs with 2 after a redrawn quotient")
        << 2 << 32 << QList<float>{0.95f, 0.5f, 0.0f} << 22 << 11;
    QTest::newRow("11 above 21 / 2 redrawn to 2")
        << 2 << 21 << QList<float>{0.95f, 0.0f, 0.5f} << 12 << 2;
    QTest::newRow("11 kept under 22") << 2 << 22 << QList<float>{0.95f, 0.0f} << 22 << 11;
    QList<float> unlucky{0.95f};
    for (int i = 0; i < 64; ++i)
        unlucky.append(0.5f); // quotient 9 every time: 99 passes 32
    unlucky.append(0.7f);     // the one quotient that fits 11
    QTest::newRow("quotient redraws run out") << 2 << 32 << unlucky << 22 << 11;
    // 5 leaves no quotient from 10 to 15; the divisors that do are 2 and 3.
    QTest::newRow("10 to 30, divisor 5") << 10 << 30 << QList<float>{0.3f, 0.9f, 0.5f} << 30 << 3;
    // 7 leaves no quotient from 5; 2 to 6 do.
    QTest::newRow("5 to 32, divisor 7") << 5 << 32 << QList<float>{0.55f, 0.0f, 0.99f} << 32 << 2;
    QTest::newRow("999 to 999: default range")
        << 999 << 999 << QList<float>{0.55f, 0.0f} << 14 << 7;
    QTest::newRow("no problem fits: default range")
        << 20 << 30 << QList<float>{0.0f, 0.0f} << 4 << 2;
}

void TestGenerator::divisionFollowsItsSteps()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QList<float>, draws);
    QFETCH(int, left);
    QFETCH(int, right);
    ScriptedRandom random(draws);
    const FixedClock clock;
    const Problem p = drawDivision(int(low), int(high), random, clock);
    QCOMPARE(p.left, left);
    QCOMPARE(p.right, right);
    QCOMPARE(random.overrun(), 0);
    QCOMPARE(random.used(), draws.size());
}

void TestGenerator::unfittingDivisionRangesFinish_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("quotientLow");
    QTest::addColumn<int>("quotientHigh");
    QTest::addColumn<int>("dividendHigh");
    QTest::addColumn<QList<int>>("divisors");

    QTest::newRow("5 to 32") << 5 << 32 << 5 << 16 << 32 << QList<int>{2, 3, 4, 5, 6};
    QTest::newRow("10 to 30") << 10 << 30 << 10 << 15 << 30 << QList<int>{2, 3};
    QTest::newRow("0 to 50") << 0 << 50 << 0 << 25 << 50
                             << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("0 to 2") << 0 << 2 << 0 << 1 << 2 << QList<int>{1};
    // Nothing fits these: the default range 2 to 32 takes over.
    QTest::newRow("low above high \\ 2") << 20 << 30 << 2 << 16 << 32 << QList<int>{};
    QTest::newRow("999 to 999") << 999 << 999 << 2 << 16 << 32 << QList<int>{};
    QTest::newRow("0 to 0") << 0 << 0 << 2 << 16 << 32 << QList<int>{};
    QTest::newRow("0 to 1") << 0 << 1 << 2 << 16 << 32 << QList<int>{};
    QTest::newRow("low above high") << 30 << 10 << 10 << 15 << 30 << QList<int>{2, 3};
    QTest::newRow("bounds off the row") << -50 << 5000 << 0 << 499 << 999 << QList<int>{};
}

void TestGenerator::unfittingDivisionRangesFinish()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, quotientLow);
    QFETCH(int, quotientHigh);
    QFETCH(int, dividendHigh);
    QFETCH(QList<int>, divisors);
    const DivisionSeen seen =
        drawDivisions(int(low), int(high), quotientLow, quotientHigh, dividendHigh);
    QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
    if (!divisors.isEmpty())
        QCOMPARE(seen.divisors, QSet<int>(divisors.cbegin(), divisors.cend()));
}

void TestGenerator::divisionFitsWhereTheRuleMakesAProblem()
{
    // Every range the boxes and the settings loader allow.
    for (int high = 0; high <= kMaxBound; ++high) {
        for (int low = 0; low <= high; ++low) {
            if (divisionFits(low, high) != ruleMakesAProblem(low, high))
                QFAIL(qPrintable(QStringLiteral("%1 to %2").arg(low).arg(high)));
        }
    }
    QVERIFY(divisionFits(2, 32));
    QVERIFY(divisionFits(20, 40));
    QVERIFY(!divisionFits(20, 39));
    QVERIFY(!divisionFits(20, 30));
}

void TestGenerator::multiplicationBoundKeepsProductsToFourDigits()
{
    QCOMPARE(highestMultiplicationBound(3), std::optional<int>(99));
    QCOMPARE(highestMultiplicationBound(99), std::optional<int>(99));
    QCOMPARE(highestMultiplicationBound(100), std::nullopt);
    for (int low = 0; low <= kMaxBound; ++low) {
        const std::optional<int> top = highestMultiplicationBound(low);
        if (!top) {
            QVERIFY(low * low > kMaxAnswer);
            continue;
        }
        // The largest product of low to top is top x top; one more would not fit.
        QVERIFY(*top >= low);
        QVERIFY(*top * *top <= kMaxAnswer);
        QVERIFY((*top + 1) * (*top + 1) > kMaxAnswer);
    }
}

QTEST_GUILESS_MAIN(TestGenerator)
#include "test_generator.moc"
