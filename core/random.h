#pragma once

#include <QDate>

#include <cstdint>

namespace quizzle {

// A uniform pseudo-random source that can be reseeded from a number.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Mixes seed into the current state: two reseeds with the same seed in a row still
    // lead to different draws, so several draws within one clock tick stay independent.
    virtual void reseed(double seed) = 0;
    // A single-precision value r with 0 <= r < 1.
    virtual float next() = 0;
};

// The time of day and today's date.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with a fractional part.
    virtual double secondsSinceMidnight() const = 0;
    virtual QDate today() const = 0;
};

// xoshiro128** with splitmix64 mixing of every seed into its state.
class MixingRandom final : public RandomSource
{
public:
    explicit MixingRandom(std::uint64_t initialSeed);
    void reseed(double seed) override;
    float next() override;

private:
    std::uint32_t nextBits();
    std::uint32_t m_state[4];
};

class SystemClock final : public Clock
{
public:
    double secondsSinceMidnight() const override;
    QDate today() const override;
};

// A clock that stands still until told otherwise; for tests and benchmarks.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(double seconds = 0, QDate date = QDate(2026, 12, 5))
        : m_seconds(seconds), m_date(date)
    {
    }
    double secondsSinceMidnight() const override { return m_seconds; }
    QDate today() const override { return m_date; }
    void set(double seconds) { m_seconds = seconds; }
    void setDate(QDate date) { m_date = date; }

private:
    double m_seconds;
    QDate m_date;
};

// A whole number from low to high inclusive, the upper bound first. The source is
// reseeded from the time of day on every call.
double randomBetween(RandomSource& random, const Clock& clock, int high, int low);

// Whole number of a real one, halves to the even neighbour.
int roundHalfEven(double value);

} // namespace quizzle
