#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quizzle {

enum class Operation;

// The praise words in the user's language, index 0 to 27; nothing outside that.
inline constexpr int kPraiseWordCount = 28;
QString praiseWord(int index);
QStringList praiseWords();

// The result of left (op) right in 32-bit arithmetic; division rounds halves to even.
// Zero for a division by zero.
int correctAnswer(Operation op, int left, int right);

// Score shown beside "Score": right / (right + wrong) x 100, halves to even, then " %".
// Nothing for a session without any answer.
std::optional<QString> scoreText(int right, int wrong);
// The same percentage without the blank, for the report ("67%").
std::optional<int> scorePercent(int right, int wrong);

// The "###.#" number pattern: no leading zero, the point always written, one decimal
// rounded, a trailing 0 decimal left out. 6.666 -> "6.7", 5 -> "5.", 0.5 -> ".5",
// 0 -> ".", -2.5 -> "-2.5".
QString formatSkillPattern(double value);
// The skill value of a session, or nothing when elapsedSecs is 0.
std::optional<double> skillValue(int right, int wrong, int elapsedSecs);
// The four normalising steps: trailing point dropped, a leading "-" gives "0", empty
// gives "0", above 100 gives "100".
QString normaliseSkill(QString text);
// Left edge of the skill bar picture inside its frame, in twips: -(width / 100) x
// (100 - skill), so 100 shows the whole bar and 0 pushes it out of the frame.
int barLeftTwips(int barWidthTwips, const QString& skillText);
// Numeric value of a text read as VB's Val does: leading blanks skipped, an optional
// sign, digits and one point, up to the first other character; 0 when none.
double textValue(const QString& text);

// The session clock, "mm:ss" with at least two digits each: 75 -> "01:15",
// 6000 -> "100:00".
QString clockText(int elapsedSecs);

} // namespace quizzle
