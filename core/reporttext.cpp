#include "core/reporttext.h"

#include "core/runstate.h"
#include "core/scoring.h"

#include <QCoreApplication>

namespace quizzle {

namespace {
class ReportText
{
    Q_DECLARE_TR_FUNCTIONS(ReportText)
};

constexpr char16_t kTab = u'\t';
const QString kCrLf = QStringLiteral("\r\n");
// Room for an attempt's line with its number in front.
constexpr qsizetype kAttemptRoom = 40;
constexpr qsizetype kHeaderRoom = 256;
} // namespace

QString reportDate(QDate date, const QLocale& locale)
{
    return locale.toString(date, QStringLiteral("MMM dd yyyy"));
}

QString composeReport(const RunState& run, QDate today, const QLocale& locale)
{
    const AttemptLog& log = run.log;
    QString text;
    text.reserve(kHeaderRoom + run.skillText.size() + log.size() * kAttemptRoom);

    // Never without an answer while a log exists; a bare report still reads 0%.
    const int score = scorePercent(run.report.right, run.report.wrong).value_or(0);

    const auto num = [](int n) { return QString::number(n); };
    text += ReportText::tr(kReportTitleSource) % kTab % kTab % reportDate(today, locale) % kCrLf;
    if (run.pupil.id != 0)
        //: The report's line naming who practised: %1 is the pupil's name.
        text += ReportText::tr("Pupil: %1").arg(run.pupil.name) % kCrLf;
    text += kCrLf;
    // The totals stand two to a line, parted by a tab.
    //: A total of the report, the first of two on its line: %1 is a count.
    const QString problems = ReportText::tr("Total problems done today = %1");
    //: A total of the report, after a tab: %1 is a count.
    const QString attempts = ReportText::tr("Total Attempts = %1");
    //: A total of the report, the first of two on its line: %1 is a count.
    const QString right = ReportText::tr("Total Correct Answers = %1");
    //: A total of the report, after a tab: %1 is a count. No blank before the number: the
    //: report has always been written so.
    const QString wrong = ReportText::tr("Total Incorrect/Assisted Answers =%1");
    text += problems.arg(num(run.report.problems)) % kTab % attempts.arg(num(log.size())) % kCrLf;
    text += right.arg(num(run.report.right)) % kTab % wrong.arg(num(run.report.wrong)) % kCrLf;
    //: %1 is the score in per cent: "67%".
    text += ReportText::tr("Your Score = %1%").arg(num(score)) % kTab % kTab;
    //: %1 is the skill level, a number from 0 to 100.
    text += ReportText::tr("Your Skill level = %1").arg(run.skillText) % kCrLf % kCrLf;
    const OutcomeTexts outcomes;
    for (int number = 1; number <= log.size(); ++number)
        text += QString::number(number) % QStringLiteral(".  ") %
                attemptLine(log.at(number), number, outcomes);
    return text;
}

} // namespace quizzle
