#pragma once

#include "core/attemptlog.h"
#include "core/runstate.h"

namespace quizzle::test {

// A session with its first problem on show.
inline RunState session()
{
    RunState run;
    run.session.problems = 1;
    run.report.problems = 1;
    run.skillText = QStringLiteral("0");
    return run;
}

// Logs one finished attempt the way judging and assisted solving do: the attempt, and the
// counter with its report copy.
inline void attempt(RunState& run, int left, Operation op, int right, const QString& answer,
                    Outcome outcome)
{
    run.log.append({left, op, right, answer, outcome});
    if (outcome == Outcome::Correct) {
        run.session.right = countUp(run.session.right);
        run.report.right = run.session.right;
        run.session.problems = countUp(run.session.problems); // the next one is already on show
        run.report.problems = run.session.problems;
    } else {
        run.session.wrong = countUp(run.session.wrong);
        run.report.wrong = run.session.wrong;
        if (outcome == Outcome::Assisted) {
            run.session.problems = countUp(run.session.problems);
            run.report.problems = run.session.problems;
        }
    }
}

} // namespace quizzle::test
