#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quizzle {

// The four operations, in the order of the operation buttons and of the stored ranges.
enum class Operation { Addition, Subtraction, Multiplication, Division };

inline constexpr int kOperationCount = 4;
inline constexpr std::array<Operation, kOperationCount> kOperations{
    Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division};

// The position of op among the operation buttons, 0 to 3.
constexpr int indexOf(Operation op)
{
    return static_cast<int>(op);
}

// The operation of button index; nothing outside 0 to 3.
constexpr std::optional<Operation> operationAt(int index)
{
    if (index < 0 || index >= kOperationCount)
        return std::nullopt;
    return kOperations[index];
}

// What each part of the program shows or says for an operation. The texts are the
// untranslated sources; the functions below translate those a person reads.
struct OperationTraits
{
    const char* name;         // "Addition": the main window, the setup window, the sheet footer
    const char* logSign;      // " + ": between the numbers of log lines and solved problems
    const char* sheetSign;    // "+": printed on the practice sheets
    const char* spokenSign;   // "plus": what a screen reader says for the sign's picture
    const char* sheetToolTip; // " Addition ": the practice-sheet window's picture and choice text
    const char* banner;       // inks of the banner shown while a session of the operation runs
    const char* bannerWord;   // "Add": the word on the banner
    int signPicture;          // the sign's picture in the image list
};

const OperationTraits& traits(Operation op);

QString operationName(Operation op);
QString spokenSign(Operation op);
QString sheetToolTip(Operation op);
QString bannerWord(Operation op);
// The signs are the same in every language.
QString logSign(Operation op);
QString sheetSign(Operation op);

} // namespace quizzle
