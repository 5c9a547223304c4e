#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace quizzle {

// Per-user text values under the application title and the section "Settings".
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString& key, const QString& defaultValue) const = 0;
    // False when the value could not be made to last (read-only file or folder, ...).
    virtual bool write(const QString& key, const QString& value) = 0;
};

// The real store: QSettings in the platform's usual per-user place, or in an INI file
// given by path (tests, and anyone who wants a portable store).
class QSettingsStore final : public SettingsStore
{
public:
    QSettingsStore();
    explicit QSettingsStore(const QString& iniPath);
    ~QSettingsStore() override;

    QString read(const QString& key, const QString& defaultValue) const override;
    bool write(const QString& key, const QString& value) override;
    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

inline constexpr char kAppTitle[] = "Quizzle";
inline constexpr char kSettingsSection[] = "Settings";

} // namespace quizzle
