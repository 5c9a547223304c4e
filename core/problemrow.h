#pragma once

#include <QList>

namespace quizzle {

// The problem row, in twips from the window's left edge: cells of one picture each,
// no gap between neighbours, the problem without its answer centred in the band.
inline constexpr int kCellWidth = 615;
inline constexpr int kCellHeight = 630;
inline constexpr int kBandWidth = 5415;
inline constexpr int kRowTop = 2160;
// Digit cells of an operand, and the most digits an answer may have.
inline constexpr int kOperandDigits = 3;
inline constexpr int kMaxAnswerDigits = 4;

// Picture numbers of the image list.
inline constexpr int kPictureOperandZero = 10;
inline constexpr int kPictureAnswerZero = 20;
inline constexpr int kPicturePlus = 21; // + operation code for the other signs
inline constexpr int kPictureEquals = 25;
inline constexpr int kPictureCount = 25;

// Picture numbers of an operand's digit cells, index 0 the units digit: 105 gives
// {5, 10, 1}, 60 gives {10, 6}, 7 gives {7}. At most three cells; an operand outside
// 0 to 999 shows the last three digits of its magnitude in all three cells (the
// generator never makes one).
QList<int> operandPictures(int number);

// Picture number of a typed answer digit, given as its value 0 to 9 or its character
// '0' to '9': 1 to 9 give 11 to 19, 0 gives 20; anything else gives 0 (no picture).
int answerPicture(int digit);

// Where each picture of the row goes. Cell lists are indexed like the pictures, index 0
// the units digit.
struct RowLayout
{
    QList<int> leftX;  // left edges of the left number's cells
    int operX = 0;     // operator sign
    QList<int> rightX; // right number's cells
    int equalsX = 0;   // equals sign
    int answerX = 0;   // first answer digit, just right of the equals sign
    int cells = 0;     // cells of the problem without its answer
};

// Lays out left, sign, right and equals centred in the band: the row starts at
// (5415 - 615 x cells) / 2, halves to the even neighbour.
RowLayout layoutRow(int left, int right);

} // namespace quizzle
