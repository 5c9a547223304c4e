#pragma once

#include <QString>

namespace quizzle {

// A pupil the teacher added, as the record's store keeps it.
struct Pupil
{
    qint64 id = 0;
    QString name;
    // When the pupil was last chosen to practise (ms since the epoch, UTC); 0 for never.
    qint64 lastChosenMs = 0;

    friend bool operator==(const Pupil&, const Pupil&) = default;
};

} // namespace quizzle
