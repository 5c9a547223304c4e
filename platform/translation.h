#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace quizzle {

// The languages the program has translations of ("de", "fr", ...), besides English, which
// its texts are written in.
QStringList translatedLanguages();

// The language the user's settings ask for, read as gettext reads them: the first of
// LC_ALL, LC_MESSAGES and LANG that is set names the locale; unless that is "C" or
// "POSIX", the colon-parted list in LANGUAGE comes before it. The first entry with a
// translation gives its name without encoding ("de_AT" for "de_AT.UTF-8"); English, an
// entry "en…" or "C…", ends the search. Empty for English.
QString
chosenLanguage(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The program's translation of a language and Qt's own (the standard buttons of message
// boxes), installed in the application, with the language's locale as the default for
// dates, for as long as it lives. Nothing is installed for English or a language without
// translation; Qt's own is left out where it is not installed.
class Translation
{
public:
    explicit Translation(const QString& language);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    QLocale m_previousDefault;
    bool m_installed = false;
    bool m_qtInstalled = false;
};

} // namespace quizzle
