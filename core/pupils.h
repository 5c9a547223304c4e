#pragma once

#include <QList>
#include <QString>

namespace quizzle {

// A pupil the teacher added, as the record's store keeps it.
struct Pupil
{
    qint64 id = 0;
    QString name;
    // When the pupil was last chosen to practise (ms since the epoch, UTC); 0 for never.
    qint64 lastChosenMs = 0;

    friend bool operator==(const Pupil&, const Pupil&) = default;
};

// The most characters a pupil's name may have, counted as the user sees them.
inline constexpr int kPupilNameMax = 40;

// What is wrong with a name typed for a pupil.
enum class NameProblem {
    None,
    Empty,
    TooLong,
    Taken, // another pupil has it, ignoring case
};

// A typed name as it is kept: without blanks around it, and in one Unicode form, so that
// "é" typed as one character or as "e" with an accent is the same name.
QString cleanPupilName(const QString& typed);

// Characters as the user sees them (grapheme clusters): "é" written as e and a combining
// accent is one, a flag or an emoji with a skin tone is one, "1" is one.
int visibleLength(const QString& text);

// Whether two names are the same ignoring case, in any script (Unicode case folding:
// "STRASSE" and "straße", "ΣΊΣΥΦΟΣ" and "σίσυφος").
bool sameName(const QString& a, const QString& b);

// Checks a name, cleaned, against the pupils listed; renaming: the id of the pupil being
// renamed, whose own name does not count as taken.
NameProblem checkPupilName(const QString& name, const QList<Pupil>& pupils, qint64 renaming = 0);

// The pupils in the order "Who is practising?" lists them: the most recently chosen first,
// then those never chosen in the order they were added (the order given).
QList<Pupil> chooserOrder(QList<Pupil> pupils);

// The entry of the chooser's list that typed keys pick: a number picks that entry
// (counted from 1), other text the first entry whose name starts with it, ignoring case.
// -1 when nothing fits.
int pickTyped(const QList<Pupil>& ordered, const QString& typed);

// The chooser's typing: each key adds to what was typed, and picks the entry that fits
// all of it; when nothing fits, the key starts a new search on its own. So "1", "2" picks
// entry 12 among 12 or more, and entry 2 among fewer; "a", "n" picks the first "An..."
// name and, without one, the first "N..." name.
class TypeAhead
{
public:
    // The entry picked after key (a key's text); -1 when nothing fits.
    int type(const QList<Pupil>& ordered, const QString& key);
    void clear() { m_typed.clear(); }
    const QString& typed() const { return m_typed; }

private:
    QString m_typed;
};

} // namespace quizzle
