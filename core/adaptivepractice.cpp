#include "core/adaptivepractice.h"

#include "core/generator.h"
#include "core/random.h"
#include "core/runstate.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>

namespace quizzle {

namespace {

using namespace adaptive;

// Draws among facts never seen before giving up on finding one.
constexpr int kNewFactDraws = 32;

int fastRightRun(const QList<ShowingOutcome>& showings)
{
    int run = 0;
    for (auto it = showings.crbegin(); it != showings.crend() && *it == ShowingOutcome::FastRight;
         ++it)
        ++run;
    return run;
}

bool isKnown(const FactRecord::FactHistory& h)
{
    return h.state == FactState::Fluent || fastRightRun(h.showings) == h.showings.size();
}

// Where a fact stands in the session: the index of its last showing and how many it had.
struct InSession
{
    int last = -1;
    int count = 0;
};

// A candidate and the key that orders its kind: the lowest key goes first.
struct Candidate
{
    Fact fact;
    qint64 key = std::numeric_limits<qint64>::max();
};

void offer(std::optional<Candidate>& best, const Fact& fact, qint64 key)
{
    if (!best || key < best->key)
        best = Candidate{fact, key};
}

} // namespace

int fluentInterval(int fastRightRun)
{
    // Two fast right showings in a row (fluent) wait a day, each more doubles it.
    const int doublings = std::clamp(fastRightRun - 2, 0, 5);
    return std::min(1 << doublings, kLongestInterval);
}

SessionProblem nextAdaptiveFact(const FactRecord& record, const QList<SessionProblem>& session,
                                Operation op, const NumberRanges& ranges, QDate today,
                                RandomSource& random, const Clock& clock)
{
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
        return f.first >= 0 && f.first < firstIn.size() && firstIn.at(f.first) && f.second >= 0 &&
               f.second < secondIn.size() && secondIn.at(f.second);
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

    std::optional<Candidate> waiting;   // missed: oldest first
    std::optional<Candidate> learning;  // being learnt and due: longest overdue first
    std::optional<Candidate> fluentDue; // fluent and due: longest overdue first
    std::optional<Candidate> spare;     // anything else seen: least recently shown first
    bool previousKnown = false;
    bool anyKnown = false;
    int introduced = 0;
    const qint64 dayKey = today.toJulianDay();

    record.forEachSeen(op, [&](const Fact& fact, const FactRecord::FactHistory& h) {
        if (!inSpace(fact))
            return;
        const bool known = isKnown(h);
        anyKnown = anyKnown || known;
        const auto inSession = shown.constFind(fact);
        const bool seenNow = inSession != shown.cend();
        if (hasPrevious && fact == previous)
            previousKnown = known;
        // Every showing of a fact met for the first time is in this session.
        if (seenNow && inSession->count == h.showings.size() &&
            h.showings.first() != ShowingOutcome::FastRight)
            ++introduced;
        if (hasPrevious && fact == previous)
            return;

        const qint64 sinceShown = seenNow ? n - inSession->last : 0;
        // Facts still being learnt first, then known ones not yet fluent, then fluent ones;
        // within each, never shown this session first, oldest day first, then least
        // recently shown.
        const qint64 kind = !known ? 0 : h.state != FactState::Fluent ? 1 : 2;
        offer(spare, fact,
              (kind << 44) + (seenNow ? (qint64(1) << 41) - sinceShown : h.lastDay.toJulianDay()));
        if (seenNow && h.state == FactState::Missed) {
            // Missed in this session: waiting since then, behind any from earlier ones.
            offer(waiting, fact, (qint64(1) << 40) + inSession->last);
            return;
        }
        if (!seenNow && h.lastMissedDay.isValid() && h.lastMissedDay == h.lastDay) {
            // Missed in the session it was last seen in: back in this one.
            offer(waiting, fact, h.lastDay.toJulianDay());
            return;
        }
        if (!known) {
            if (seenNow) {
                const int gap = kFirstGap << std::min(inSession->count - 1, 4);
                if (sinceShown >= gap)
                    offer(learning, fact, -(sinceShown - gap));
            } else if (h.lastDay < today) {
                offer(learning, fact, (qint64(1) << 40) + h.lastDay.toJulianDay());
            }
        } else if (!seenNow && h.state != FactState::Fluent) {
            // Known at its first showing: once more, the next session, makes it fluent.
            if (h.lastDay < today)
                offer(learning, fact, (qint64(1) << 42) + h.lastDay.toJulianDay());
        } else if (!seenNow) {
            const qint64 due = h.lastDay.toJulianDay() + fluentInterval(fastRightRun(h.showings));
            if (due <= dayKey)
                offer(fluentDue, fact, due);
        }
    });

    if (waiting && !previousReturned)
        return {waiting->fact, true};
    if (learning)
        return {learning->fact, false};
    // A new fact only among known ones: after a fact the pupil knows, or when none of the
    // range's facts is known yet.
    if (introduced < kNewPerSession && (previousKnown || !anyKnown || !hasPrevious)) {
        for (int i = 0; i < kNewFactDraws; ++i) {
            const Problem p = drawProblem(op, ranges, random, clock);
            const Fact fact = factOf(op, p.left, p.right);
            if (record.summary(fact).state == FactState::NotSeen && inSpace(fact) &&
                !shown.contains(fact))
                return {fact, false};
        }
    }
    if (fluentDue)
        return {fluentDue->fact, false};
    // With nothing else left to show, even a fact waiting to come back comes as an
    // ordinary one, rather than a fifth new fact.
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
