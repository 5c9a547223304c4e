#pragma once

#include "core/random.h"

#include <cstdint>

namespace quizzle::test {

// A seeded random source and a clock that stands still until set: everything problems
// are drawn with.
struct Draws
{
    explicit Draws(std::uint64_t seed = 12345) : random(seed) {}

    MixingRandom random;
    FixedClock clock;
};

} // namespace quizzle::test
