/*
 * Composes the plain-text progress report from the shared state. It writes a header with the title
 * and date, then the totals, the score and the skill text, then every log element in order. Fields
 * are parted by tabs and lines end in CR LF.
 */
#include "report/reporttext.h"

#include "app/module1.h"
#include "session/scoring.h"

namespace quizzle {

namespace {
constexpr char16_t kTab = u'\t';
const QString kCrLf = QStringLiteral("\r\n");
// Room for a number, its period and blanks in front of every attempt.
constexpr qsizetype kNumberRoom = 9;
// Extra room for the fixed header lines, so the reserve usually covers the whole text in one
// allocation.
constexpr qsizetype kHeaderRoom = 256;
} // namespace

QString reportDate(QDate date, const QLocale& locale)
{
    return locale.toString(date, QStringLiteral("MMM dd yyyy"));
}

QString composeReport(const Module1& shared, QDate today, const QLocale& locale)
{
    const QStringList empty;
    // A null ProblemLog is read as an empty log.
    const QStringList& log = shared.ProblemLog ? *shared.ProblemLog : empty;
    // Element 0 is not counted as an attempt, so a log of 4 elements reports 3 attempts; an empty
    // or absent log reports 0.
    const qsizetype lastIndex = log.isEmpty() ? 0 : log.size() - 1;

    qsizetype size = kHeaderRoom + shared.SkillText.size();
    for (const QString& element : log)
        size += element.size() + kNumberRoom;
    QString text;
    text.reserve(size);

    // Never without an answer while a log exists; a bare report still reads 0%.
    const qint32 score = scorePercent(shared.RptRightCount, shared.RptWrongCount).value_or(0);

    text += kReportTitle % kTab % kTab % reportDate(today, locale) % kCrLf % kCrLf;
    text += QStringLiteral("Total problems done today = ") % QString::number(shared.RptProbCount) %
            kTab % QStringLiteral("Total Attempts = ") % QString::number(lastIndex) % kCrLf;
    text += QStringLiteral("Total Correct Answers = ") % QString::number(shared.RptRightCount) %
            kTab % QStringLiteral("Total Incorrect/Assisted Answers =") %
            QString::number(shared.RptWrongCount) % kCrLf;
    text += QStringLiteral("Your Score = ") % QString::number(score) % u'%' % kTab % kTab;
    text += QStringLiteral("Your Skill level = ") % shared.SkillText % kCrLf % kCrLf;
    for (qsizetype i = 0; i < log.size(); ++i) {
        // Element 0 is written without a number; element 3 gets "3.  " in front.
        if (i > 0)
            text += QString::number(i) % QStringLiteral(".  ");
        text += log[i];
    }
    return text;
}

} // namespace quizzle
