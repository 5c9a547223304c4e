/*
 * Provides a seeded 128-bit-state generator, a system clock and randomBetween. randomBetween
 * reseeds from the time of day before every draw, so each draw mixes the clock into the existing
 * state. roundHalfEven relies on the default floating-point rounding mode.
 */
#include "core/random.h"

#include <QTime>

#include <bit>
#include <cmath>

namespace quizzle {

namespace {
std::uint64_t splitmix64(std::uint64_t& x)
{
    // splitmix64 advances x and scrambles it, spreading one 64-bit seed over well-mixed words.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

MixingRandom::MixingRandom(std::uint64_t initialSeed)
{
    std::uint64_t x = initialSeed;
    // Two 64-bit outputs fill the four 32-bit words, low half first.
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = splitmix64(x);
        m_state[i] = static_cast<std::uint32_t>(v);
        m_state[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

void MixingRandom::reseed(double seed)
{
    // Uses the seed's bit pattern, so times that differ only in milliseconds still differ, and
    // XORs it into the state instead of replacing the state.
    std::uint64_t x = std::bit_cast<std::uint64_t>(seed);
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = splitmix64(x);
        m_state[i] ^= static_cast<std::uint32_t>(v);
        m_state[i + 1] ^= static_cast<std::uint32_t>(v >> 32);
    }
    // An all-zero state would give zeros forever, so one bit is set.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
        m_state[0] = 1;
    nextBits();
}

std::uint32_t MixingRandom::nextBits()
{
    // The output comes from word 1 before the state moves on, in the xoshiro128** manner.
    const std::uint32_t result = std::rotl(m_state[1] * 5, 7) * 9;
    const std::uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = std::rotl(m_state[3], 11);
    return result;
}

float MixingRandom::next()
{
    // 24 bits fill a float's mantissa exactly, so the result is always below 1.
    return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f);
}

double SystemClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

double randomBetween(RandomSource& random, const Clock& clock, int high, int low)
{
    random.reseed(clock.secondsSinceMidnight());
    const float r = random.next();
    // The span counts both ends: high 10 and low 1 give 10, and since r is below 1 the floor lands
    // in 1 to 10.
    const double span = double(high) - double(low) + 1;
    return std::floor(span * double(r) + double(low));
}

int roundHalfEven(double value)
{
    // In the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace quizzle
