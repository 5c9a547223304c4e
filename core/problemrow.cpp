#include "core/problemrow.h"

#include "core/random.h"

#include <cstdlib>

namespace quizzle {

namespace {

constexpr int kCellsPerNumber = 3;
constexpr int kNumberLimit = 1000; // first number that needs a fourth cell

int operandDigitPicture(int digit)
{
    return digit == 0 ? kPictureOperandZero : int(digit);
}

} // namespace

QList<int> operandPictures(int number)
{
    QList<int> pictures;
    if (number < 0 || number >= kNumberLimit) {
        // No room for a sign or a fourth digit: the last three digits, all three shown.
        int rest = static_cast<int>(std::llabs(qint64(number)) % kNumberLimit);
        for (int i = 0; i < kCellsPerNumber; ++i, rest /= 10)
            pictures.append(operandDigitPicture(rest % 10));
        return pictures;
    }
    int rest = number;
    do {
        pictures.append(operandDigitPicture(rest % 10));
        rest /= 10;
    } while (rest > 0);
    return pictures;
}

int answerPicture(int digit)
{
    // Either the digit's value or its character code; both ranges are disjoint.
    const int value = (digit >= '0' && digit <= '9') ? digit - '0' : digit;
    if (value < 0 || value > 9)
        return 0;
    return value == 0 ? kPictureAnswerZero : int(kPictureAnswerZero - 10 + value);
}

RowLayout layoutRow(int left, int right)
{
    const auto leftCells = static_cast<int>(operandPictures(left).size());
    const auto rightCells = static_cast<int>(operandPictures(right).size());
    RowLayout row;
    row.cells = leftCells + rightCells + 2;
    int x = roundHalfEven((kBandWidth - kCellWidth * row.cells) / 2.0);

    row.leftX.resize(leftCells);
    for (int i = leftCells - 1; i >= 0; --i, x += kCellWidth)
        row.leftX[i] = x;
    row.operX = x;
    x += kCellWidth;
    row.rightX.resize(rightCells);
    for (int i = rightCells - 1; i >= 0; --i, x += kCellWidth)
        row.rightX[i] = x;
    row.equalsX = x;
    x += kCellWidth;
    row.answerX = x;
    return row;
}

} // namespace quizzle
