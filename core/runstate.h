#pragma once

#include "core/adaptivepractice.h"
#include "core/attemptlog.h"
#include "core/operation.h"
#include "core/pupils.h"

#include <QString>

#include <array>
#include <optional>

namespace quizzle {

// The lowest and highest number an operation's problems are drawn from.
struct Range
{
    int low = 0;
    int high = 0;

    friend bool operator==(const Range&, const Range&) = default;
};

class NumberRanges
{
public:
    Range& operator[](Operation op) { return m_ranges[indexOf(op)]; }
    const Range& operator[](Operation op) const { return m_ranges[indexOf(op)]; }

    friend bool operator==(const NumberRanges&, const NumberRanges&) = default;

private:
    std::array<Range, kOperationCount> m_ranges{};
};

// The counters stop at 32767, the most they have ever been able to hold.
inline constexpr int kCounterMax = 32767;

constexpr int countUp(int value)
{
    return value < kCounterMax ? value + 1 : value;
}

// Problems shown, right answers, and wrong or assisted ones.
struct Tallies
{
    int problems = 0;
    int right = 0;
    int wrong = 0;

    friend bool operator==(const Tallies&, const Tallies&) = default;
};

// What the windows share for the whole run. One instance lives as long as the program.
struct RunState
{
    NumberRanges ranges;
    bool usePraise = false;

    // The report's copies of the session's counters, which DrillSession keeps: they keep
    // the last session's figures after a new session begins, until each counter grows
    // again. The skill level as last worked out.
    Tallies report;
    QString skillText;
    // Every finished attempt of the run, of every session.
    AttemptLog log;
    // The problems shown in the pupil's session, from the start or from the pupil being
    // chosen, for practice that adapts to the pupil.
    QList<SessionProblem> pupilSession;

    // The password record accepted in this run, never the typed text; empty until then.
    QString passwordGrant;
    // The number of the last practice sheet printed in this run, none before the first:
    // when the settings could not keep it, the next job of the run still gets a new one.
    std::optional<int> lastSheetNumber;

    // Who is practising: the pupil chosen in "Who is practising?"; none (id 0) while no
    // pupils are listed, when the record is the computer's user's.
    Pupil pupil;
};

// Begins a new run for pupil: everything of the run starts afresh (the report, the log,
// the password accepted, and whatever else a run holds), except what the settings gave
// (ranges, praise) and the last sheet number, which numbers sheets for the computer, not
// for a pupil.
inline void startRunFor(RunState& run, const Pupil& pupil)
{
    RunState fresh;
    fresh.ranges = run.ranges;
    fresh.usePraise = run.usePraise;
    fresh.lastSheetNumber = run.lastSheetNumber;
    fresh.pupil = pupil;
    run = std::move(fresh);
}

} // namespace quizzle
