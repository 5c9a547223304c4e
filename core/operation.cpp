/*
 * Maps each operation to one row of display texts and signs in a fixed table, indexed by the
 * operation's button position. Texts a person reads are handed out translated, and the signs are
 * handed out unchanged from UTF-8. Every accessor goes through traits, so each row's fields must
 * follow the order of OperationTraits.
 */
#include "core/operation.h"

#include <QCoreApplication>

namespace quizzle {

namespace {

// Texts a person reads are translated in the context "Operation".
constexpr OperationTraits kTraits[kOperationCount] = {
    {QT_TRANSLATE_NOOP("Operation", "Addition"), " + ", "+", QT_TRANSLATE_NOOP("Operation", "plus"),
     QT_TRANSLATE_NOOP("Operation", " Addition "), "banner_add",
     QT_TRANSLATE_NOOP("Operation", "Add"), 21},
    {QT_TRANSLATE_NOOP("Operation", "Subtraction"), " - ", "-",
     QT_TRANSLATE_NOOP("Operation", "minus"), QT_TRANSLATE_NOOP("Operation", " Subtraction "),
     "banner_subtract", QT_TRANSLATE_NOOP("Operation", "Subtract"), 22},
    // The practice-sheet window has always spelt it so; the printed footer does not.
    {QT_TRANSLATE_NOOP("Operation", "Multiplication"), " x ", "x",
     QT_TRANSLATE_NOOP("Operation", "times"), QT_TRANSLATE_NOOP("Operation", " Multipication "),
     "banner_multiply", QT_TRANSLATE_NOOP("Operation", "Multiply"), 23},
    {QT_TRANSLATE_NOOP("Operation", "Division"), " \u00F7 ", "\u00F7",
     QT_TRANSLATE_NOOP("Operation", "divided by"), QT_TRANSLATE_NOOP("Operation", " Division "),
     "banner_divide", QT_TRANSLATE_NOOP("Operation", "Divide"), 24},
};

// Looks the text up in the same context the table marks its entries with; a text with no
// translation comes back unchanged.
QString translated(const char* text)
{
    return QCoreApplication::translate("Operation", text);
}

} // namespace

const OperationTraits& traits(Operation op)
{
    // indexOf is the enum's value, 0 to 3, so the table rows must stay in enum order; Division,
    // value 3, reads the fourth row.
    return kTraits[indexOf(op)];
}

QString operationName(Operation op)
{
    return translated(traits(op).name);
}

QString spokenSign(Operation op)
{
    return translated(traits(op).spokenSign);
}

QString sheetToolTip(Operation op)
{
    return translated(traits(op).sheetToolTip);
}

QString bannerWord(Operation op)
{
    return translated(traits(op).bannerWord);
}

QString logSign(Operation op)
{
    // The signs are stored as byte strings, and fromUtf8 reads them as UTF-8, which the division
    // sign's non-ASCII character needs.
    return QString::fromUtf8(traits(op).logSign);
}

QString sheetSign(Operation op)
{
    return QString::fromUtf8(traits(op).sheetSign);
}

} // namespace quizzle
