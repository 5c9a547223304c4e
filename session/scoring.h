#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quizzle {

// The 28 praise words, index 0 to 27.
const QStringList& praiseWords();

// The result of left (oper) right in 32-bit arithmetic; division rounds halves to even.
// Zero for a code outside 0 to 3, and for a division by zero.
qint32 correctAnswer(qint16 oper, qint32 left, qint32 right);

// Items 1 to 5 of a log line: "12 + 7 = 19". An empty answer is logged as "0".
QString logProblemText(qint32 left, qint16 oper, qint32 right, const QString& typedAnswer);
// " - Correct" / " - Wrong" / " - Assisted".
inline const QString kOutcomeCorrect = QStringLiteral(" - Correct");
inline const QString kOutcomeWrong = QStringLiteral(" - Wrong");
inline const QString kOutcomeAssisted = QStringLiteral(" - Assisted");
// The end of element index of the log: two tabs when index is odd, CR LF when even.
QString logEnding(qint32 index);
// A whole assisted line: "12 + 7 = 19 - Assisted\r\n".
QString assistedLogLine(qint32 left, qint16 oper, qint32 right, qint32 answer);

// Score shown beside "Score": right / (right + wrong) x 100, halves to even, then " %".
// Nothing for a session without any answer.
std::optional<QString> scoreText(qint16 right, qint16 wrong);
// The same percentage without the blank, for the report ("67%").
std::optional<qint32> scorePercent(qint16 right, qint16 wrong);

// The "###.#" number pattern: no leading zero, the point always written, one decimal
// rounded, a trailing 0 decimal left out. 6.666 -> "6.7", 5 -> "5.", 0.5 -> ".5",
// 0 -> ".", -2.5 -> "-2.5".
QString formatSkillPattern(double value);
// The skill value of a session, or nothing when elapsedSecs is 0.
std::optional<double> skillValue(qint16 right, qint16 wrong, qint32 elapsedSecs);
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
QString clockText(qint32 elapsedSecs);

} // namespace quizzle
