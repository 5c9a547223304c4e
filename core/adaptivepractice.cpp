#include "core/adaptivepractice.h"

#include "core/generator.h"
#include "core/random.h"
#include "core/runstate.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace quizzle {

namespace {

using namespace adaptive;

// Draws among facts never seen before giving up on finding one.
constexpr int kNewFactDraws = 32;

// Where a fact stands in the session: the index of its last showing and how many it had.
struct InSession
{
    int last = -1;
    int count = 0;
};

// A candidate and the key that orders its kind: the lowest key goes first, and of equal
// keys the fact with the lower numbers.
struct Candidate
{
    Fact fact;
    qint64 key = std::numeric_limits<qint64>::max();
};

void offer(std::optional<Candidate>& best, const Fact& fact, qint64 key)
{
    if (!best || std::tuple(key, fact.first, fact.second) <
                     std::tuple(best->key, best->fact.first, best->fact.second))
        best = Candidate{fact, key};
}

// Facts still being learnt first, then known ones not yet fluent, then fluent ones.
qint64 kindKey(const FactRecord::FactHistory& h)
{
    const qint64 kind = !h.known ? 0 : h.state != FactState::Fluent ? 1 : 2;
    return kind << 44;
}

} // namespace

SessionProblem nextAdaptiveFact(const FactRecord& record, const QList<SessionProblem>& session,
                                Operation op, const NumberRanges& ranges, QDate today,
                                RandomSource& random, const Clock& clock)
{
    using Queue = FactRecord::Queue;
    const FactSpace space(op, ranges[op]);
    // FactSpace::contains searches its lists; a fact seen is checked against flags here.
    const auto flags = [](const QList<int>& values) {
        QList<bool> in(values.isEmpty() ? 0 : values.last() + 1, false);
        for (int v : values)
            in[v] = true;
        return in;
    };
    const QList<bool> firstIn = flags(space.firsts());
    const QList<bool> secondIn = flags(space.seconds());
    const auto inSpace = [&](const Fact& f) {
        return f.operation == op && f.first >= 0 && f.first < firstIn.size() &&
               firstIn.at(f.first) && f.second >= 0 && f.second < secondIn.size() &&
               secondIn.at(f.second);
    };
    const auto n = static_cast<int>(session.size());
    QHash<Fact, InSession> shown;
    shown.reserve(n);
    for (int i = 0; i < n; ++i) {
        InSession& s = shown[session.at(i).fact];
        s.last = i;
        ++s.count;
    }
    const bool hasPrevious = n > 0;
    const Fact previous = hasPrevious ? session.last().fact : Fact{};
    const bool previousReturned = n > 0 && session.last().returning;
    // Facts seen in earlier sessions only: the record's queues give them in order.
    const auto fresh = [&](const Fact& f) { return inSpace(f) && !shown.contains(f); };

    std::optional<Candidate> waiting;  // missed: oldest first
    std::optional<Candidate> learning; // being learnt and due: longest overdue first
    std::optional<Candidate> spare;    // anything else seen: least recently shown first
    bool previousKnown = false;
    bool anyKnown = false;
    int introduced = 0;
    const qint64 dayKey = today.toJulianDay();

    // The facts of this session.
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        const Fact& fact = it.key();
        const std::optional<FactRecord::FactHistory> h = record.history(fact);
        if (!h || !inSpace(fact))
            continue;
        anyKnown = anyKnown || h->known;
        // Every showing of a fact met for the first time is in this session.
        if (it->count == h->showings.size() && h->showings.first() != ShowingOutcome::FastRight)
            ++introduced;
        if (fact == previous) {
            previousKnown = h->known;
            continue;
        }
        const qint64 sinceShown = n - it->last;
        offer(spare, fact, kindKey(*h) + (qint64(1) << 41) - sinceShown);
        if (h->state == FactState::Missed) {
            // Missed in this session: waiting since then, behind any from earlier ones.
            offer(waiting, fact, (qint64(1) << 40) + it->last);
        } else if (!h->known) {
            const int gap = kFirstGap << std::min(it->count - 1, 4);
            if (sinceShown >= gap)
                offer(learning, fact, -(sinceShown - gap));
        }
    }

    if (!previousReturned) {
        // Missed in the session it was last seen in: back in this one.
        for (const Queue q : {Queue::WaitingUnknown, Queue::WaitingKnown, Queue::WaitingFluent}) {
            if (const auto f = record.firstQueued(op, q, fresh))
                offer(waiting, f->fact, f->day.toJulianDay());
        }
        if (waiting)
            return {waiting->fact, true};
    }
    if (!learning) {
        // Not yet known, then known at its first showing only (once more, the next session,
        // makes it fluent): longest unseen first.
        for (const auto& [q, key] : {std::pair(Queue::Unknown, qint64(1) << 40),
                                     std::pair(Queue::Known, qint64(1) << 42)}) {
            const auto f = record.firstQueued(op, q, fresh);
            if (f && f->day < today) {
                offer(learning, f->fact, key + f->day.toJulianDay());
                break;
            }
        }
    }
    if (learning)
        return {learning->fact, false};
    // A new fact only among known ones: after a fact the pupil knows, or when none of the
    // range's facts is known yet.
    if (introduced < kNewPerSession && hasPrevious && !previousKnown && !anyKnown) {
        for (const Queue q :
             {Queue::Known, Queue::Fluent, Queue::WaitingKnown, Queue::WaitingFluent}) {
            if (record.firstQueued(op, q, inSpace)) {
                anyKnown = true;
                break;
            }
        }
    }
    if (introduced < kNewPerSession && (previousKnown || !anyKnown || !hasPrevious)) {
        for (int i = 0; i < kNewFactDraws; ++i) {
            const Problem p = drawProblem(op, ranges, random, clock);
            const Fact fact = factOf(op, p.left, p.right);
            if (record.summary(fact).state == FactState::NotSeen && inSpace(fact) &&
                !shown.contains(fact))
                return {fact, false};
        }
    }
    if (const auto f = record.firstQueued(op, Queue::FluentDue, fresh);
        f && f->day.toJulianDay() <= dayKey)
        return {f->fact, false};
    // With nothing else left to show, even a fact waiting to come back comes as an
    // ordinary one, rather than a fifth new fact.
    for (const Queue q : {Queue::Unknown, Queue::WaitingUnknown, Queue::Known, Queue::WaitingKnown,
                          Queue::Fluent, Queue::WaitingFluent}) {
        if (const auto f = record.firstQueued(op, q, fresh))
            offer(spare, f->fact, kindKey(*record.history(f->fact)) + f->day.toJulianDay());
    }
    if (spare)
        return {spare->fact, false};
    // Nothing seen besides the previous problem: as the drill draws, avoiding a repeat
    // while the range gives another fact.
    Fact fact;
    for (int i = 0; i < kNewFactDraws; ++i) {
        const Problem p = drawProblem(op, ranges, random, clock);
        fact = factOf(op, p.left, p.right);
        if (!hasPrevious || fact != previous)
            break;
    }
    return {fact, false};
}

} // namespace quizzle
