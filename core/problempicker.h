#pragma once

#include "core/adaptivepractice.h"
#include "core/generator.h"

#include <QList>

namespace quizzle {

class RandomSource;
class Clock;
class NumberRanges;

// Chooses the operands of the drill's next problem of an operation, within its range.
class ProblemPicker
{
public:
    virtual ~ProblemPicker() = default;
    virtual Problem pick(Operation op, const NumberRanges& ranges, RandomSource& random,
                         const Clock& clock) = 0;
};

// Every problem drawn at random from the range (drawProblem).
class RandomPicker final : public ProblemPicker
{
public:
    Problem pick(Operation op, const NumberRanges& ranges, RandomSource& random,
                 const Clock& clock) override;
};

// Where practice that adapts finds the pupil's record.
class AdaptiveRecordSource
{
public:
    virtual ~AdaptiveRecordSource() = default;
    // The pupil's record, holding every attempt stored so far, when practice adapts to the
    // pupil and the record is being kept; nothing otherwise.
    virtual const FactRecord* adaptiveRecord() = 0;
};

// Practice that adapts to the pupil (nextAdaptiveFact) while the source gives a record,
// and otherwise the random draw, draw for draw. Every problem it gives is added to
// session, the problems of the pupil's session, which its owner empties when the pupil's
// next session begins; the rule reads those of the operation asked for.
class AdaptivePicker final : public ProblemPicker
{
public:
    AdaptivePicker(AdaptiveRecordSource& source, QList<SessionProblem>& session)
        : m_source(source), m_session(session)
    {
    }
    Problem pick(Operation op, const NumberRanges& ranges, RandomSource& random,
                 const Clock& clock) override;

private:
    AdaptiveRecordSource& m_source;
    QList<SessionProblem>& m_session;
};

} // namespace quizzle
