/*
 * Offers two ways to pick the next drill problem: a plain random draw, and an adaptive pick that
 * consults the pupil's record. The adaptive pick also logs each problem into a session list it
 * shares with its owner.
 */
#include "core/problempicker.h"

#include "core/random.h"

namespace quizzle {

Problem RandomPicker::pick(Operation op, const NumberRanges& ranges, RandomSource& random,
                           const Clock& clock)
{
    return drawProblem(op, ranges, random, clock);
}

Problem AdaptivePicker::pick(Operation op, const NumberRanges& ranges, RandomSource& random,
                             const Clock& clock)
{
    const FactRecord* record = m_source.adaptiveRecord();
    // Without a record the draw is random, yet it is still logged with false, so later adaptive
    // picks see it among the session's problems.
    if (!record) {
        const Problem drawn = drawProblem(op, ranges, random, clock);
        m_session.append({factOf(op, drawn.left, drawn.right), false});
        return drawn;
    }
    QList<SessionProblem> ofOperation;
    // Only this operation's session problems are passed on, so an addition history does not steer
    // a division pick.
    for (const SessionProblem& p : std::as_const(m_session)) {
        if (p.fact.operation == op)
            ofOperation.append(p);
    }
    const SessionProblem next =
        nextAdaptiveFact(*record, ofOperation, op, ranges, clock.today(), random, clock);
    m_session.append(next);
    return {leftOf(next.fact), rightOf(next.fact)};
}

} // namespace quizzle
