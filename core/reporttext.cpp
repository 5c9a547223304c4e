#include "core/reporttext.h"

#include "core/runstate.h"
#include "core/scoring.h"

namespace quizzle {

namespace {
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

    text += kReportTitle % kTab % kTab % reportDate(today, locale) % kCrLf % kCrLf;
    text += QStringLiteral("Total problems done today = ") % QString::number(run.report.problems) %
            kTab % QStringLiteral("Total Attempts = ") % QString::number(log.size()) % kCrLf;
    text += QStringLiteral("Total Correct Answers = ") % QString::number(run.report.right) % kTab %
            QStringLiteral("Total Incorrect/Assisted Answers =") %
            QString::number(run.report.wrong) % kCrLf;
    text += QStringLiteral("Your Score = ") % QString::number(score) % u'%' % kTab % kTab;
    text += QStringLiteral("Your Skill level = ") % run.skillText % kCrLf % kCrLf;
    for (int number = 1; number <= log.size(); ++number)
        text +=
            QString::number(number) % QStringLiteral(".  ") % attemptLine(log.at(number), number);
    return text;
}

} // namespace quizzle
