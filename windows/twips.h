#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window geometry is kept in twips (1/1440 inch, 15 per pixel at 96 dpi), as the
// designs give it. This is the one place twips become device-independent pixels.
namespace quizzle {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero, so that -1725 maps to -115.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
inline QPoint pxPoint(int xTwips, int yTwips)
{
    return {px(xTwips), px(yTwips)};
}
inline QSize pxSize(int wTwips, int hTwips)
{
    return {px(wTwips), px(hTwips)};
}
inline QRect pxRect(int xTwips, int yTwips, int wTwips, int hTwips)
{
    return {px(xTwips), px(yTwips), px(wTwips), px(hTwips)};
}

// Every frame window (main, setup, report, practice sheets) has this client area.
inline constexpr int kFrameWidthTwips = 8220;
inline constexpr int kFrameHeightTwips = 5055;

} // namespace quizzle
