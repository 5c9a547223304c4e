#include "core/attemptlog.h"

#include <QCoreApplication>

namespace quizzle {

namespace {
class AttemptText
{
    Q_DECLARE_TR_FUNCTIONS(AttemptText)
};
} // namespace

QString attemptProblemText(int left, Operation op, int right, const QString& answer)
{
    return QString::number(left) + logSign(op) + QString::number(right) + QStringLiteral(" = ") +
           (answer.isEmpty() ? QStringLiteral("0") : answer);
}

QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Correct:
        //: The verdict after an attempt in the report: "12 + 7 = 19 - Correct".
        return AttemptText::tr(" - Correct");
    case Outcome::Wrong:
        //: The verdict after an attempt in the report: "6 x 4 = 20 - Wrong".
        return AttemptText::tr(" - Wrong");
    case Outcome::Assisted:
        //: The verdict after a problem solved for the pupil, in the report.
        return AttemptText::tr(" - Assisted");
    }
    return {};
}

OutcomeTexts::OutcomeTexts()
    : m_texts{outcomeText(Outcome::Correct), outcomeText(Outcome::Wrong),
              outcomeText(Outcome::Assisted)}
{
}

QString attemptLine(const Attempt& attempt, int number)
{
    return attemptLine(attempt, number, OutcomeTexts());
}

QString attemptLine(const Attempt& attempt, int number, const OutcomeTexts& outcomes)
{
    const bool endsRow = attempt.outcome == Outcome::Assisted || number % 2 == 0;
    return attemptProblemText(attempt.left, attempt.operation, attempt.right, attempt.answer) +
           outcomes.of(attempt.outcome) +
           (endsRow ? QStringLiteral("\r\n") : QStringLiteral("\t\t"));
}

} // namespace quizzle
