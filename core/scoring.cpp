#include "core/scoring.h"

#include "core/operation.h"
#include "core/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quizzle {

namespace {

constexpr int kMaxMinutes = INT16_MAX; // the clock's minutes are a 16-bit value
constexpr double kFullSkill = 100.0;

int clampToInt32(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

QString twoDigits(int value)
{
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

int correctAnswer(Operation op, int left, int right)
{
    // 64-bit arithmetic keeps operands from outside the drill's ranges well-defined.
    switch (op) {
    case Operation::Addition:
        return clampToInt32(qint64(left) + right);
    case Operation::Subtraction:
        return clampToInt32(qint64(left) - right);
    case Operation::Multiplication:
        return clampToInt32(qint64(left) * right);
    case Operation::Division:
        if (right == 0)
            return 0;
        return roundHalfEven(double(left) / double(right));
    }
    return 0;
}

std::optional<int> scorePercent(int right, int wrong)
{
    const int answers = int(right) + int(wrong);
    if (answers == 0)
        return std::nullopt;
    // Divided first, as the score has always been worked out: 1 of 8 is 12.5, shown 12.
    return roundHalfEven(double(right) / double(answers) * 100.0);
}

std::optional<QString> scoreText(int right, int wrong)
{
    const std::optional<int> percent = scorePercent(right, wrong);
    if (!percent)
        return std::nullopt;
    return QString::number(*percent) + QStringLiteral(" %");
}

QString formatSkillPattern(double value)
{
    // The number pattern rounds its last digit half away from zero; scaling first keeps
    // 0.15 at 0.2 despite its binary value lying just below.
    const qint64 tenths = std::llround(value * 10.0);
    const qint64 magnitude = std::llabs(tenths);
    QString text;
    if (tenths < 0)
        text += QLatin1Char('-');
    if (magnitude / 10 != 0)
        text += QString::number(magnitude / 10);
    text += QLatin1Char('.');
    if (magnitude % 10 != 0)
        text += QString::number(magnitude % 10);
    return text;
}

std::optional<double> skillValue(int right, int wrong, int elapsedSecs)
{
    if (elapsedSecs == 0)
        return std::nullopt;
    return double(int(right) - int(wrong)) / double(elapsedSecs) * 100.0;
}

QString normaliseSkill(QString text)
{
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.startsWith(QLatin1Char('-')))
        text = QStringLiteral("0");
    if (text.isEmpty())
        text = QStringLiteral("0");
    if (textValue(text) > kFullSkill)
        text = QStringLiteral("100");
    return text;
}

int barLeftTwips(int barWidthTwips, const QString& skillText)
{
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
            break;
        }
    }
    return negative ? -value : value;
}

QString clockText(int elapsedSecs)
{
    if (elapsedSecs < 0)
        elapsedSecs = 0;
    int minutes = elapsedSecs / 60;
    int seconds = elapsedSecs % 60;
    if (minutes > kMaxMinutes) {
        // The display is defined up to its last 16-bit minute; it stays there.
        minutes = kMaxMinutes;
        seconds = 59;
    }
    return twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace quizzle
