/*
 * Checks the text composeReport builds from a RunState: a title line with the date, an optional
 * pupil line, a blank line, three lines of totals, another blank line and then the numbered
 * attempts, two to a row. Each run comes from reportRun, which takes three counters (problems,
 * correct and incorrect, as the expected texts show), a skill string and an attempt log. Every
 * case passes a fixed day and, unless the language is under test, the C locale, so month names
 * stay English. attemptsPart cuts the numbered attempts out of a whole report so its rows can be
 * compared on their own.
 */
#include "core/reporttext.h"
#include "core/runstate.h"
#include "core/scoring.h"
#include "support/reportrun.h"

#include <QTest>

using namespace quizzle;
using test::reportRun;

namespace {

// A fixed day keeps the expected texts stable; 5 December prints as "Dec 05 2026" in the C locale,
// which shows the zero-padded day.
const QDate kDay(2026, 12, 5);

QString attemptsPart(const QString& report)
{
    // The attempts follow the last blank line. The header's blank lines come earlier, and attempt
    // rows end in a single CR LF, never two in a row.
    const QString marker = QStringLiteral("\r\n\r\n");
    return report.mid(report.lastIndexOf(marker) + marker.size());
}

} // namespace

class TestReportText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneCorrectAnswerOnly();
    void twoWrongTriesThenRight();
    void namesThePupil();
    void scoreRoundsHalvesToEven_data();
    void scoreRoundsHalvesToEven();
    void newSessionKeepsTheWholeRun();
    void dateUsesTheLanguageAndTwoDigitDays_data();
    void dateUsesTheLanguageAndTwoDigitDays();
    void reportDateFollowsTheDefaultLanguage();
    void thousandsOfAttemptsAllNumberedInOrder();
};

// Counters {2, 1, 0} print as 2 problems, 1 correct and 0 incorrect. Total Attempts is 1, the
// length of the log, and the score is 1 of 1 = 100%. The skill string "50" is printed as given,
// and a lone first attempt ends in two tabs with no closing CR LF.
void TestReportText::oneCorrectAnswerOnly()
{
    const RunState m = reportRun({2, 1, 0}, QStringLiteral("50"),
                                 {{12, Operation::Addition, 7, QStringLiteral("19")}});
    const QString expected =
        QStringLiteral("Quizzle\u2122 Progress Report\t\tDec 05 2026\r\n\r\n"
                       "Total problems done today = 2\tTotal Attempts = 1\r\n"
                       "Total Correct Answers = 1\tTotal Incorrect/Assisted Answers =0\r\n"
                       "Your Score = 100%\t\tYour Skill level = 50\r\n\r\n"
                       "1.  12 + 7 = 19 - Correct\t\t");
    QCOMPARE(composeReport(m, kDay, QLocale::c()), expected);
}

void TestReportText::namesThePupil()
{
    RunState m = reportRun({2, 1, 0}, QStringLiteral("50"),
                           {{12, Operation::Addition, 7, QStringLiteral("19")}});
    // Setting a pupil adds a "Pupil: Ann" line right after the title line and before the blank
    // line; of the Pupil value, only the name appears.
    m.pupil = Pupil{7, QStringLiteral("Ann"), 0};
    const QString expected =
        QStringLiteral("Quizzle\u2122 Progress Report\t\tDec 05 2026\r\nPupil: Ann\r\n\r\n"
                       "Total problems done today = 2\tTotal Attempts = 1\r\n"
                       "Total Correct Answers = 1\tTotal Incorrect/Assisted Answers =0\r\n"
                       "Your Score = 100%\t\tYour Skill level = 50\r\n\r\n"
                       "1.  12 + 7 = 19 - Correct\t\t");
    QCOMPARE(composeReport(m, kDay, QLocale::c()), expected);
}

// Counters {3, 1, 3} give a score of 1 / (1 + 3) = 25%. Total Attempts is 4 because the log holds
// four entries, so the totals come from the counters and not from the log's outcomes.
void TestReportText::twoWrongTriesThenRight()
{
    const RunState m =
        reportRun({3, 1, 3}, QStringLiteral("0"),
                  {{6, Operation::Multiplication, 4, QStringLiteral("20"), Outcome::Wrong},
                   {6, Operation::Multiplication, 4, QStringLiteral("22"), Outcome::Wrong},
                   {6, Operation::Multiplication, 4, QStringLiteral("24"), Outcome::Correct},
                   {9, Operation::Subtraction, 3, QStringLiteral("6"), Outcome::Assisted}});
    const QString report = composeReport(m, kDay, QLocale::c());
    QVERIFY(
        report.contains(QStringLiteral("Total problems done today = 3\tTotal Attempts = 4\r\n")));
    QVERIFY(report.contains(
        QStringLiteral("Total Correct Answers = 1\tTotal Incorrect/Assisted Answers =3\r\n")));
    QVERIFY(report.contains(QStringLiteral("Your Score = 25%\t\t")));
    // Two to a row; an assisted solve always ends its row.
    QCOMPARE(attemptsPart(report), QStringLiteral("1.  6 x 4 = 20 - Wrong\t\t"
                                                  "2.  6 x 4 = 22 - Wrong\r\n"
                                                  "3.  6 x 4 = 24 - Correct\t\t"
                                                  "4.  9 - 3 = 6 - Assisted\r\n"));
}

void TestReportText::scoreRoundsHalvesToEven_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("score");
    QTest::newRow("2 of 3") << 2 << 1 << QStringLiteral("67%");
    // Halves round to the even neighbour: 12.5 gives 12, 37.5 gives 38 and 62.5 gives 62.
    QTest::newRow("1 of 8 is 12.5") << 1 << 7 << QStringLiteral("12%");
    QTest::newRow("3 of 8 is 37.5") << 3 << 5 << QStringLiteral("38%");
    QTest::newRow("5 of 8 is 62.5") << 5 << 3 << QStringLiteral("62%");
    QTest::newRow("none right") << 0 << 4 << QStringLiteral("0%");
    // 32767 right and 32767 wrong are the counters' top; their sum of 65534 must still give
    // exactly 50%.
    QTest::newRow("counters at the top") << 32767 << 32767 << QStringLiteral("50%");
}

void TestReportText::scoreRoundsHalvesToEven()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, score);
    // Only the right and wrong counters change between rows. The problem count and the single log
    // entry stay fixed, so the score rests on the counters alone.
    const RunState m = reportRun({2, right, wrong}, QStringLiteral("0"),
                                 {{1, Operation::Addition, 1, QStringLiteral("2")}});
    const QString report = composeReport(m, kDay, QLocale::c());
    // The score is matched between the start of its line and the skill label, so "12%" cannot
    // match inside a longer number. On failure the whole report is printed.
    QVERIFY2(report.contains(QStringLiteral("\r\nYour Score = ") + score +
                             QStringLiteral("\t\tYour Skill level = ")),
             qPrintable(report));
}

void TestReportText::newSessionKeepsTheWholeRun()
{
    // Three attempts of a first session, then a new one whose first problem was answered
    // right: the log keeps the whole run; the report's problems and right answers are
    // the new session's, its wrong answers still the first session's.
    const RunState m =
        reportRun({2, 1, 1}, QStringLiteral("0"),
                  {{2, Operation::Addition, 3, QStringLiteral("5"), Outcome::Correct},
                   {4, Operation::Addition, 4, QStringLiteral("9"), Outcome::Wrong},
                   {4, Operation::Addition, 4, QStringLiteral("8"), Outcome::Correct},
                   {7, Operation::Subtraction, 2, QStringLiteral("5"), Outcome::Correct}});

    const QString report = composeReport(m, kDay, QLocale::c());
    // Total Attempts counts all four log entries, while the correct and incorrect totals come from
    // the counters, so the sums differ (4 against 1 + 1).
    QVERIFY(
        report.contains(QStringLiteral("Total problems done today = 2\tTotal Attempts = 4\r\n")));
    // Right restarted at 1 in the new session; wrong keeps the earlier session's figure.
    QVERIFY(report.contains(
        QStringLiteral("Total Correct Answers = 1\tTotal Incorrect/Assisted Answers =1\r\n")));
    QCOMPARE(attemptsPart(report), QStringLiteral("1.  2 + 3 = 5 - Correct\t\t"
                                                  "2.  4 + 4 = 9 - Wrong\r\n"
                                                  "3.  4 + 4 = 8 - Correct\t\t"
                                                  "4.  7 - 2 = 5 - Correct\r\n"));
}

void TestReportText::dateUsesTheLanguageAndTwoDigitDays_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // Each row pairs a locale and a date with the expected short month name, two-digit day and
    // four-digit year. The German and French rows show non-English month abbreviations, the French
    // one with its full stop.
    QTest::newRow("C") << QLocale::c() << kDay << QStringLiteral("Dec 05 2026");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                             << QDate(2027, 1, 9) << QStringLiteral("Jan 09 2027");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QDate(2026, 3, 1)
                            << QStringLiteral("M\u00e4rz 01 2026");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << kDay
                            << QStringLiteral("d\u00e9c. 05 2026");
}

void TestReportText::dateUsesTheLanguageAndTwoDigitDays()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // reportDate is checked on its own first. The same text must then follow the title and two
    // tabs at the very start of a full report, ending in the blank line.
    QCOMPARE(reportDate(date, locale), text);
    const RunState m = reportRun({2, 1, 0}, QStringLiteral("0"),
                                 {{1, Operation::Addition, 1, QStringLiteral("2")}});
    QVERIFY(
        composeReport(m, date, locale)
            .startsWith(kReportTitle + QStringLiteral("\t\t") + text + QStringLiteral("\r\n\r\n")));
}

void TestReportText::reportDateFollowsTheDefaultLanguage()
{
    // A default-constructed QLocale copies the current default so it can be put back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = reportDate(kDay);
    // The default is restored before the comparison, because a failing QCOMPARE returns at once
    // and would leave German as the default for later cases.
    QLocale::setDefault(saved);
    // Without a locale argument, reportDate uses the default locale, so German gives "Dez." where
    // the C locale gives "Dec".
    QCOMPARE(german, QStringLiteral("Dez. 05 2026"));
}

void TestReportText::thousandsOfAttemptsAllNumberedInOrder()
{
    const int count = 10000;
    // Counters {6667, 6666, 3334} match the log built below: i % 3 == 0 marks 3334 of the indices
    // 0..9999 wrong and the other 6666 right.
    RunState m = reportRun({6667, 6666, 3334}, QStringLiteral("0"));
    for (int i = 0; i < count; ++i)
        m.log.append({i, Operation::Addition, 1, QString::number(i + 1),
                      i % 3 ? Outcome::Correct : Outcome::Wrong});
    const QString report = composeReport(m, kDay, QLocale::c());
    QVERIFY(report.contains(QStringLiteral("Total Attempts = 10000\r\n")));
    QVERIFY(report.contains(QStringLiteral(
        "Total Correct Answers = 6666\tTotal Incorrect/Assisted Answers =3334\r\n")));
    // Every row ends in CR LF because its even attempt closes it. SkipEmptyParts drops the empty
    // piece after the final CR LF, leaving 10000 / 2 = 5000 rows.
    const QStringList rows = attemptsPart(report).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), count / 2);
    for (int row = 0; row < rows.size(); ++row) {
        // Row r holds attempts a = 2r + 1 and a + 1. outcomeText supplies the whole " - Wrong" or
        // " - Correct" tail, since the pattern puts nothing between %3 and %4. Row 0 is therefore
        // "1.  0 + 1 = 1 - Wrong\t\t2.  1 + 1 = 2 - Correct".
        const int a = 2 * row + 1;
        const QString expected =
            QStringLiteral("%1.  %2 + 1 = %3%4\t\t%5.  %6 + 1 = %7%8")
                .arg(a)
                .arg(a - 1)
                .arg(a)
                .arg((a - 1) % 3 ? outcomeText(Outcome::Correct) : outcomeText(Outcome::Wrong))
                .arg(a + 1)
                .arg(a)
                .arg(a + 1)
                .arg(a % 3 ? outcomeText(Outcome::Correct) : outcomeText(Outcome::Wrong));
        QCOMPARE(rows[row], expected);
    }
}

QTEST_GUILESS_MAIN(TestReportText)
#include "test_reporttext.moc"
