#pragma once

#include "core/attemptlog.h"
#include "core/runstate.h"

#include <QList>

namespace quizzle::test {

// A run as the report finds it: the totals the drill session left for it (problems shown,
// right answers, wrong and assisted ones), the skill level, and the attempts of the log.
inline RunState reportRun(const Tallies& totals, const QString& skill,
                          const QList<Attempt>& attempts = {})
{
    RunState run;
    run.report = totals;
    run.skillText = skill;
    for (const Attempt& attempt : attempts)
        run.log.append(attempt);
    return run;
}

} // namespace quizzle::test
