#pragma once

#include "platform/settings.h"

#include <QStringList>

namespace quizzle::test {

// A settings store whose writes of the given keys fail, as on a read-only disk.
class FailingStore final : public SettingsStore
{
public:
    FailingStore(SettingsStore& inner, QStringList failingKeys)
        : m_inner(inner), m_failing(std::move(failingKeys))
    {
    }
    QString read(const QString& key, const QString& defaultValue) const override
    {
        return m_inner.read(key, defaultValue);
    }
    bool write(const QString& key, const QString& value) override
    {
        return !m_failing.contains(key) && m_inner.write(key, value);
    }

private:
    SettingsStore& m_inner;
    QStringList m_failing;
};

} // namespace quizzle::test
