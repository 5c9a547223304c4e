/*
 * Runs one drill session over the run's shared state. begin fixes the operation and draws the
 * first problem, digits build up the typed answer, and judge or solve closes an attempt. Each
 * attempt is logged in the run and passed to the onAttempt hook, and only then is the next problem
 * drawn, so a picker reading the lasting record already sees it. After every attempt the tallies,
 * the report's copies of them and the skill text are brought up to date.
 */
#include "core/drillsession.h"

#include "core/generator.h"
#include "core/problempicker.h"
#include "core/problemrow.h"
#include "core/random.h"
#include "core/scoring.h"

#include <limits>

namespace quizzle {

DrillSession::DrillSession(RunState& run, RandomSource& random, const Clock& clock,
                           ProblemPicker* picker)
    : m_run(run), m_random(random), m_clock(clock), m_picker(picker)
{
}

void DrillSession::begin(Operation op)
{
    m_operation = op;
    nextProblem();
}

void DrillSession::clear()
{
    m_hasProblem = false;
    m_typed.clear();
    m_elapsed = 0;
    m_tallies = {};
    // clear leaves the chosen operation as it was; it only hides the problem, so keys do nothing
    // until begin is called again.
    m_wrongShown = m_assistedShown = 0;
    m_scored = false;
    m_run.skillText = QStringLiteral("0");
}

DrillSession::Entry DrillSession::typeDigit(int digit)
{
    if (!m_hasProblem || digit < 0 || digit > 9)
        return Entry::Ignored;
    // A digit past kMaxAnswerDigits empties the answer instead of being added, and the caller
    // learns this from AnswerFull.
    if (m_typed.size() == kMaxAnswerDigits) {
        m_typed.clear();
        return Entry::AnswerFull;
    }
    m_typed += QChar(u'0' + digit);
    return Entry::Appended;
}

DrillSession::Entry DrillSession::eraseDigit()
{
    if (!m_hasProblem || m_typed.isEmpty())
        return Entry::Ignored;
    m_typed.chop(1);
    return Entry::Removed;
}

std::optional<DrillSession::Verdict> DrillSession::judge()
{
    if (!m_hasProblem)
        return std::nullopt;
    const Operation op = *m_operation;
    Verdict verdict;
    // An empty answer is judged and logged as "0", so submitting with nothing typed counts as
    // answering zero.
    verdict.answer = m_typed.isEmpty() ? QStringLiteral("0") : m_typed;
    verdict.right = verdict.answer.toInt() == correctAnswer(op, m_left, m_right);
    const Attempt attempt{m_left, op, m_right, verdict.answer,
                          verdict.right ? Outcome::Correct : Outcome::Wrong};
    m_run.log.append(attempt);
    attempted(attempt);
    m_typed.clear();
    if (verdict.right) {
        if (m_run.usePraise) {
            const int k = int(randomBetween(m_random, m_clock, kPraiseWordCount - 1, 0));
            verdict.praise = praiseWord(k);
        }
        m_tallies.right = countUp(m_tallies.right);
        m_run.report.right = m_tallies.right;
        nextProblem();
    } else {
        m_wrongShown = countUp(m_wrongShown);
        m_tallies.wrong = countUp(m_tallies.wrong);
        m_run.report.wrong = m_tallies.wrong;
    }
    updateSkill();
    return verdict;
}

std::optional<Attempt> DrillSession::solve()
{
    if (!m_hasProblem)
        return std::nullopt;
    const Operation op = *m_operation;
    // The logged answer is the correct result, and the attempt counts as wrong in the tallies and
    // the report as well as in the assisted count shown.
    const Attempt attempt{m_left, op, m_right, QString::number(correctAnswer(op, m_left, m_right)),
                          Outcome::Assisted};
    m_assistedShown = countUp(m_assistedShown);
    m_tallies.wrong = countUp(m_tallies.wrong);
    m_run.report.wrong = m_tallies.wrong;
    m_run.log.append(attempt);
    attempted(attempt);
    m_typed.clear();
    updateSkill();
    nextProblem();
    return attempt;
}

void DrillSession::tick()
{
    // The count stops at the largest int instead of wrapping.
    if (m_elapsed < std::numeric_limits<int>::max())
        ++m_elapsed;
}

std::optional<QString> DrillSession::scoreText() const
{
    if (!m_scored)
        return std::nullopt;
    return quizzle::scoreText(m_tallies.right, m_tallies.wrong);
}

const QString& DrillSession::skillText() const
{
    // A function-local empty string lets the getter return a reference in both cases.
    static const QString none;
    return m_scored ? m_run.skillText : none;
}

void DrillSession::attempted(const Attempt& attempt)
{
    if (m_onAttempt)
        m_onAttempt(attempt);
}

void DrillSession::nextProblem()
{
    // Every problem shown, including the one drawn right after a solve, adds one to the problems
    // tally and to the report.
    const Problem problem = m_picker ? m_picker->pick(*m_operation, m_run.ranges, m_random, m_clock)
                                     : drawProblem(*m_operation, m_run.ranges, m_random, m_clock);
    m_left = problem.left;
    m_right = problem.right;
    m_typed.clear();
    m_hasProblem = true;
    m_tallies.problems = countUp(m_tallies.problems);
    m_run.report.problems = m_tallies.problems;
}

void DrillSession::updateSkill()
{
    // The skill is worked out once the session has shown more than one problem and run
    // for at least a second; until then it keeps its last text.
    if (m_tallies.problems > 1) {
        if (const auto skill = skillValue(m_tallies.right, m_tallies.wrong, m_elapsed))
            m_run.skillText = formatSkillPattern(*skill);
    }
    // normaliseSkill runs even when no new value was worked out, and m_scored is set either way,
    // so the score and skill show from the first answer of the session on.
    m_run.skillText = normaliseSkill(m_run.skillText);
    m_scored = true;
}

} // namespace quizzle
