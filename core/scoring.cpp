/*
 * Holds the drill's scoring and display helpers, each standing alone: praise words looked up in a
 * translated table, exact answers to problems, the score as a percentage and as shown text, the
 * skill value with its number pattern and normalising, the skill bar's offset, VB-style reading of
 * numbers from text, and the session clock. textValue feeds normaliseSkill and barLeftTwips.
 * Wherever a real result becomes a whole number, roundHalfEven is used.
 */
#include "core/scoring.h"

#include "core/operation.h"
#include "core/random.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quizzle {

namespace {

constexpr int kMaxMinutes = INT16_MAX; // the clock's minutes are a 16-bit value
constexpr double kFullSkill = 100.0;

// Saturates rather than wraps, so that INT_MAX + 1 comes back as INT_MAX.
int clampToInt32(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

// Pads to at least two digits but keeps wider values whole: 5 -> "05", 100 -> "100".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Translated in the context "Praise"; each language keeps its words distinct.
constexpr const char* kPraiseWords[kPraiseWordCount] = {
    QT_TRANSLATE_NOOP("Praise", "Excellent"),    QT_TRANSLATE_NOOP("Praise", "Correct"),
    QT_TRANSLATE_NOOP("Praise", "Very Good"),    QT_TRANSLATE_NOOP("Praise", "Cool"),
    QT_TRANSLATE_NOOP("Praise", "Keep it up"),   QT_TRANSLATE_NOOP("Praise", "Way to go"),
    QT_TRANSLATE_NOOP("Praise", "Right On"),     QT_TRANSLATE_NOOP("Praise", "Smashing"),
    QT_TRANSLATE_NOOP("Praise", "Splendid"),     QT_TRANSLATE_NOOP("Praise", "Superb"),
    QT_TRANSLATE_NOOP("Praise", "Marvelous"),    QT_TRANSLATE_NOOP("Praise", "Wonderful"),
    QT_TRANSLATE_NOOP("Praise", "Fabulous"),     QT_TRANSLATE_NOOP("Praise", "Fantastic"),
    QT_TRANSLATE_NOOP("Praise", "Impressive"),   QT_TRANSLATE_NOOP("Praise", "Exceptional"),
    QT_TRANSLATE_NOOP("Praise", "Outstanding"),  QT_TRANSLATE_NOOP("Praise", "Tremendous"),
    QT_TRANSLATE_NOOP("Praise", "Brilliant"),    QT_TRANSLATE_NOOP("Praise", "Wow"),
    QT_TRANSLATE_NOOP("Praise", "Spectacular"),  QT_TRANSLATE_NOOP("Praise", "Stunning"),
    QT_TRANSLATE_NOOP("Praise", "Amazing"),      QT_TRANSLATE_NOOP("Praise", "Incredible"),
    QT_TRANSLATE_NOOP("Praise", "You got it"),   QT_TRANSLATE_NOOP("Praise", "You did it"),
    QT_TRANSLATE_NOOP("Praise", "You're right"), QT_TRANSLATE_NOOP("Praise", "Yup. Let's move on"),
};

} // namespace

QString praiseWord(int index)
{
    // An index outside the table yields an empty string rather than reading past it.
    if (index < 0 || index >= kPraiseWordCount)
        return {};
    return QCoreApplication::translate("Praise", kPraiseWords[index]);
}

QStringList praiseWords()
{
    QStringList words;
    words.reserve(kPraiseWordCount);
    for (int i = 0; i < kPraiseWordCount; ++i)
        words.append(praiseWord(i));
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
        // The quotient is rounded, not truncated: 5 / 2 = 2.5 gives 2, and 7 / 2 = 3.5 gives 4.
        return roundHalfEven(double(left) / double(right));
    }
    return 0;
}

std::optional<int> scorePercent(int right, int wrong)
{
    const int answers = int(right) + int(wrong);
    // With no answers there is nothing to score, so each caller chooses what to show. Example: 2
    // right and 1 wrong gives 66.67, which rounds to 67.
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
    // The sign is kept apart and whole tenths are split into an integer part and a digit. 6.666
    // gives tenths 67, written "6.7". 0.5 gives tenths 5, with no integer part, written ".5".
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
    // Right minus wrong, per second, times 100: 8 right and 2 wrong in 60 s gives 10.
    return double(int(right) - int(wrong)) / double(elapsedSecs) * 100.0;
}

QString normaliseSkill(QString text)
{
    // The order matters. "5." becomes "5", and a lone "." becomes empty and then "0". Any negative
    // value becomes "0" before the cap to 100 is tried.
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
    // A bar 1500 twips wide at skill 40 sits at -(15 x 60) = -900.
    return roundHalfEven(-(barWidthTwips / 100.0) * (kFullSkill - textValue(skillText)));
}

double textValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    // Only one sign may follow the leading blanks; a second sign ends the number, giving 0.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double value = 0;
    // Fraction digits are added at falling place values: ".25" adds 0.2, then 0.05.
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
    // A negative time shows as "00:00".
    if (elapsedSecs < 0)
        elapsedSecs = 0;
    int minutes = elapsedSecs / 60;
    int seconds = elapsedSecs % 60;
    // Beyond the cap the display stays at "32767:59" however long the session runs.
    if (minutes > kMaxMinutes) {
        // The display is defined up to its last 16-bit minute; it stays there.
        minutes = kMaxMinutes;
        seconds = 59;
    }
    return twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace quizzle
