#pragma once

#include "core/attemptlog.h"
#include "core/operation.h"

#include <QString>

#include <optional>

namespace quizzle {

struct RunState;
class RandomSource;
class Clock;

// One pupil's drill: the operation chosen, the problem on show, the answer being typed,
// judging, solving, the session's clock and counters, and the score and skill they give.
// It writes the attempts and the session's tallies into the run's shared state; the main
// window shows what it holds and feeds it keys and clock ticks.
//
// Before an operation is chosen, and after a new session is begun, no problem is on
// show: then answer keys, judging and solving do nothing.
class DrillSession
{
public:
    DrillSession(RunState& run, RandomSource& random, const Clock& clock);

    // Starts a session of op and shows its first problem.
    void begin(Operation op);
    // Back to the choice of an operation: counters, score, skill and clock start again.
    // The log and the report's figures stay.
    void clear();

    enum class Entry {
        Ignored,    // no problem on show, or nothing to take back
        Appended,   // the digit went onto the answer
        Removed,    // the last digit was taken back
        AnswerFull, // a fifth digit: the answer is emptied and the digit dropped
    };
    Entry typeDigit(int digit);
    Entry eraseDigit();

    struct Verdict
    {
        bool right = false;
        QString answer; // as judged: as typed, or "0" when nothing was typed
        QString praise; // a praise word after a right answer when praise is on
    };
    // Judges the typed answer. A wrong answer keeps the problem for another try; a right
    // one brings the next problem.
    std::optional<Verdict> judge();
    // Solves the problem on show for the pupil, counts it against the score and brings
    // the next problem. The attempt logged for it comes back.
    std::optional<Attempt> solve();

    // One second of the session's clock.
    void tick();

    const RunState& run() const { return m_run; }
    bool hasProblem() const { return m_hasProblem; }
    std::optional<Operation> operation() const { return m_operation; }
    int left() const { return m_left; }
    int right() const { return m_right; }
    const QString& typedAnswer() const { return m_typed; }
    int digitsTyped() const { return int(m_typed.size()); }
    int elapsedSeconds() const { return m_elapsed; }

    // The counts on show: right answers, wrong answers, problems solved by assistance.
    int rightAnswers() const { return m_rightShown; }
    int wrongAnswers() const { return m_wrongShown; }
    int assistedAnswers() const { return m_assistedShown; }
    // "83 %", or nothing before the session's first answer.
    std::optional<QString> scoreText() const;
    // The skill level as shown, "0" to "100"; empty before the first answer of a session.
    const QString& skillText() const;
    // Whether the score and skill have been worked out in this session.
    bool scored() const { return m_scored; }

    static constexpr int kMaxAnswerDigits = 4;

private:
    void nextProblem();
    void updateSkill();

    RunState& m_run;
    RandomSource& m_random;
    const Clock& m_clock;

    std::optional<Operation> m_operation;
    bool m_hasProblem = false;
    int m_left = 0;
    int m_right = 0;
    QString m_typed;
    int m_elapsed = 0;
    int m_rightShown = 0;
    int m_wrongShown = 0;
    int m_assistedShown = 0;
    bool m_scored = false;
};

} // namespace quizzle
