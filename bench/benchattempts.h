#pragma once

#include "core/factrecord.h"

namespace quizzle {

// The benchmarks' record, one attempt at a time: a year of drills from 5 January 2026, about
// 300 attempts a day, each day one of the four operations in turn, over the facts 1 to 12
// of each side; every ninth attempt is wrong. Attempt i of any record is always the same.
RecordedAttempt benchAttempt(int i);

} // namespace quizzle
