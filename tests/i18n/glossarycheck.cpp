/*
 * Reads a Markdown glossary that gives, for each English term, the word each language must use and
 * words it must not use. It then checks translation .ts files and other pages against that
 * glossary. readGlossary parses the "## Terms" table into terms with compiled whole-word patterns,
 * and the "## Reviewed exceptions" table into exceptions. checkTranslations finds the terms each
 * English source speaks of and reports translations that lack a stem of the chosen word or that
 * use a replaced word; checkPage reports only replaced words, line by line. staleExceptions
 * reports exceptions that no longer match any text, and every function returns its findings as
 * "file:line: …" strings.
 */
#include "glossarycheck.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace quizzle::test {

namespace {

// Case-insensitive and Unicode-aware, so \w and case folding cover non-Latin scripts.
constexpr auto caseless =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// A phrase as whole words: blanks match any run of blanks, a '*' at the end of a word any
// ending of it.
QString phrasePattern(const QString& phrase)
{
    // "sheet*  of work" becomes the escaped "sheet" plus \w*, then "of", then "work", joined by
    // \s+.
    QStringList words;
    for (const QString& word : phrase.split(u' ', Qt::SkipEmptyParts)) {
        if (word.endsWith(u'*'))
            words << QRegularExpression::escape(word.chopped(1)) + u"\\w*"_qs;
        else
            words << QRegularExpression::escape(word);
    }
    return words.join(u"\\s+"_qs);
}

QRegularExpression wholeWords(const QString& pattern)
{
    // Lookarounds stand in for \b, so "add" does not match inside "address", since an "r" follows
    // it there.
    return QRegularExpression(u"(?<!\\w)(?:"_qs + pattern + u")(?!\\w)"_qs, caseless);
}

QStringList splitList(const QString& text, QChar separator)
{
    QStringList items;
    // Items that are blank after trimming are dropped, and the rest are kept trimmed.
    for (const QString& item : text.split(separator, Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    }
    return items;
}

// The cells of a table row "| a | b |".
QStringList cells(const QString& line)
{
    QString inner = line.trimmed();
    // Drops the leading bar and, if present, the trailing one, so "| a | b |" gives "a" and "b".
    inner = inner.mid(1);
    if (inner.endsWith(u'|'))
        inner.chop(1);
    QStringList result;
    for (const QString& cell : inner.split(u'|'))
        result << cell.trimmed();
    return result;
}

bool parseWord(const QString& cell, GlossaryWord* word)
{
    // A cell is one or more comma-separated words, then optional [stems] split by '/', then an
    // optional "(not: …)" list of replaced words; the words themselves cannot contain '[' or '('.
    static const QRegularExpression shape(
        u"^(?<words>[^\\[\\(]+?)\\s*(?:\\[(?<stems>[^\\]]*)\\])?\\s*"
        u"(?:\\(not:\\s*(?<variants>[^)]*)\\))?$"_qs);
    const QRegularExpressionMatch match = shape.match(cell);
    if (!match.hasMatch())
        return false;
    word->word = match.captured(u"words");
    word->phrases = splitList(word->word, u',');
    for (const QString& phrase : std::as_const(word->phrases))
        word->chosen << wholeWords(phrasePattern(phrase));
    const QString stems = match.captured(u"stems");
    // Without a stems list, each phrase serves as its own stem; stems are lowercased because the
    // check compares them with lowercased text.
    for (const QString& stem : stems.isEmpty() ? word->phrases : splitList(stems, u'/'))
        word->stems << stem.toLower();
    for (const QString& variant : splitList(match.captured(u"variants"), u',')) {
        word->replacedText << variant;
        word->replaced << wholeWords(phrasePattern(variant));
    }
    // Fails also when the words part held nothing but commas and blanks.
    return !word->phrases.isEmpty();
}

QRegularExpression filePattern(const QString& pattern)
{
    return QRegularExpression(
        u'^' + QRegularExpression::escape(pattern).replace(u"\\*"_qs, u"[^/]*"_qs) + u'$');
}

// Compares texts as a reader does: every run of blanks (and a written "\n") is one blank.
QString normalized(QString text)
{
    // A written backslash-n, as the two characters appear in a source text, counts as a blank.
    text.replace(u"\\n"_qs, u" "_qs);
    return text.simplified();
}

// What a reader sees of a translation: no accelerator marks, plain blanks.
QString readable(QString text)
{
    // A lone '&' is removed; in "&&" only the second matches, so "&&" becomes "&".
    static const QRegularExpression accelerator(u"&(?!&)"_qs);
    text.remove(accelerator);
    // No-break and narrow no-break spaces become plain spaces.
    text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    return text;
}

// Blanks out every word the glossary chose for the language, so that a replaced word that
// is part of another term's own word ("рахунок" in "усний рахунок") does not count.
QString withoutChosenWords(const Glossary& glossary, const QString& language, QString text)
{
    for (const GlossaryTerm& term : glossary.terms) {
        // A language the term lacks gives an empty word, so that term blanks nothing.
        for (const QRegularExpression& chosen : term.languages.value(language).chosen) {
            QRegularExpressionMatchIterator it = chosen.globalMatch(text);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                // The blanks keep the text's length, so the offsets of later matches still point
                // at the same characters.
                text.replace(match.capturedStart(), match.capturedLength(),
                             QString(match.capturedLength(), u' '));
            }
        }
    }
    return text;
}

// The terms an English text speaks of: the longest form first, each stretch of the text
// belonging to one form only.
QList<const GlossaryTerm*> termsIn(const Glossary& glossary, const QString& english)
{
    struct Found
    {
        qsizetype start, length;
        const GlossaryTerm* term;
    };
    QList<Found> found;
    for (const GlossaryTerm& term : glossary.terms) {
        for (const QRegularExpression& form : term.english) {
            QRegularExpressionMatchIterator it = form.globalMatch(english);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                found.append({match.capturedStart(), match.capturedLength(), &term});
            }
        }
    }
    // Longest first; a stable sort keeps equal lengths in term order and then in text order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.length > b.length; });
    QList<Found> taken;
    QList<const GlossaryTerm*> terms;
    for (const Found& candidate : std::as_const(found)) {
        // Spans overlap when each starts before the other ends; once "practice sheet" is taken at
        // 0–14, "sheet" at 9–14 is skipped.
        const bool overlaps = std::any_of(taken.cbegin(), taken.cend(), [&](const Found& t) {
            return candidate.start < t.start + t.length &&
                   t.start < candidate.start + candidate.length;
        });
        if (overlaps)
            continue;
        taken.append(candidate);
        // A term found at several places is listed once.
        if (!terms.contains(candidate.term))
            terms.append(candidate.term);
    }
    return terms;
}

bool excepted(const Glossary& glossary, const QString& file, const QString& source,
              const QString& term)
{
    const QString text = normalized(source);
    return std::any_of(glossary.exceptions.cbegin(), glossary.exceptions.cend(),
                       [&](const GlossaryException& e) {
                           // A line of 0 marks a source-text exception; the term's name must match
                           // exactly and the texts must match after normalizing.
                           return e.line == 0 && e.file.match(file).hasMatch() && e.what == term &&
                                  normalized(e.sourceText) == text;
                       });
}

bool excepted(const Glossary& glossary, const QString& file, int line, const QString& word)
{
    return std::any_of(glossary.exceptions.cbegin(), glossary.exceptions.cend(),
                       [&](const GlossaryException& e) {
                           // A line exception matches its file pattern, its line and the word,
                           // ignoring case.
                           return e.line == line && e.file.match(file).hasMatch() &&
                                  e.what.compare(word, Qt::CaseInsensitive) == 0;
                       });
}

QString firstPhrase(const GlossaryWord& word)
{
    // Gives an empty string for a word with no phrases.
    return word.phrases.value(0);
}

// The replaced words a text uses, each with the term whose word it replaces.
QList<std::pair<QString, const GlossaryTerm*>>
replacedWords(const Glossary& glossary, const QString& language, const QString& text,
              const QList<const GlossaryTerm*>& terms)
{
    // The chosen words are blanked first, and only the replaced words of the given terms are
    // searched.
    const QString plain = withoutChosenWords(glossary, language, text);
    QList<std::pair<QString, const GlossaryTerm*>> found;
    for (const GlossaryTerm* term : terms) {
        for (const QRegularExpression& variant : term->languages.value(language).replaced) {
            QRegularExpressionMatchIterator it = variant.globalMatch(plain);
            while (it.hasNext())
                found.append({it.next().captured(), term});
        }
    }
    return found;
}

// A manual page's line as text: no font changes, no escapes.
QString manualText(const QString& line)
{
    // Replaces roff escapes with a space: font changes (\fB, \fI, \fR, \fP, \f1–\f4, \f(xx),
    // special characters (\(xx, \[…]) and one-character escapes such as \- and \&.
    static const QRegularExpression escape(
        u"\\\\(?:f[BIRP1-4]|f\\(..|\\(..|\\[[^\\]]*\\]|[-&e~|^0 ])"_qs);
    QString text = line;
    text.replace(escape, u" "_qs);
    return text;
}

} // namespace

Glossary readGlossary(const QString& path, QStringList* errors)
{
    Glossary glossary;
    QFile file(path);
    // An unreadable file gives one error and an empty glossary.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errors << u"%1: cannot be read"_qs.arg(path);
        return glossary;
    }
    enum class Section { Other, Terms, Exceptions } section = Section::Other;
    bool header = false;
    int lineNumber = 0;
    const QString name = path.section(u'/', -1);
    const auto error = [&](const QString& what) {
        *errors << u"%1:%2: %3"_qs.arg(name).arg(lineNumber).arg(what);
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNumber;
        // Any "## " heading switches the section, and the next table row after it is read as that
        // table's header.
        if (line.startsWith(u"## ")) {
            section = line == u"## Terms"                 ? Section::Terms
                      : line == u"## Reviewed exceptions" ? Section::Exceptions
                                                          : Section::Other;
            header = true;
            continue;
        }
        // Lines outside the two known sections, lines that are not table rows, and "|---"
        // separator rows are skipped.
        if (section == Section::Other || !line.startsWith(u'|') || line.startsWith(u"|---"))
            continue;
        const QStringList row = cells(line);
        if (header) {
            header = false;
            if (section == Section::Terms) {
                // The header's columns after the first, up to "Notes", name the languages; an
                // exceptions table's header is only skipped.
                for (qsizetype i = 1; i < row.size() && row.at(i) != u"Notes"; ++i)
                    glossary.languages << row.at(i);
            }
            continue;
        }
        if (section == Section::Terms) {
            // A row with fewer cells than the languages plus one is reported and skipped.
            if (row.size() < glossary.languages.size() + 1) {
                error(u"a term needs a cell for each language"_qs);
                continue;
            }
            GlossaryTerm term;
            QString english = row.at(0);
            // Parenthesised notes are removed before the English cell is split on commas, and the
            // first form becomes the term's name.
            english.remove(QRegularExpression(u"\\([^)]*\\)"_qs));
            for (const QString& form : splitList(english, u',')) {
                if (term.name.isEmpty())
                    term.name = form;
                // An optional "s" or "es" lets plurals match, so "sheet" also finds "sheets".
                term.english << wholeWords(phrasePattern(form) + u"(?:s|es)?"_qs);
            }
            for (qsizetype i = 0; i < glossary.languages.size(); ++i) {
                GlossaryWord word;
                // A cell that cannot be read is reported, but the term is still kept without a
                // word for that language.
                if (!parseWord(row.at(i + 1), &word)) {
                    error(u"\"%1\": no word for %2"_qs.arg(term.name, glossary.languages.at(i)));
                    continue;
                }
                term.languages.insert(glossary.languages.at(i), word);
            }
            if (term.name.isEmpty())
                error(u"a term without English"_qs);
            else
                glossary.terms.append(term);
        } else {
            if (row.size() < 3) {
                error(u"an exception needs a file, a place and a term or word"_qs);
                continue;
            }
            GlossaryException exception;
            exception.fileName = row.at(0);
            exception.file = filePattern(row.at(0));
            const QString place = row.at(1);
            // A place is either a quoted source text (the quotes are stripped) or a positive line
            // number; anything else is reported and the row is dropped.
            if (place.startsWith(u'"') && place.endsWith(u'"') && place.size() > 1) {
                exception.sourceText = place.mid(1, place.size() - 2);
            } else {
                bool ok = false;
                exception.line = place.toInt(&ok);
                if (!ok || exception.line <= 0) {
                    error(u"an exception's place is a quoted source text or a line number"_qs);
                    continue;
                }
            }
            exception.what = row.at(2);
            glossary.exceptions.append(exception);
        }
    }
    // No languages means no Terms header row was ever read.
    if (glossary.languages.isEmpty())
        *errors << u"%1: no table of terms"_qs.arg(name);
    return glossary;
}

QStringList checkTranslations(const Glossary& glossary, const QString& path, const QString& file,
                              const QString& language)
{
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly))
        return {u"%1: cannot be read"_qs.arg(file)};
    QStringList findings;
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        // The last <source> read is paired with each <translation> that follows it, which relies
        // on the source coming first in each message.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            // Only the element's text is taken; nested elements are skipped.
            source = xml.readElementText(QXmlStreamReader::SkipChildElements);
            continue;
        }
        if (xml.name() != u"translation")
            continue;
        // Taken before the text is read, so a finding points at the translation's start tag.
        const qint64 line = xml.lineNumber();
        const QString type = xml.attributes().value(u"type"_qs).toString();
        const QString translation =
            readable(xml.readElementText(QXmlStreamReader::SkipChildElements));
        // Empty, vanished and obsolete translations are skipped; unfinished ones are still
        // checked.
        if (translation.isEmpty() || type == u"vanished" || type == u"obsolete")
            continue;
        const QString quoted =
            u"\"%1\" (\"%2\")"_qs.arg(source.simplified(), translation.simplified());
        const QList<const GlossaryTerm*> terms = termsIn(glossary, source);
        QList<const GlossaryTerm*> checked;
        for (const GlossaryTerm* term : terms) {
            // An excepted term is neither required nor searched for replaced words, since only the
            // terms in checked go to replacedWords.
            if (excepted(glossary, file, source, term->name))
                continue;
            checked << term;
            const GlossaryWord word = term->languages.value(language);
            const QString lower = translation.toLower();
            // Any lowercase substring match of a stem counts, so an inflected form that contains
            // the stem passes.
            const bool used =
                std::any_of(word.stems.cbegin(), word.stems.cend(),
                            [&](const QString& stem) { return lower.contains(stem); });
            if (!used) {
                findings << u"%1:%2: %3 lacks the word for \"%4\": \"%5\""_qs.arg(
                    file, QString::number(line), quoted, term->name, firstPhrase(word));
            }
        }
        for (const auto& [found, term] : replacedWords(glossary, language, translation, checked)) {
            findings << u"%1:%2: %3 says \"%4\"; the word for \"%5\" is \"%6\""_qs.arg(
                file, QString::number(line), quoted, found, term->name,
                firstPhrase(term->languages.value(language)));
        }
    }
    // A parse error adds one finding at the error's line; the findings gathered before it are
    // kept.
    if (xml.hasError())
        findings << u"%1:%2: %3"_qs.arg(file).arg(xml.lineNumber()).arg(xml.errorString());
    return findings;
}

QStringList checkPage(const Glossary& glossary, const QString& path, const QString& file,
                      const QString& language, PageKind kind)
{
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {u"%1: cannot be read"_qs.arg(file)};
    // A page line has no English source, so every term's replaced words are searched.
    QList<const GlossaryTerm*> everyTerm;
    for (const GlossaryTerm& term : glossary.terms)
        everyTerm << &term;
    static const QRegularExpression launcherKey(u"^(Name|GenericName|Comment)\\[([^\\]]+)\\]="_qs);
    static const QRegularExpression appStreamLanguage(u"xml:lang=\"([^\"]+)\""_qs);
    static const QRegularExpression closingTag(u"</[a-z]+>"_qs);
    QStringList findings;
    QString current; // the AppStream element's language, across its lines
    int lineNumber = 0;
    while (!page.atEnd()) {
        const QString line = QString::fromUtf8(page.readLine()).trimmed();
        ++lineNumber;
        QString text;
        switch (kind) {
        case PageKind::ManualPage:
            // roff comment lines, which begin with .\", are skipped.
            if (!line.startsWith(u".\\\""))
                text = manualText(line);
            break;
        case PageKind::Launcher: {
            const QRegularExpressionMatch match = launcherKey.match(line);
            // Only keys localized to the checked language count, and the value after '=' is what
            // gets checked.
            if (match.hasMatch() && match.captured(2) == language)
                text = line.mid(match.capturedLength());
            break;
        }
        case PageKind::AppStream: {
            // xml:lang sets the language for this line and the lines after it, up to a line with a
            // closing tag, so an element that spans lines keeps its language.
            const QRegularExpressionMatch match = appStreamLanguage.match(line);
            if (match.hasMatch())
                current = match.captured(1);
            if (current == language)
                text = line;
            if (closingTag.match(line).hasMatch())
                current.clear();
            break;
        }
        }
        if (text.isEmpty())
            continue;
        // Only no-break spaces are turned into plain spaces here.
        text.replace(QChar(0x00A0), u' ');
        for (const auto& [found, term] : replacedWords(glossary, language, text, everyTerm)) {
            // Page findings can be waived only by line exceptions.
            if (excepted(glossary, file, lineNumber, found))
                continue;
            findings << u"%1:%2: \"%3\"; the word for \"%4\" is \"%5\""_qs.arg(
                file, QString::number(lineNumber), found, term->name,
                firstPhrase(term->languages.value(language)));
        }
    }
    return findings;
}

QStringList staleExceptions(const Glossary& glossary, const QString& top,
                            const QStringList& languages)
{
    // Every English source text of the .ts files that match, by file.
    QHash<QString, QStringList> sources;
    for (const QString& language : languages) {
        // Text exceptions are checked against translations/quizzle_<language>.ts under top; a file
        // that cannot be read is skipped.
        const QString file = u"translations/quizzle_%1.ts"_qs.arg(language);
        QFile ts(top + u'/' + file);
        if (!ts.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&ts);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
                sources[file] << xml.readElementText(QXmlStreamReader::SkipChildElements);
        }
    }
    QStringList stale;
    for (const GlossaryException& e : glossary.exceptions) {
        if (e.line == 0) {
            bool found = false;
            // A text exception is live when a matching file holds a source equal to its text after
            // normalizing, and that source still speaks of its term.
            for (auto it = sources.cbegin(); it != sources.cend() && !found; ++it) {
                if (!e.file.match(it.key()).hasMatch())
                    continue;
                for (const QString& source : it.value()) {
                    if (normalized(source) != normalized(e.sourceText))
                        continue;
                    const QList<const GlossaryTerm*> terms = termsIn(glossary, source);
                    found = std::any_of(terms.cbegin(), terms.cend(),
                                        [&](const GlossaryTerm* t) { return t->name == e.what; });
                }
            }
            if (!found)
                stale << u"\"%1\" (%2): no such text speaks of \"%3\""_qs.arg(e.sourceText,
                                                                              e.fileName, e.what);
            continue;
        }
        // A line exception names one file.
        const QString& file = e.fileName;
        // The file name is used as a path under top as written; if the file or the line is
        // missing, text stays empty and the exception is reported stale.
        QFile page(top + u'/' + file);
        QString text;
        if (page.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (int n = 1; !page.atEnd(); ++n) {
                const QString line = QString::fromUtf8(page.readLine());
                if (n == e.line) {
                    // The line goes through manualText whatever kind of page it comes from.
                    text = manualText(line);
                    break;
                }
            }
        }
        // The word must still appear there as whole words, ignoring case.
        if (!wholeWords(phrasePattern(e.what)).match(text).hasMatch())
            stale << u"%1:%2: no \"%3\" there"_qs.arg(file).arg(e.line).arg(e.what);
    }
    return stale;
}

} // namespace quizzle::test
