// The translations say each thing with the glossary's word (translations/glossary.md): the
// .ts files where the English text names a term, and the manual pages, the launcher and the
// AppStream file, which use no word the glossary replaced. A small set of drifted files
// shows that the check finds what it should, and names the file, line and word.
#include "glossarycheck.h"

#include <QTest>

using namespace quizzle::test;

namespace {

// Root of the source checkout, fixed at build time; the real files and the drift fixtures are both
// read below it, whatever the working directory.
const QString top = QStringLiteral(QUIZZLE_SOURCE_DIR);

QStringList languages()
{
    // The build's languages joined by colons, so "de:fr" gives {"de", "fr"}; this list decides
    // which .ts files, manual pages and glossary columns are checked.
    return QStringLiteral(QUIZZLE_LANGUAGES).split(u':');
}

} // namespace

class TestGlossary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyLanguageHasItsColumn();
    void translations_data();
    void translations();
    void pages_data();
    void pages();
    void everyExceptionPointsAtItsWord();
    void driftIsFound_data();
    void driftIsFound();

private:
    // Filled once by initTestCase, which Qt Test runs before every other slot; the checks only
    // read it.
    Glossary m_glossary;
};

void TestGlossary::initTestCase()
{
    QStringList errors;
    // Reading gathers every problem instead of stopping at the first, so one failure shows them
    // all, one per line.
    m_glossary = readGlossary(top + u"/translations/glossary.md", &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    // These floors keep the checks from passing for want of anything to look for, should the
    // glossary be read as nearly empty.
    QVERIFY(m_glossary.terms.size() > 20);
    QVERIFY(!m_glossary.exceptions.isEmpty());
}

void TestGlossary::everyLanguageHasItsColumn()
{
    for (const QString& language : languages()) {
        // The message names what is missing: the language for a missing column, or the term and
        // language, such as "score de", for a missing cell.
        QVERIFY2(m_glossary.languages.contains(language), qPrintable(language));
        for (const GlossaryTerm& term : std::as_const(m_glossary.terms))
            QVERIFY2(term.languages.contains(language), qPrintable(term.name + u' ' + language));
    }
}

void TestGlossary::translations_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestGlossary::translations()
{
    QFETCH(QString, language);
    const QString file = u"translations/quizzle_%1.ts"_qs.arg(language);
    // The path is used to read the file; the relative name starts each finding, as in
    // "translations/quizzle_de.ts:8: ...".
    const QStringList findings = checkTranslations(m_glossary, top + u'/' + file, file, language);
    QVERIFY2(findings.isEmpty(), qPrintable(u'\n' + findings.join(u'\n')));
}

void TestGlossary::pages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<PageKind>("kind");
    for (const QString& language : languages()) {
        const QString page = u"docs/quizzle.%1.6"_qs.arg(language);
        // Three rows per language: its manual page, and the launcher and AppStream files paired
        // with it; the language in the row name keeps those row names apart.
        QTest::addRow("%s", qPrintable(page)) << page << language << PageKind::ManualPage;
        QTest::addRow("launcher %s", qPrintable(language))
            << u"assets/org.quizzle.Quizzle.desktop"_qs << language << PageKind::Launcher;
        QTest::addRow("AppStream %s", qPrintable(language))
            << u"assets/org.quizzle.Quizzle.metainfo.xml"_qs << language << PageKind::AppStream;
    }
}

void TestGlossary::pages()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(PageKind, kind);
    const QStringList findings = checkPage(m_glossary, top + u'/' + file, file, language, kind);
    QVERIFY2(findings.isEmpty(), qPrintable(u'\n' + findings.join(u'\n')));
}

void TestGlossary::everyExceptionPointsAtItsWord()
{
    // Any exception that staleExceptions reports, over the files below the checkout for all built
    // languages, fails the test, one per line.
    const QStringList stale = staleExceptions(m_glossary, top, languages());
    QVERIFY2(stale.isEmpty(), qPrintable(u'\n' + stale.join(u'\n')));
}

void TestGlossary::driftIsFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind"); // -1: a .ts file, else a PageKind
    QTest::addColumn<QStringList>("findings");
    const QString ts = u"glossary-drift/quizzle_de.ts"_qs;
    // Each drifted .ts message gives two findings, in this order: the glossary word is missing,
    // then the replaced word used instead.
    QTest::newRow("translations")
        << ts << -1
        << QStringList{
               ts + u":8: \"Your Score = %1%\" (\"Dein Ergebnis = %1 %\") lacks the word for "
                    u"\"score\": \"Trefferquote\""_qs,
               ts + u":8: \"Your Score = %1%\" (\"Dein Ergebnis = %1 %\") says \"Ergebnis\"; "
                    u"the word for \"score\" is \"Trefferquote\""_qs,
               ts + u":16: \"Enter Password\" (\"Kennwort eingeben\") lacks the word for "
                    u"\"password\": \"Passwort\""_qs,
               ts + u":16: \"Enter Password\" (\"Kennwort eingeben\") says \"Kennwort\"; the word "
                    u"for \"password\" is \"Passwort\""_qs,
           };
    const QString page = u"glossary-drift/quizzle.de.6"_qs;
    // A drifted page word gives one finding, naming its line and the replaced word.
    QTest::newRow("manual page")
        << page << int(PageKind::ManualPage)
        << QStringList{page + u":4: \"Ergebnis\"; the word for \"score\" is \"Trefferquote\""_qs};
    const QString launcher = u"glossary-drift/org.quizzle.Quizzle.desktop"_qs;
    QTest::newRow("launcher")
        << launcher << int(PageKind::Launcher)
        << QStringList{launcher + u":3: \"Punkte\"; the word for \"score\" is \"Trefferquote\""_qs};
}

void TestGlossary::driftIsFound()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QStringList, findings);
    const QString path = top + u"/tests/i18n/"_qs + file;
    // A negative kind chooses the .ts check; every fixture is German, so the language is fixed.
    const QStringList found = kind < 0
                                  ? checkTranslations(m_glossary, path, file, u"de"_qs)
                                  : checkPage(m_glossary, path, file, u"de"_qs, PageKind(kind));
    // The whole list is compared, so a missing, extra or reordered finding fails.
    QCOMPARE(found, findings);
}

QTEST_GUILESS_MAIN(TestGlossary)
#include "test_glossary.moc"
