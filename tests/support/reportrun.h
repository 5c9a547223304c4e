#pragma once

#include "app/module1.h"
#include "session/scoring.h"

namespace quizzle::test {

// A session with its first problem on show.
inline Module1 session()
{
    Module1 m;
    m.ProbCount = 1;
    m.RptProbCount = 1;
    m.SkillText = QStringLiteral("0");
    return m;
}

// Logs one finished attempt the way judging and assisted solving do: the line, its
// ending by the parity of its index, and the counter with its report copy.
inline void attempt(Module1& m, const QString& problem, const QString& outcome)
{
    if (!m.ProblemLog)
        m.ProblemLog = QStringList{QString()};
    const qint32 index = qint32(m.ProblemLog->size());
    const bool assisted = outcome == kOutcomeAssisted;
    m.ProblemLog->append(problem + outcome +
                         (assisted ? QStringLiteral("\r\n") : logEnding(index)));
    if (outcome == kOutcomeCorrect) {
        m.RightCount = inc16(m.RightCount);
        m.RptRightCount = m.RightCount;
        m.ProbCount = inc16(m.ProbCount); // the next problem is already on show
        m.RptProbCount = m.ProbCount;
    } else {
        m.WrongCount = inc16(m.WrongCount);
        m.RptWrongCount = m.WrongCount;
        if (assisted) {
            m.ProbCount = inc16(m.ProbCount);
            m.RptProbCount = m.ProbCount;
        }
    }
}

} // namespace quizzle::test
