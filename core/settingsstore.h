#pragma once

#include <QString>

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

inline constexpr char kAppTitle[] = "Quizzle";
inline constexpr char kSettingsSection[] = "Settings";

} // namespace quizzle
