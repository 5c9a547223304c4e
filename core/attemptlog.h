#pragma once

#include "core/operation.h"

#include <QList>
#include <QString>

#include <array>

namespace quizzle {

enum class Outcome { Correct, Wrong, Assisted };

// One finished attempt: a judged answer as typed (leading zeros kept), or the result of a
// problem solved for the pupil.
struct Attempt
{
    int left = 0;
    Operation operation = Operation::Addition;
    int right = 0;
    QString answer;
    Outcome outcome = Outcome::Correct;

    friend bool operator==(const Attempt&, const Attempt&) = default;
};

// The attempts of the run, numbered from 1 in the order they were finished.
class AttemptLog
{
public:
    void append(const Attempt& attempt) { m_attempts.append(attempt); }
    bool isEmpty() const { return m_attempts.isEmpty(); }
    int size() const { return int(m_attempts.size()); }
    // number from 1 to size()
    const Attempt& at(int number) const { return m_attempts.at(number - 1); }
    const QList<Attempt>& attempts() const { return m_attempts; }
    void reserve(int count) { m_attempts.reserve(count); }

private:
    QList<Attempt> m_attempts;
};

// "12 + 7 = 19": the problem and the answer. An empty answer reads "0".
QString attemptProblemText(int left, Operation op, int right, const QString& answer);
// " - Correct", " - Wrong" or " - Assisted".
QString outcomeText(Outcome outcome);
// The three verdicts in the user's language, looked up once for a report of many lines.
class OutcomeTexts
{
public:
    OutcomeTexts();
    const QString& of(Outcome outcome) const { return m_texts[static_cast<int>(outcome)]; }

private:
    std::array<QString, 3> m_texts;
};

// The attempt as the report lists it, with its end: judged attempts end in two tabs when
// their number is odd and in CR LF when it is even, so that they stand two to a row;
// assisted ones always end the row.
QString attemptLine(const Attempt& attempt, int number);
QString attemptLine(const Attempt& attempt, int number, const OutcomeTexts& outcomes);

} // namespace quizzle
