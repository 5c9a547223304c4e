#pragma once

#include "core/settingsstore.h"

#include <QHash>

namespace quizzle::test {

// Settings kept in memory, for tests of the rules that read and write them.
class MemoryStore final : public SettingsStore
{
public:
    QString read(const QString& key, const QString& defaultValue) const override
    {
        return values.value(key, defaultValue);
    }
    bool write(const QString& key, const QString& value) override
    {
        values.insert(key, value);
        return true;
    }

    QHash<QString, QString> values;
};

} // namespace quizzle::test
