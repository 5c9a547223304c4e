#pragma once

// Practice that adapts to the pupil: which fact comes next, from the lasting record and
// the session so far. The problem is still drawn within the operation and its range;
// within that,
// - a fact missed at its last showing comes back within the next few problems (never as
//   the very next one), and again in the pupil's next session; the oldest waiting first,
//   and at most every other problem is such a returning fact;
// - facts still being learnt (slow, or not yet fluent) come back a few problems later
//   within the session, at growing gaps, and in every session;
// - fluent facts come back at growing intervals of days;
// - at most kNewPerSession facts the pupil is still learning are introduced in a session,
//   each after a fact the pupil knows; a fact answered fast right at its first showing
//   ever counts as known and costs nothing against that limit.

#include "core/factrecord.h"

#include <QDate>
#include <QList>

namespace quizzle {

class RandomSource;
class Clock;
class NumberRanges;

// One problem of the session, in the order shown.
struct SessionProblem
{
    Fact fact;
    bool returning = false; // brought back because it was missed

    friend bool operator==(const SessionProblem&, const SessionProblem&) = default;
};

namespace adaptive {
// A missed fact is back within this many problems, when no older one is waiting.
inline constexpr int kReturnWithin = 5;
inline constexpr int kNewPerSession = 4;
// A fact being learnt comes back after this many problems, doubling with each showing in
// the session.
inline constexpr int kFirstGap = 3;
// The longest interval, in days, between showings of a fluent fact.
inline constexpr int kLongestInterval = kLongestFluentInterval;
} // namespace adaptive

// The next problem's fact of op. session holds the problems shown so far in this session,
// each already answered and in the record. The random source is drawn through the same
// generator as the drill's, for facts never seen.
SessionProblem nextAdaptiveFact(const FactRecord& record, const QList<SessionProblem>& session,
                                Operation op, const NumberRanges& ranges, QDate today,
                                RandomSource& random, const Clock& clock);

} // namespace quizzle
