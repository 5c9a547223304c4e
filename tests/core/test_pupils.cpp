/*
 * Checks the pupil helpers: checkPupilName refuses a name that is blank, longer than 40 visible
 * characters or already used; visibleLength counts characters as a reader sees them; chooserOrder
 * sorts pupils by when they were last chosen; and TypeAhead turns a run of keys into a pupil's
 * index. The named helper turns plain names into the pupil lists these calls take. Each _data slot
 * fills a table that is read back with QFETCH in the slot of the same name.
 */
#include "core/pupils.h"

#include <QTest>

using namespace quizzle;

namespace {

QList<Pupil> named(const QStringList& names)
{
    // Pupils are numbered from 1 in list order and get a zero third field; ordersTheChooser sets
    // lastChosenMs afterwards.
    QList<Pupil> pupils;
    for (const QString& name : names)
        pupils.append(Pupil{pupils.size() + 1, name, 0});
    return pupils;
}

} // namespace

class TestPupils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksNames_data();
    void checksNames();
    void countsWhatTheUserSees_data();
    void countsWhatTheUserSees();
    void ordersTheChooser_data();
    void ordersTheChooser();
    void picksTypedKeys_data();
    void picksTypedKeys();
    void anyOfThirtyInThreeKeystrokes();
};

void TestPupils::checksNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<int>("problem");
    const QStringList ann{QStringLiteral("Ann")};
    QTest::newRow("plain") << u"Ben"_qs << ann << int(NameProblem::None);
    QTest::newRow("empty") << QString() << ann << int(NameProblem::Empty);
    // Blanks are trimmed before the checks, so blanks alone count as empty and 40 letters inside
    // blanks still pass.
    QTest::newRow("blanks only") << u"  \t "_qs << ann << int(NameProblem::Empty);
    QTest::newRow("one letter") << u"B"_qs << ann << int(NameProblem::None);
    QTest::newRow("40 letters") << QString(40, u'x') << ann << int(NameProblem::None);
    QTest::newRow("41 letters") << QString(41, u'x') << ann << int(NameProblem::TooLong);
    QTest::newRow("40 letters in blanks")
        << u"  "_qs + QString(40, u'x') + u"  "_qs << ann << int(NameProblem::None);
    // 40 characters of four code units each (two surrogate pairs, a flag).
    QTest::newRow("40 flags") << u"🇺🇦"_qs.repeated(40) << ann << int(NameProblem::None);
    QTest::newRow("41 flags") << u"🇺🇦"_qs.repeated(41) << ann << int(NameProblem::TooLong);
    // Length is counted as a reader sees it, not in code units: a letter with a combining accent
    // and a Devanagari syllable each count once, like the flags above.
    QTest::newRow("40 accented, decomposed")
        << u"e\u0301"_qs.repeated(40) << ann << int(NameProblem::None);
    QTest::newRow("40 Devanagari syllables")
        << u"क्षि"_qs.repeated(40) << ann << int(NameProblem::None);
    // Taken compares whole names and ignores case. The rows below need full case folding, in which
    // one letter can match two, such as sharp s against ss or a ligature against its letters. They
    // also need final and plain sigma treated alike, and composed and decomposed accents matched.
    QTest::newRow("same") << u"Ann"_qs << ann << int(NameProblem::Taken);
    QTest::newRow("other case") << u"aNN"_qs << ann << int(NameProblem::Taken);
    QTest::newRow("in blanks") << u" ann "_qs << ann << int(NameProblem::Taken);
    QTest::newRow("German sharp s")
        << u"STRASSE"_qs << QStringList{u"straße"_qs} << int(NameProblem::Taken);
    QTest::newRow("capital sharp s")
        << u"STRAẞE"_qs << QStringList{u"strasse"_qs} << int(NameProblem::Taken);
    QTest::newRow("ligature") << u"FIONA"_qs << QStringList{u"ﬁona"_qs} << int(NameProblem::Taken);
    QTest::newRow("Greek final sigma")
        << u"ΣΊΣΥΦΟΣ"_qs << QStringList{u"σίσυφος"_qs} << int(NameProblem::Taken);
    QTest::newRow("Cyrillic") << u"ОЛЕНА"_qs << QStringList{u"Олена"_qs} << int(NameProblem::Taken);
    QTest::newRow("composed and decomposed")
        << u"Zoe\u0308"_qs << QStringList{u"ZOË"_qs} << int(NameProblem::Taken);
    // The start of a taken name is free.
    QTest::newRow("prefix is not the name") << u"An"_qs << ann << int(NameProblem::None);
    QTest::newRow("Chinese") << u"王小明"_qs << ann << int(NameProblem::None);
}

void TestPupils::checksNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, others);
    QFETCH(int, problem);
    QCOMPARE(int(checkPupilName(name, named(others))), problem);
}

void TestPupils::countsWhatTheUserSees_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("latin") << u"Ann"_qs << 3;
    // Each visible character is one grapheme cluster: a surrogate pair, a letter with its accent,
    // two regional indicators, an emoji with its modifier, a joined family and three Hangul jamo
    // each count once.
    QTest::newRow("surrogate pair") << u"𝒜nn"_qs << 3;
    QTest::newRow("combining accent") << u"Zoe\u0308"_qs << 3;
    QTest::newRow("flag") << u"🇺🇦"_qs << 1;
    QTest::newRow("emoji with skin tone") << u"👍🏽"_qs << 1;
    QTest::newRow("family of joined emoji") << u"👩\u200d👩\u200d👧"_qs << 1;
    QTest::newRow("Hangul jamo") << u"\u1100\u1161\u11a8"_qs << 1;
    QTest::newRow("empty") << QString() << 0;
}

void TestPupils::countsWhatTheUserSees()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(visibleLength(text), length);
}

void TestPupils::ordersTheChooser_data()
{
    QTest::addColumn<QList<qint64>>("lastChosen");
    QTest::addColumn<QStringList>("order");
    // Pupils Ann, Ben, Cy, Di, added in that order.
    QTest::newRow("none chosen: as added")
        << QList<qint64>{0, 0, 0, 0} << QStringList{u"Ann"_qs, u"Ben"_qs, u"Cy"_qs, u"Di"_qs};
    // Chosen pupils come first, latest time first, so 300 comes before 100; pupils with time 0
    // follow in the order they were added.
    QTest::newRow("latest first, never chosen after")
        << QList<qint64>{100, 0, 300, 0} << QStringList{u"Cy"_qs, u"Ann"_qs, u"Ben"_qs, u"Di"_qs};
    QTest::newRow("all chosen") << QList<qint64>{4, 3, 2, 1}
                                << QStringList{u"Ann"_qs, u"Ben"_qs, u"Cy"_qs, u"Di"_qs};
    QTest::newRow("reversed") << QList<qint64>{1, 2, 3, 4}
                              << QStringList{u"Di"_qs, u"Cy"_qs, u"Ben"_qs, u"Ann"_qs};
}

void TestPupils::ordersTheChooser()
{
    QFETCH(QList<qint64>, lastChosen);
    QFETCH(QStringList, order);
    QList<Pupil> pupils = named({u"Ann"_qs, u"Ben"_qs, u"Cy"_qs, u"Di"_qs});
    for (int i = 0; i < pupils.size(); ++i)
        pupils[i].lastChosenMs = lastChosen.at(i);
    QStringList names;
    for (const Pupil& p : chooserOrder(pupils))
        names << p.name;
    QCOMPARE(names, order);
}

void TestPupils::picksTypedKeys_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("picked");
    // Among: Ann, anton, Ben, Özlem, Ólafur, Олена, 12 Monkeys, and five more.
    QTest::newRow("number") << QStringList{u"3"_qs} << 2;
    QTest::newRow("two digits") << QStringList{u"1"_qs, u"2"_qs} << 11;
    // 94 is past the 12 pupils, so typing restarts with 4 and picks index 3; 0 alone names no
    // position and gives -1.
    QTest::newRow("number too high restarts") << QStringList{u"9"_qs, u"4"_qs} << 3;
    QTest::newRow("zero alone") << QStringList{u"0"_qs} << -1;
    QTest::newRow("ten") << QStringList{u"1"_qs, u"0"_qs} << 9;
    // Letters pick the first name that starts with the typed text, ignoring case. Each letter
    // narrows the match, and a letter that leaves no match starts again from itself, so a then b
    // reaches index 2.
    QTest::newRow("first letter") << QStringList{u"a"_qs} << 0;
    QTest::newRow("upper case") << QStringList{u"A"_qs} << 0;
    QTest::newRow("letters narrow") << QStringList{u"a"_qs, u"n"_qs, u"t"_qs} << 1;
    QTest::newRow("unknown letters restart") << QStringList{u"a"_qs, u"b"_qs} << 2;
    QTest::newRow("other script") << QStringList{u"о"_qs} << 5;
    QTest::newRow("accented letter") << QStringList{u"ö"_qs} << 3;
    // Accents are kept: Ó reaches index 4 although a name beginning with Ö comes earlier.
    QTest::newRow("accented upper") << QStringList{u"Ó"_qs} << 4;
    QTest::newRow("nothing fits") << QStringList{u"q"_qs} << -1;
    // With the blank added, the typed text 12 m is no longer a number, so it is matched against
    // the starts of names and reaches index 6.
    QTest::newRow("a blank in the name") << QStringList{u"1"_qs, u"2"_qs, u" "_qs, u"m"_qs} << 6;
}

void TestPupils::picksTypedKeys()
{
    QFETCH(QStringList, keys);
    QFETCH(int, picked);
    const QList<Pupil> pupils =
        named({u"Ann"_qs, u"anton"_qs, u"Ben"_qs, u"Özlem"_qs, u"Ólafur"_qs, u"Олена"_qs,
               u"12 Monkeys"_qs, u"Pia"_qs, u"Ria"_qs, u"Sam"_qs, u"Tom"_qs, u"Uma"_qs});
    // TypeAhead keeps the keys typed so far between calls; only the index returned after the last
    // key is compared.
    TypeAhead typing;
    int last = -1;
    for (const QString& key : keys)
        last = typing.type(pupils, key);
    QCOMPARE(last, picked);
}

void TestPupils::anyOfThirtyInThreeKeystrokes()
{
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names << QStringLiteral("Pupil %1").arg(i);
    const QList<Pupil> pupils = named(names);
    for (int entry = 0; entry < pupils.size(); ++entry) {
        const QString digits = QString::number(entry + 1);
        // A fresh TypeAhead is made for each entry, since one kept across entries would join the
        // digits, so that 1 then 2 would become 12.
        TypeAhead typing;
        int picked = -1;
        for (const QChar digit : digits)
            picked = typing.type(pupils, QString(digit));
        // The digits, then Enter.
        QVERIFY2(digits.size() + 1 <= 3, qPrintable(digits));
        QCOMPARE(picked, entry);
    }
}

QTEST_GUILESS_MAIN(TestPupils)
#include "test_pupils.moc"
