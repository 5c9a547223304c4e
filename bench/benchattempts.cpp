/*
 * Builds attempt i from i alone: 300 attempts a day, four seconds apart from 10:00, the operation
 * changing daily, every ninth attempt wrong, and the attempt after each of those not opening a
 * showing.
 */
#include "bench/benchattempts.h"

#include <QDateTime>

namespace quizzle {

RecordedAttempt benchAttempt(int i)
{
    RecordedAttempt a;
    a.day = QDate(2026, 1, 5).addDays(i / 300);
    a.utcMs = QDateTime(a.day, QTime(10, 0)).toMSecsSinceEpoch() + i % 300 * 4000;
    a.operation = kOperations[(i / 300) % kOperationCount];
    a.left = 1 + i * 7 % 12;
    a.right = 1 + i * 5 % 12;
    a.answer = QString::number(a.left * a.right);
    a.verdict = i % 9 == 0 ? AttemptVerdict::Wrong : AttemptVerdict::Right;
    a.responseMs = 800 + i * 37 % 4000;
    a.opensShowing = i % 9 != 1;
    return a;
}

} // namespace quizzle
