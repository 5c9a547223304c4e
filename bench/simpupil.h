#pragma once

// A simulated pupil for comparing ways of choosing problems, without a window.
//
// Each fact is a chunk in declarative memory as ACT-R models it, with the spacing model of
// Pavlik and Anderson (2005): every showing leaves a trace that decays with time as
// t^-d, and a trace laid down while the fact is already strong decays faster
// (d = c * e^m + a, m the fact's activation at that showing). The activation is the log of
// the sum of the traces, m = ln(sum t_i^-d_i); time between sessions counts as h times its
// length, since days away from practice interfere far less than seconds within a session.
// At a showing the pupil tries to retrieve the fact: retrieval succeeds when m plus
// logistic noise of scale s exceeds the threshold tau, and then takes F * e^-m' plus a
// fixed time to read the problem and type the answer (ACT-R's latency equation). When
// retrieval fails, the pupil works the product out (repeated addition, a known
// neighbour): right with the chance backupRight, after backupSeconds, or wrong.
//
// Before the first session the pupil has met each fact a few times: the smaller the
// product, the more often (the problem-size effect); the 1 and 10 times tables as often
// as the easiest facts, since a rule gives them.
//
// Where the parameters come from (bench/README.md lists them too):
//   c 0.217, a 0.177      decay scale and intercept: Pavlik & Anderson 2005, fitted to
//                         paired-associate practice over days
//   tau -0.704, s 0.255   retrieval threshold and noise: Pavlik & Anderson 2005
//   h 0.025               scale of the time between sessions: Pavlik & Anderson 2008
//   F 1.0 s               ACT-R's default latency factor
//   fixed 1.0 s           reading and typing two digits; children's retrieved
//                         multiplication answers take 1 to 2 s (Siegler 1988)
//   backupRight 0.6,      children's slower strategies for facts they cannot retrieve:
//   backupSeconds 6 s       right about 60 % of the time, 4 to 8 s (Siegler 1988)
//   priorShowings 8       earlier meetings with the easiest facts, every other day before
//                         the first session; a product p gets 8 * (1 - p / 100), rounded
// The model is fixed before it is used to compare any rule, and is not tuned to one.

#include "core/factrecord.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <random>

namespace quizzle::sim {

struct PupilParameters
{
    double decayScale = 0.217;     // c
    double decayIntercept = 0.177; // a
    double threshold = -0.704;     // tau
    double noise = 0.255;          // s
    double interSession = 0.025;   // h
    double latencyFactor = 1.0;    // F, seconds
    double fixedSeconds = 1.0;
    double backupRight = 0.6;
    double backupSeconds = 6.0;
    double priorShowings = 8;
};

// The named parameters, for printing and for halving or doubling one of them.
struct ParameterRef
{
    const char* name;
    double PupilParameters::*member;
};
QList<ParameterRef> parameterList();

struct Answer
{
    bool right = false;
    int responseMs = 0;
};

class SimulatedPupil
{
public:
    SimulatedPupil(const PupilParameters& parameters, quint64 seed);

    // Psychological time in seconds.
    double now() const { return m_now; }
    void spend(double seconds) { m_now += seconds; }
    // Between two sessions: real seconds away, counted at the scale h.
    void away(double seconds) { m_now += m_p.interSession * seconds; }

    // The pupil's first answer to a showing of the fact; the showing leaves its trace.
    Answer answer(const Fact& fact);
    double activation(const Fact& fact) const;

private:
    struct Trace
    {
        double time;
        double decay;
    };
    QList<Trace>& tracesOf(const Fact& fact);
    double activationOf(const QList<Trace>& traces) const;
    void addTrace(QList<Trace>& traces);

    PupilParameters m_p;
    std::mt19937_64 m_engine;
    double m_now = 0;
    QHash<Fact, QList<Trace>> m_traces;
};

// Chooses each problem of a session.
class Drawing
{
public:
    virtual ~Drawing() = default;
    virtual void startSession(QDate day) = 0;
    virtual Fact next(const FactRecord& record) = 0;
};

struct RunResult
{
    int problems = 0;
    int sessions = 0;
    bool reached = false;
};

constexpr int kSessionProblems = 20;
constexpr int kMaxSessions = 1000;
constexpr double kFluentShare = 0.9;

// Multiplication 1-10 x 1-10, one session of 20 problems a day, until 90 % of the facts
// are fluent under the default threshold (or kMaxSessions have passed).
RunResult practise(SimulatedPupil& pupil, Drawing& drawing);

} // namespace quizzle::sim
