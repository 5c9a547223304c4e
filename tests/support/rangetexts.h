#pragma once

#include "core/rangecheck.h"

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

// The eight texts the window shows for an empty settings store: the program's own
// ranges, multiplication 3 to 12 among them.
inline QStringList programDefaults()
{
    return {QStringLiteral("5"), QStringLiteral("25"), QStringLiteral("2"), QStringLiteral("30"),
            QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("32")};
}

// Texts with some boxes changed: {box index, text}.
inline QStringList rangesWith(QStringList texts,
                              std::initializer_list<std::pair<int, const char*>> changes)
{
    for (const auto& [box, text] : changes)
        texts[box] = QString::fromUtf8(text);
    return texts;
}

// The usable texts with some boxes changed.
inline QStringList rangesWith(std::initializer_list<std::pair<int, const char*>> changes)
{
    return rangesWith(usableRanges(), changes);
}

inline RangeTexts toTexts(const QStringList& list)
{
    RangeTexts texts;
    for (int i = 0; i < kRangeBoxCount; ++i)
        texts[i] = list.value(i);
    return texts;
}

} // namespace quizzle::test
