#pragma once

#include "core/settingsstore.h"

#include <QStringList>

#include <functional>

namespace quizzle::test {

// A settings store in front of another whose writes can fail, as on a read-only disk.
class FailingStore final : public SettingsStore
{
public:
    // refuses(key, nth): whether the nth write (from 1) through this store, of key, fails.
    using Rule = std::function<bool(const QString& key, int nth)>;

    FailingStore(SettingsStore& inner, Rule refuses) : m_inner(inner), m_refuses(std::move(refuses))
    {
    }
    // Writes of the given keys fail.
    FailingStore(SettingsStore& inner, QStringList failingKeys)
        : FailingStore(inner, [keys = std::move(failingKeys)](const QString& key, int) {
              return keys.contains(key);
          })
    {
    }
    QString read(const QString& key, const QString& defaultValue) const override
    {
        return m_inner.read(key, defaultValue);
    }
    bool write(const QString& key, const QString& value) override
    {
        return !m_refuses(key, ++m_writes) && m_inner.write(key, value);
    }

private:
    SettingsStore& m_inner;
    Rule m_refuses;
    int m_writes = 0;
};

} // namespace quizzle::test
