#include "platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

namespace quizzle {

namespace {

// Where the build puts the compiled translations among the program's resources.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("quizzle_");
const QString kSuffix = QStringLiteral(".qm");

// "de_AT.UTF-8@euro" -> "de_AT"
QString withoutEncoding(const QString& name)
{
    qsizetype end = 0;
    while (end < name.size() && name[end] != u'.' && name[end] != u'@')
        ++end;
    return name.first(end).trimmed();
}

bool isEnglishOrC(const QString& name)
{
    const QString language = name.section(u'_', 0, 0);
    return language == QLatin1String("en") || language == QLatin1String("C") ||
           language == QLatin1String("POSIX");
}

// Asked for each language in turn rather than by listing the folder with a name filter,
// whose pattern would bring in the regular-expression engine at every start.
bool hasTranslation(const QString& language)
{
    return QFile::exists(kFolder + u'/' + kPrefix + language + kSuffix);
}

} // namespace

QStringList translatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(kPrefix) && file.endsWith(kSuffix))
            languages.append(
                file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()));
    }
    return languages;
}

QString chosenLanguage(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty())
            break;
    }
    QStringList wanted;
    // As gettext: the plain C locale means untranslated whatever LANGUAGE says; C.UTF-8
    // does not.
    if (locale != QLatin1String("C") && locale != QLatin1String("POSIX"))
        wanted = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    wanted.append(locale);

    for (const QString& entry : std::as_const(wanted)) {
        const QString name = withoutEncoding(entry);
        if (name.isEmpty())
            continue;
        if (isEnglishOrC(name))
            return {};
        if (hasTranslation(name) || hasTranslation(name.section(u'_', 0, 0)))
            return name;
    }
    return {};
}

Translation::Translation(const QString& language) : m_previousDefault(QLocale())
{
    if (language.isEmpty())
        return;
    const QLocale locale(language);
    // Tries "quizzle_de_AT.qm", then "quizzle_de.qm".
    if (!m_own.load(kPrefix + language, kFolder, QStringLiteral("_"), kSuffix))
        return;
    QCoreApplication::installTranslator(&m_own);
    m_installed = true;
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
    QLocale::setDefault(locale);
}

Translation::~Translation()
{
    if (!m_installed)
        return;
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
    QLocale::setDefault(m_previousDefault);
}

} // namespace quizzle
