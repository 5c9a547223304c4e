#include "core/attemptlog.h"

namespace quizzle {

QString attemptProblemText(int left, Operation op, int right, const QString& answer)
{
    return QString::number(left) + logSign(op) + QString::number(right) + QStringLiteral(" = ") +
           (answer.isEmpty() ? QStringLiteral("0") : answer);
}

QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Correct:
        return QStringLiteral(" - Correct");
    case Outcome::Wrong:
        return QStringLiteral(" - Wrong");
    case Outcome::Assisted:
        return QStringLiteral(" - Assisted");
    }
    return {};
}

QString attemptLine(const Attempt& attempt, int number)
{
    const bool endsRow = attempt.outcome == Outcome::Assisted || number % 2 == 0;
    return attemptProblemText(attempt.left, attempt.operation, attempt.right, attempt.answer) +
           outcomeText(attempt.outcome) +
           (endsRow ? QStringLiteral("\r\n") : QStringLiteral("\t\t"));
}

} // namespace quizzle
