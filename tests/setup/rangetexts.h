#pragma once

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace quizzle::test {

// The eight range box texts: Add, Minus, Multi and Div low/high in tab order; every
// range usable.
inline QStringList usableRanges()
{
    return {QStringLiteral("5"), QStringLiteral("25"), QStringLiteral("2"), QStringLiteral("30"),
            QStringLiteral("3"), QStringLiteral("13"), QStringLiteral("2"), QStringLiteral("32")};
}

// The usable texts with some boxes changed: {box index, text}.
inline QStringList rangesWith(std::initializer_list<std::pair<int, const char*>> changes)
{
    QStringList texts = usableRanges();
    for (const auto& [box, text] : changes)
        texts[box] = QString::fromUtf8(text);
    return texts;
}

} // namespace quizzle::test
