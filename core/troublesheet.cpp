/*
 * Builds practice sheets around a pupil's trouble facts. troubleFacts collects the record's seen
 * facts of one operation whose state is missed, slow or learning and that lie inside the
 * operation's range, then orders them. drawTroubleSheet places these facts at the top of a sheet
 * and draws the remaining problems.
 */
#include "core/troublesheet.h"

#include "core/runstate.h"
#include "core/scoring.h"

#include <algorithm>
#include <tuple>

namespace quizzle {

namespace {

bool isTrouble(FactState state)
{
    return state == FactState::Missed || state == FactState::Slow || state == FactState::Learning;
}

} // namespace

QList<Fact> troubleFacts(const FactRecord& record, Operation op, const NumberRanges& ranges)
{
    struct Candidate
    {
        Fact fact;
        int missed = 0;
        FactState state = FactState::NotSeen;
        QDate lastMissedDay;
    };
    // Facts seen earlier that fall outside ranges[op] are skipped.
    const FactSpace space(op, ranges[op]);
    QList<Candidate> found;
    record.forEachSeen(op, [&](const Fact& fact, const FactRecord::FactHistory& history) {
        if (!isTrouble(history.state) || !space.contains(fact))
            return;
        const auto missed =
            std::count(history.showings.cbegin(), history.showings.cend(), ShowingOutcome::Missed);
        found.append({fact, int(missed), history.state, history.lastMissedDay});
    });
    auto missedDay = [](const Candidate& c) {
        // A fact that was never missed counts as day 0, so it sorts after every dated miss.
        return c.lastMissedDay.isValid() ? c.lastMissedDay.toJulianDay() : qint64(0);
    };
    // a and b trade places for the missed count and the day, so those sort descending while
    // weakness and the numbers sort ascending: a fact missed three times comes before one missed
    // once.
    std::sort(found.begin(), found.end(), [&](const Candidate& a, const Candidate& b) {
        return std::tuple(b.missed, weakness(a.state), missedDay(b), a.fact.first, a.fact.second) <
               std::tuple(a.missed, weakness(b.state), missedDay(a), b.fact.first, b.fact.second);
    });
    QList<Fact> facts;
    facts.reserve(found.size());
    for (const Candidate& c : found)
        facts.append(c.fact);
    return facts;
}

void drawTroubleSheet(PracticeSheet& sheet, const SheetDraw& draw, const QList<Fact>& trouble)
{
    sheet.sign = sheetSign(sheet.operation);
    for (qsizetype i = 0; i < kSheetProblems; ++i) {
        // A trouble fact is used only while one is left and its operation matches the sheet's;
        // every other slot is drawn.
        if (i < trouble.size() && trouble.at(i).operation == sheet.operation) {
            sheet.left = leftOf(trouble.at(i));
            sheet.right = rightOf(trouble.at(i));
            sheet.answer = correctAnswer(sheet.operation, sheet.left, sheet.right);
        } else {
            drawSheetProblem(sheet, draw);
        }
        // The sheet's left, right and answer act as scratch, so after the loop they hold the last
        // record's problem.
        sheet.records[i] = sheetRecord(sheet.left, sheet.right, sheet.answer);
    }
}

} // namespace quizzle
