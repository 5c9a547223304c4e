#pragma once

namespace quizzle {

// The windows ask for the fonts of the original design ("MS Sans Serif", "Courier New");
// this maps them onto metric-compatible fonts a Linux desktop has. Call once, after the
// application object exists and before the first window is built.
void installFontSubstitutes();

} // namespace quizzle
