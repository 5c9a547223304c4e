/*
 * Keeps per-user text values in QSettings, either in the platform's native per-user place under
 * the application title or in an INI file given by path, always under the section prefix that
 * fullKey adds. Reads fall back to the caller's default when the key is absent or not text. Writes
 * sync at once and are confirmed only by reading the file back.
 */
#include "platform/settings.h"

#include <QSettings>

namespace quizzle {

namespace {
QString fullKey(const QString& key)
{
    return QLatin1String(kSettingsSection) + QLatin1Char('/') + key;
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
    if (!m_settings->isWritable())
        return false;
    m_settings->setValue(fullKey(key), value);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        return false;
    // sync() reports no error for a file it silently failed to replace; read it back.
    QSettings check(m_settings->fileName(), m_settings->format());
    return check.value(fullKey(key)).toString() == value;
}

QString QSettingsStore::fileName() const { return m_settings->fileName(); }

} // namespace quizzle
