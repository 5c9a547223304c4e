/*
 * Turns operands, answer counts and seconds into the numbers and texts that the drill shows and
 * logs: correct answers, log lines, score percentages, skill values and the clock. Skill is
 * carried as text, and normaliseSkill and barLeftTwips both read it back through textValue.
 * Divisions round through roundHalfEven, so halves go to the even neighbour.
 */
#include "session/scoring.h"

#include "app/module1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quizzle {

namespace {

// Caps clockText's minutes, so any time beyond 32767 minutes shows as 32767:59.
constexpr qint32 kMaxMinutes = INT16_MAX; // the clock's minutes are a 16-bit value
constexpr double kFullSkill = 100.0;

// Saturates instead of wrapping: 2147483647 + 1 gives 2147483647, and a sum below the int32
// minimum stays at the minimum.
qint32 clampToInt32(qint64 value)
{
    return static_cast<qint32>(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

QString twoDigits(qint32 value)
{
    // Pads to at least two digits with zeros; larger values are written in full, so 100 minutes
    // stays "100".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

const QStringList& praiseWords()
{
    static const QStringList words{
        QStringLiteral("Excellent"),    QStringLiteral("Correct"),
        QStringLiteral("Very Good"),    QStringLiteral("Cool"),
        QStringLiteral("Keep it up"),   QStringLiteral("Way to go"),
        QStringLiteral("Right On"),     QStringLiteral("Smashing"),
        QStringLiteral("Splendid"),     QStringLiteral("Superb"),
        QStringLiteral("Marvelous"),    QStringLiteral("Wonderful"),
        QStringLiteral("Fabulous"),     QStringLiteral("Fantastic"),
        QStringLiteral("Impressive"),   QStringLiteral("Exceptional"),
        QStringLiteral("Outstanding"),  QStringLiteral("Tremendous"),
        QStringLiteral("Brilliant"),    QStringLiteral("Wow"),
        QStringLiteral("Spectacular"),  QStringLiteral("Stunning"),
        QStringLiteral("Amazing"),      QStringLiteral("Incredible"),
        QStringLiteral("You got it"),   QStringLiteral("You did it"),
        QStringLiteral("You're right"), QStringLiteral("Yup. Let's move on"),
    };
    return words;
}

qint32 correctAnswer(qint16 oper, qint32 left, qint32 right)
{
    // 64-bit arithmetic keeps operands from outside the drill's ranges well-defined.
    switch (oper) {
    case Addition:
        return clampToInt32(qint64(left) + right);
    case Subtraction:
        return clampToInt32(qint64(left) - right);
    case Multiplication:
        return clampToInt32(qint64(left) * right);
    case Division:
        // A zero divisor yields 0, so no infinite quotient reaches roundHalfEven.
        if (right == 0)
            return 0;
        // 7 / 2 = 3.5 rounds to 4, while 5 / 2 = 2.5 rounds to 2.
        return roundHalfEven(double(left) / double(right));
    }
    return 0;
}

QString logProblemText(qint32 left, qint16 oper, qint32 right, const QString& typedAnswer)
{
    const QString answer = typedAnswer.isEmpty() ? QStringLiteral("0") : typedAnswer;
    return QString::number(left) + operationSign(oper) + QString::number(right) +
           QStringLiteral(" = ") + answer;
}

QString logEnding(qint32 index)
{
    // Two attempts share a line: element 1 ends with tabs, so element 2 follows it on the same
    // line and ends it with CR LF.
    return index % 2 != 0 ? QStringLiteral("\t\t") : QStringLiteral("\r\n");
}

QString assistedLogLine(qint32 left, qint16 oper, qint32 right, qint32 answer)
{
    // The line always ends in CR LF, whatever its index in the log.
    return logProblemText(left, oper, right, QString::number(answer)) + kOutcomeAssisted +
           QStringLiteral("\r\n");
}

std::optional<qint32> scorePercent(qint16 right, qint16 wrong)
{
    // Summed in 32 bits, so two counts near 32767 cannot overflow the 16-bit type.
    const qint32 answers = qint32(right) + qint32(wrong);
    if (answers == 0)
        return std::nullopt;
    // Divided first, as the score has always been worked out: 1 of 8 is 12.5, shown 12.
    return roundHalfEven(double(right) / double(answers) * 100.0);
}

std::optional<QString> scoreText(qint16 right, qint16 wrong)
{
    const std::optional<qint32> percent = scorePercent(right, wrong);
    if (!percent)
        return std::nullopt;
    // 2 right of 3 gives 66.67, rounded to 67 and written "67 %".
    return QString::number(*percent) + QStringLiteral(" %");
}

QString formatSkillPattern(double value)
{
    // The number pattern rounds its last digit half away from zero; scaling first keeps
    // 0.15 at 0.2 despite its binary value lying just below.
    const qint64 tenths = std::llround(value * 10.0);
    const qint64 magnitude = std::llabs(tenths);
    QString text;
    // -0.04 rounds to 0 tenths, so no minus sign is written and the text is ".".
    if (tenths < 0)
        text += QLatin1Char('-');
    // 12.3 gives 123 tenths: "12" before the point and "3" after it.
    if (magnitude / 10 != 0)
        text += QString::number(magnitude / 10);
    text += QLatin1Char('.');
    if (magnitude % 10 != 0)
        text += QString::number(magnitude % 10);
    return text;
}

std::optional<double> skillValue(qint16 right, qint16 wrong, qint32 elapsedSecs)
{
    if (elapsedSecs == 0)
        return std::nullopt;
    // 8 right and 2 wrong in 120 s give 6 / 120 x 100 = 5; more wrong than right gives a negative
    // value.
    return double(qint32(right) - qint32(wrong)) / double(elapsedSecs) * 100.0;
}

QString normaliseSkill(QString text)
{
    // The order matters: "5." becomes "5", and "." becomes empty before the empty check turns it
    // into "0".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // Any negative text, such as "-2.5", becomes "0".
    if (text.startsWith(QLatin1Char('-')))
        text = QStringLiteral("0");
    if (text.isEmpty())
        text = QStringLiteral("0");
    // "150" reads as 150 and is capped to "100".
    if (textValue(text) > kFullSkill)
        text = QStringLiteral("100");
    return text;
}

int barLeftTwips(int barWidthTwips, const QString& skillText)
{
    // With a width of 1500 and a skill of 40: -(15) x 60 = -900 twips.
    return roundHalfEven(-(barWidthTwips / 100.0) * (kFullSkill - textValue(skillText)));
}

double textValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double value = 0;
    // Digits before the point build the whole part; after it, each digit adds digit x scale and
    // scale shrinks tenfold, so "12.34" gives 12 + 0.3 + 0.04.
    double scale = 0; // 0 before the point, then the place value of the next digit
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (scale == 0) {
                value = value * 10 + (c - u'0');
            } else {
                value += (c - u'0') * scale;
                scale /= 10;
            }
        } else if (c == u'.' && scale == 0) {
            scale = 0.1;
        } else {
            // A second point or any other character ends the number, so "1.2.3" reads as 1.2.
            break;
        }
    }
    return negative ? -value : value;
}

QString clockText(qint32 elapsedSecs)
{
    // Negative times show as "00:00".
    if (elapsedSecs < 0)
        elapsedSecs = 0;
    // 75 s gives 1 minute and 15 seconds, shown as "01:15".
    qint32 minutes = elapsedSecs / 60;
    qint32 seconds = elapsedSecs % 60;
    if (minutes > kMaxMinutes) {
        // The display is defined up to its last 16-bit minute; it stays there.
        minutes = kMaxMinutes;
        seconds = 59;
    }
    return twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace quizzle
