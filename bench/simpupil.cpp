/*
 * Runs a memory model in which each fact keeps a list of traces (time laid down, decay), and its
 * activation is read from them. Each answer samples retrieval from that activation, then lays down
 * a new trace and advances the pupil's clock. The constructor places earlier meetings at negative
 * times, so practice starts at time zero. practise drives one pupil with a Drawing over daily
 * sessions, adding first tries and retries to a FactRecord, and stops once enough facts are
 * fluent.
 */
#include "bench/simpupil.h"

#include "core/runstate.h"

#include <cmath>

namespace quizzle::sim {

namespace {

// Both sides of the multiplication facts run from kLow to kHigh.
constexpr int kLow = 1;
constexpr int kHigh = 10;
constexpr double kDaySeconds = 86400;
// Earlier meetings with a fact: every other day, the last one the day before practice.
constexpr double kPriorSpacingDays = 2;
// After the first answer: a wrong one is tried again (about 3 s), and the next problem
// appears about a second after the right one.
constexpr double kRetrySeconds = 3;
constexpr double kFeedbackSeconds = 1;

} // namespace

QList<ParameterRef> parameterList()
{
    return {
        {"c (decay scale)", &PupilParameters::decayScale},
        {"a (decay intercept)", &PupilParameters::decayIntercept},
        {"tau (retrieval threshold)", &PupilParameters::threshold},
        {"s (activation noise)", &PupilParameters::noise},
        {"h (between sessions)", &PupilParameters::interSession},
        {"F (latency factor)", &PupilParameters::latencyFactor},
        {"fixed time", &PupilParameters::fixedSeconds},
        {"backup right", &PupilParameters::backupRight},
        {"backup time", &PupilParameters::backupSeconds},
        {"prior showings", &PupilParameters::priorShowings},
    };
}

SimulatedPupil::SimulatedPupil(const PupilParameters& parameters, quint64 seed)
    : m_p(parameters), m_engine(seed)
{
    // The earlier meetings, oldest first, ending a day before the first session.
    for (int first = kLow; first <= kHigh; ++first) {
        for (int second = kLow; second <= kHigh; ++second) {
            const bool byRule = first == 1 || second == 1 || first == 10 || second == 10;
            // Example: 3 x 4 gets share 0.88, so lround(8 * 0.88) = 7 meetings; 9 x 9 gets 0.19,
            // so lround(1.52) = 2.
            const double share = byRule ? 1.0 : 1.0 - first * second / 100.0;
            const int count = int(std::lround(m_p.priorShowings * share));
            QList<Trace>& traces = tracesOf(Fact{Operation::Multiplication, first, second});
            for (int i = count; i >= 1; --i) {
                // Counting i down makes the oldest meeting come first, so each addTrace sees the
                // traces laid before it. With h = 0.025, i = 1 falls at -2160 s and i = 2 at -6480
                // s.
                m_now = -m_p.interSession * kDaySeconds * (1 + kPriorSpacingDays * (i - 1));
                addTrace(traces);
            }
        }
    }
    // Prior meetings all lie at negative times; the first session starts at zero.
    m_now = 0;
}

QList<SimulatedPupil::Trace>& SimulatedPupil::tracesOf(const Fact& fact)
{
    return m_traces[fact];
}

double SimulatedPupil::activationOf(const QList<Trace>& traces) const
{
    double sum = 0;
    for (const Trace& t : traces) {
        // The age is clamped to one second, so a trace laid at the current instant gives 1 instead
        // of an infinite power.
        const double age = std::max(m_now - t.time, 1.0);
        sum += std::pow(age, -t.decay);
    }
    // A fact with no traces gets -infinity, which answer treats as never retrievable.
    return sum > 0 ? std::log(sum) : -INFINITY;
}

double SimulatedPupil::activation(const Fact& fact) const
{
    const auto it = m_traces.constFind(fact);
    return it == m_traces.cend() ? -INFINITY : activationOf(*it);
}

void SimulatedPupil::addTrace(QList<Trace>& traces)
{
    const double m = activationOf(traces);
    // Decay uses the activation before this trace: a first trace gets the intercept alone, and m =
    // 0 gives 0.217 + 0.177 = 0.394.
    const double decay =
        std::isinf(m) ? m_p.decayIntercept : m_p.decayScale * std::exp(m) + m_p.decayIntercept;
    traces.append({m_now, decay});
}

Answer SimulatedPupil::answer(const Fact& fact)
{
    QList<Trace>& traces = tracesOf(fact);
    const double m = activationOf(traces);
    // Logistic noise of scale s: s * ln(u / (1 - u)).
    std::uniform_real_distribution<double> uniform(1e-12, 1.0 - 1e-12);
    const double u = uniform(m_engine);
    const double noisy = m + m_p.noise * std::log(u / (1 - u));
    Answer a;
    double seconds = 0;
    if (!std::isinf(m) && noisy > m_p.threshold) {
        a.right = true;
        // Example: noisy = 0 gives 1 * e^0 + 1 = 2 s.
        seconds = m_p.latencyFactor * std::exp(-noisy) + m_p.fixedSeconds;
    } else {
        a.right = uniform(m_engine) < m_p.backupRight;
        seconds = m_p.backupSeconds;
    }
    a.responseMs = int(std::lround(seconds * 1000));
    // The trace comes after the answer, so the answer reflects earlier showings only.
    addTrace(traces);
    // A wrong first answer costs 3 s more before the 1 s of feedback.
    spend(seconds + (a.right ? 0 : kRetrySeconds) + kFeedbackSeconds);
    return a;
}

RunResult practise(SimulatedPupil& pupil, Drawing& drawing)
{
    FactRecord record;
    Range range{kLow, kHigh};
    const FactSpace space(Operation::Multiplication, range);
    const int goal = int(std::ceil(kFluentShare * space.factCount()));
    const QDate firstDay(2027, 1, 4);
    RunResult result;
    qint64 utcMs = firstDay.startOfDay(Qt::UTC).toMSecsSinceEpoch();
    for (int session = 0; session < kMaxSessions; ++session) {
        const QDate day = firstDay.addDays(session);
        const double start = pupil.now();
        drawing.startSession(day);
        for (int i = 0; i < kSessionProblems; ++i) {
            const Fact fact = drawing.next(record);
            const Answer a = pupil.answer(fact);
            RecordedAttempt attempt;
            attempt.utcMs = utcMs;
            attempt.day = day;
            attempt.operation = fact.operation;
            attempt.left = leftOf(fact);
            attempt.right = rightOf(fact);
            // The wrong answer is stored as the product plus one, which differs from the right
            // one.
            attempt.answer = QString::number(fact.first * fact.second + (a.right ? 0 : 1));
            attempt.verdict = a.right ? AttemptVerdict::Right : AttemptVerdict::Wrong;
            attempt.responseMs = a.responseMs;
            record.add(attempt);
            if (!a.right) {
                // Tried again until right: the same showing.
                attempt.answer = QString::number(fact.first * fact.second);
                attempt.verdict = AttemptVerdict::Right;
                attempt.opensShowing = false;
                // The retry keeps the same utcMs and responseMs as the first try.
                record.add(attempt);
            }
            // Record time steps 5 s per problem, apart from the pupil's own clock.
            utcMs += 5000;
            ++result.problems;
        }
        ++result.sessions;
        if (record.fluentIn(space) >= goal) {
            result.reached = true;
            break;
        }
        // Example: a session that took 200 s leaves 86200 s away, counted as 2155 s.
        pupil.away(kDaySeconds - (pupil.now() - start));
        utcMs += qint64(kDaySeconds * 1000);
    }
    return result;
}

} // namespace quizzle::sim
