// One judged answer on the real main window, offscreen: the right answer's digit keys and
// Enter go through the window's key handling, judgeAnswer judges, showNextProblem draws and lays
// out the next problem. "judge and lay out" stops there; "... and repaint" also lets the
// event loop paint what changed into the window's backing store, as the screen would get
// it. Target: judge and lay out under 0.2 ms; with the repaint far below a 60 Hz frame.
#include "platform/fonts.h"
#include "support/maindriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

using namespace quizzle;

class BenchAnswer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }
    void judgedAnswer_data();
    void judgedAnswer();
};

void BenchAnswer::judgedAnswer_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("repaint");
    static const char* const kNames[] = {"addition", "subtraction", "multiplication", "division"};
    for (int oper = 0; oper < kOperationCount; ++oper) {
        QTest::addRow("%s: judge and lay out", kNames[oper]) << oper << false;
        QTest::addRow("%s: judge, lay out and repaint", kNames[oper]) << oper << true;
    }
}

void BenchAnswer::judgedAnswer()
{
    QFETCH(int, operation);
    QFETCH(bool, repaint);

    test::MainDriver d;
    QVERIFY(d.exposed);
    d.get<QAbstractButton>(QStringLiteral("imgAction_%1").arg(operation))->click();
    QCoreApplication::processEvents();

    // The random source reseeds from the clock on every draw; moving the clock on gives
    // a new problem each time, as a pupil would get.
    double seconds = 9 * 3600;
    QBENCHMARK
    {
        d.tp.clock.set(seconds += 1.5);
        d.answerRight();
        if (repaint)
            QCoreApplication::processEvents();
    }

    QVERIFY(d.text(QStringLiteral("lblSolved_0")).toInt() > 0);
    QCOMPARE(d.text(QStringLiteral("lblSolved_1")), QStringLiteral("0"));
}

QTEST_MAIN(BenchAnswer)
#include "bench_answer.moc"
