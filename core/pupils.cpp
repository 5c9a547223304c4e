/*
 * Cleans, measures and compares pupil names, and orders and picks pupils for the chooser. One
 * folding function serves both the duplicate-name check and type-ahead prefix matching, so typing
 * "strasse" finds "Straße". TypeAhead keeps the typed text between keys and falls back to the last
 * key alone when the whole text fits nothing.
 */
#include "core/pupils.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace quizzle {

namespace {

// Full case folding: Qt's toCaseFolded() folds one character to one, so "ß" (and "ẞ", which
// folds to it) stays "ß" and "ﬁ" stays a ligature; upper case expands them ("SS", "FI") as
// the full folding does.
QString folded(const QString& text)
{
    // Normalizing at both ends makes "é" as one character and as e plus an accent fold to the same
    // text.
    return text.normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .toUpper()
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

bool allDigits(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QString cleanPupilName(const QString& typed)
{
    return typed.trimmed().normalized(QString::NormalizationForm_C);
}

int visibleLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // toNextBoundary returns -1 at the end, and each boundary past position 0 closes one grapheme,
    // so e plus a combining accent counts 1.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool sameName(const QString& a, const QString& b)
{
    return folded(a) == folded(b);
}

NameProblem checkPupilName(const QString& name, const QList<Pupil>& pupils, qint64 renaming)
{
    const QString clean = cleanPupilName(name);
    if (clean.isEmpty())
        return NameProblem::Empty;
    if (visibleLength(clean) > kPupilNameMax)
        return NameProblem::TooLong;
    for (const Pupil& pupil : pupils) {
        // The renamed pupil's own entry is skipped, so changing only the case of one's own name is
        // allowed.
        if (pupil.id != renaming && sameName(pupil.name, clean))
            return NameProblem::Taken;
    }
    return NameProblem::None;
}

QList<Pupil> chooserOrder(QList<Pupil> pupils)
{
    // stable_sort keeps the given order among equal times, so the never-chosen pupils, all 0, stay
    // in the order they were added, after the chosen ones.
    std::stable_sort(pupils.begin(), pupils.end(), [](const Pupil& a, const Pupil& b) {
        return a.lastChosenMs > b.lastChosenMs;
    });
    return pupils;
}

int pickTyped(const QList<Pupil>& ordered, const QString& typed)
{
    if (typed.isEmpty())
        return -1;
    if (allDigits(typed)) {
        bool ok = false;
        // A digit string too long for an int fails the ok check and picks nothing instead of
        // wrapping.
        const int number = typed.toInt(&ok);
        return ok && number >= 1 && number <= ordered.size() ? number - 1 : -1;
    }
    const QString start = folded(typed);
    for (int i = 0; i < ordered.size(); ++i) {
        // Matching a prefix on folded text lets "ss" typed match a name starting with "ß", whose
        // folded form begins "ss".
        if (folded(ordered.at(i).name).startsWith(start))
            return i;
    }
    return -1;
}

int TypeAhead::type(const QList<Pupil>& ordered, const QString& key)
{
    if (key.isEmpty())
        return -1;
    m_typed += key;
    int picked = pickTyped(ordered, m_typed);
    // Retries with the key alone only when more than that key was typed: after "1" then "2" among
    // 5 entries, "12" fails, so "2" alone picks index 1.
    if (picked < 0 && m_typed != key) {
        m_typed = key;
        picked = pickTyped(ordered, m_typed);
    }
    // Clearing on no match makes the next key start a fresh search.
    if (picked < 0)
        m_typed.clear();
    return picked;
}

} // namespace quizzle
