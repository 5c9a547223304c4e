#include "platform/qsettingsstore.h"

#include <QFile>
#include <QSettings>

namespace quizzle {

namespace {
QString fullKey(const QString& key)
{
    return QLatin1String(kSettingsSection) + QLatin1Char('/') + key;
}

// QSettings parses a file's sections only when they are asked for, and tells of damage
// only then; asking for every key parses them all.
bool fileIsDamaged(QSettings& settings)
{
    settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

// Keeps a damaged file beside as "<name>.damaged" and starts a fresh one with every value
// that could still be read, so that the store can be written again. False when the file
// cannot be moved.
bool setAsideDamagedFile(std::unique_ptr<QSettings>& settings)
{
    const QString path = settings->fileName();
    const QSettings::Format format = settings->format();
    QList<std::pair<QString, QVariant>> readable;
    for (const QString& key : settings->allKeys())
        readable.append({key, settings->value(key)});
    const QString aside = path + QStringLiteral(".damaged");
    settings.reset();
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    settings = std::make_unique<QSettings>(path, format);
    if (!moved)
        return false;
    for (const auto& [key, value] : readable)
        settings->setValue(key, value);
    return true;
}
} // namespace

QSettingsStore::QSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QLatin1String(kAppTitle), QLatin1String(kAppTitle)))
{
}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::read(const QString& key, const QString& defaultValue) const
{
    const QVariant value = m_settings->value(fullKey(key));
    if (!value.isValid() || !value.canConvert<QString>())
        return defaultValue;
    return value.toString();
}

bool QSettingsStore::write(const QString& key, const QString& value)
{
    if (fileIsDamaged(*m_settings) && !setAsideDamagedFile(m_settings))
        return false;
    if (!m_settings->isWritable())
        return false;
    const QString k = fullKey(key);
    const QVariant previous = m_settings->value(k);
    m_settings->setValue(k, value);
    m_settings->sync();
    bool stored = m_settings->status() == QSettings::NoError;
    if (stored) {
        // sync() reports no error for a file it silently failed to replace; read it back.
        QSettings check(m_settings->fileName(), m_settings->format());
        stored = check.value(k).toString() == value;
    }
    if (!stored) {
        // A value that did not last must not be read back for the rest of the run.
        if (previous.isValid())
            m_settings->setValue(k, previous);
        else
            m_settings->remove(k);
    }
    return stored;
}

QString QSettingsStore::fileName() const
{
    return m_settings->fileName();
}

} // namespace quizzle
