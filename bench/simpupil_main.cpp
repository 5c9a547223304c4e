// The simulated pupil (bench/simpupil.h) practising multiplication 1-10 x 1-10 with each
// way of choosing problems, over 50 seeds, first with the model's parameters and then with
// each parameter halved and doubled. Prints a Markdown table of the median number of
// problems until 90 % of the facts are fluent.
#include "bench/simpupil.h"

#include "core/adaptivepractice.h"
#include "core/generator.h"
#include "core/random.h"
#include "core/runstate.h"

#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace quizzle;
using namespace quizzle::sim;

namespace {

constexpr int kSeeds = 50;

// Today's drawing: each problem drawn at random from the range, as the drill draws it.
class RandomDrawing final : public Drawing
{
public:
    explicit RandomDrawing(quint64 seed) : m_random(seed)
    {
        m_ranges[Operation::Multiplication] = {1, 10};
    }
    void startSession(QDate) override {}
    Fact next(const FactRecord&) override
    {
        m_clock.set(m_clock.secondsSinceMidnight() + 5);
        const Problem p = drawProblem(Operation::Multiplication, m_ranges, m_random, m_clock);
        return factOf(Operation::Multiplication, p.left, p.right);
    }

private:
    MixingRandom m_random;
    FixedClock m_clock{36000};
    NumberRanges m_ranges;
};

// The adaptive practice: each problem chosen from the record and the session so far.
class AdaptiveDrawing final : public Drawing
{
public:
    explicit AdaptiveDrawing(quint64 seed) : m_random(seed)
    {
        m_ranges[Operation::Multiplication] = {1, 10};
    }
    void startSession(QDate day) override
    {
        m_day = day;
        m_session.clear();
    }
    Fact next(const FactRecord& record) override
    {
        m_clock.set(m_clock.secondsSinceMidnight() + 5);
        const SessionProblem p = nextAdaptiveFact(record, m_session, Operation::Multiplication,
                                                  m_ranges, m_day, m_random, m_clock);
        m_session.append(p);
        return p.fact;
    }

private:
    MixingRandom m_random;
    FixedClock m_clock{36000};
    NumberRanges m_ranges;
    QDate m_day;
    QList<SessionProblem> m_session;
};

using DrawingMaker = std::function<std::unique_ptr<Drawing>(quint64 seed)>;

struct Median
{
    double problems = 0;
    int unreached = 0;
};

Median medianProblems(const PupilParameters& parameters, const DrawingMaker& make)
{
    QList<int> problems;
    Median m;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SimulatedPupil pupil(parameters, quint64(seed));
        const std::unique_ptr<Drawing> drawing = make(quint64(seed));
        const RunResult r = practise(pupil, *drawing);
        problems.append(r.problems);
        if (!r.reached)
            ++m.unreached;
    }
    std::sort(problems.begin(), problems.end());
    m.problems = (problems[kSeeds / 2 - 1] + problems[kSeeds / 2]) / 2.0;
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    // With --base, only the model's own parameters.
    const bool baseOnly = argc > 1 && QByteArray(argv[1]) == "--base";
    const DrawingMaker today = [](quint64 seed) { return std::make_unique<RandomDrawing>(seed); };
    const DrawingMaker adaptive = [](quint64 seed) {
        return std::make_unique<AdaptiveDrawing>(seed);
    };
    QTextStream out(stdout);
    out << "| Model | Today's drawing | Adaptive | Fewer problems |\n|---|---|---|---|\n";
    const auto cell = [&](const Median& m) {
        out << " | " << m.problems;
        if (m.unreached)
            out << " (" << m.unreached << " not reached)";
    };
    const auto row = [&](const QString& name, const PupilParameters& p) {
        const Median t = medianProblems(p, today);
        const Median a = medianProblems(p, adaptive);
        out << "| " << name;
        cell(t);
        cell(a);
        out << " | " << QString::number(100.0 * (1.0 - a.problems / t.problems), 'f', 0)
            << " % |\n";
        out.flush();
    };
    const PupilParameters base;
    row(QStringLiteral("as published"), base);
    if (baseOnly)
        return 0;
    for (const ParameterRef& ref : parameterList()) {
        for (const double factor : {0.5, 2.0}) {
            PupilParameters p = base;
            p.*ref.member *= factor;
            row(QStringLiteral("%1 x %2").arg(QString::fromLatin1(ref.name)).arg(factor), p);
        }
    }
    return 0;
}
