// Holds the translations to translations/glossary.md: the one word each language uses for
// each thing a pupil or teacher meets, and the words it replaces.
#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace quizzle::test {

// One language's cell of a term: "word [stem/stem] (not: variant, variant*)".
struct GlossaryWord
{
    QString word;                       // as the table writes it, for messages
    QStringList phrases;                // the word's forms, each as written
    QList<QRegularExpression> chosen;   // the same, as whole words
    QStringList stems;                  // lower case; a translation must hold one
    QList<QRegularExpression> replaced; // the variants, as whole words
    QStringList replacedText;           // the same, as written
};

struct GlossaryTerm
{
    QString name;                      // the first English form
    QList<QRegularExpression> english; // every English form, as whole words
    QHash<QString, GlossaryWord> languages;
};

struct GlossaryException
{
    QString fileName;        // as the table writes it, a path or a pattern with '*'
    QRegularExpression file; // the same, to match
    QString sourceText;      // for .ts files: the English source text
    int line = 0;            // for other files
    QString what;            // the term (.ts) or the word allowed (others)
};

struct Glossary
{
    QStringList languages;
    QList<GlossaryTerm> terms;
    QList<GlossaryException> exceptions;
};

// Reads the glossary; what it cannot read goes to errors, as "glossary.md:<line>: ...".
Glossary readGlossary(const QString& path, QStringList* errors);

// The findings for one translation file; file is the name the findings and the exceptions
// use (the path from the repository's top, "translations/quizzle_de.ts").
QStringList checkTranslations(const Glossary& glossary, const QString& path, const QString& file,
                              const QString& language);

// What part of a page is in the language.
enum class PageKind { ManualPage, Launcher, AppStream };

QStringList checkPage(const Glossary& glossary, const QString& path, const QString& file,
                      const QString& language, PageKind kind);

// The reviewed exceptions that no longer point at their word: a source text gone from the
// .ts files or without the term, a line that no longer holds the word. top is the
// repository's top folder.
QStringList staleExceptions(const Glossary& glossary, const QString& top,
                            const QStringList& languages);

} // namespace quizzle::test
