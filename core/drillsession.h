#pragma once

#include "core/attemptlog.h"
#include "core/operation.h"
#include "core/runstate.h"

#include <QString>

#include <functional>
#include <optional>

namespace quizzle {

class RandomSource;
class Clock;
class ProblemPicker;

// One pupil's drill: the operation chosen, the problem on show, the answer being typed,
// judging, solving, the session's clock and counters, and the score and skill they give.
// It owns the session's counters and is the only code that changes them; it writes the
// attempts, the report's copies of the counters and the skill into the run's shared
// state. The main window shows what it holds and feeds it keys and clock ticks.
//
// Before an operation is chosen, and after a new session is begun, no problem is on
// show: then answer keys, judging and solving do nothing.
class DrillSession
{
public:
    // Without a picker, each problem is drawn at random from the range (drawProblem).
    DrillSession(RunState& run, RandomSource& random, const Clock& clock,
                 ProblemPicker* picker = nullptr);
    // The picker of the problems from the next one on; none for the random draw.
    void setPicker(ProblemPicker* picker) { m_picker = picker; }
    // Told of every attempt as it is judged or solved, before the next problem is chosen,
    // so that a picker reading the lasting record finds it there.
    void onAttempt(std::function<void(const Attempt&)> hook) { m_onAttempt = std::move(hook); }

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

    bool hasProblem() const { return m_hasProblem; }
    std::optional<Operation> operation() const { return m_operation; }
    int left() const { return m_left; }
    int right() const { return m_right; }
    const QString& typedAnswer() const { return m_typed; }
    int digitsTyped() const { return int(m_typed.size()); }
    int elapsedSeconds() const { return m_elapsed; }

    // The session's problems shown, right answers, and wrong or assisted ones, which the
    // score and skill are worked out from.
    const Tallies& tallies() const { return m_tallies; }
    // The number of the problem on show, or of the last one shown.
    int problemNumber() const { return m_tallies.problems; }
    // The counts on show: right answers, wrong answers, problems solved by assistance.
    int rightAnswers() const { return m_tallies.right; }
    int wrongAnswers() const { return m_wrongShown; }
    int assistedAnswers() const { return m_assistedShown; }
    // "83 %", or nothing before the session's first answer.
    std::optional<QString> scoreText() const;
    // The skill level as shown, "0" to "100"; empty before the first answer of a session.
    const QString& skillText() const;

private:
    void nextProblem();
    void updateSkill();

    void attempted(const Attempt& attempt);

    RunState& m_run;
    RandomSource& m_random;
    const Clock& m_clock;
    ProblemPicker* m_picker;
    std::function<void(const Attempt&)> m_onAttempt;

    std::optional<Operation> m_operation;
    bool m_hasProblem = false;
    int m_left = 0;
    int m_right = 0;
    QString m_typed;
    int m_elapsed = 0;
    Tallies m_tallies;
    int m_wrongShown = 0;
    int m_assistedShown = 0;
    // Whether the score and skill have been worked out in this session.
    bool m_scored = false;
};

} // namespace quizzle
