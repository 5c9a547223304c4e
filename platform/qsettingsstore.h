#pragma once

#include "core/settingsstore.h"

#include <memory>

class QSettings;

namespace quizzle {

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

} // namespace quizzle
