// How far the fixed layout of the windows grows with the system font, as dialog units grow with the dialog
// font, and where a window goes so that it stays on the screen. Plain numbers and rectangles, so that the
// rules are tested without a window system.
#pragma once

#include "form/companionplacement.h"

namespace form {

// The system font's pixel height the fixed layout was drawn for: 9 points at 96 dots per inch.
inline constexpr double kDesignFontPixels = 12.0;

// The factor the layout's positions, sizes and fonts are multiplied by: the system font's pixel height over
// kDesignFontPixels, never below 1 (the layout as drawn), and no larger than lets a window of
// `designWidth` x `designHeight` pixels plus `chromeWidth` x `chromeHeight` pixels that do not scale (frame,
// caption) fit into `available`. A screen too small even for the layout as drawn gives 1.
double layoutScale(double systemFontPixels, const ScreenRect& available, int designWidth, int designHeight,
                   int chromeWidth, int chromeHeight);

// A length of the layout at a scale factor, rounded to whole pixels.
int scaledLength(int pixels, double factor);

// `frame` moved as little as possible so that it lies on `screen`; a frame larger than the screen goes to
// its top left, so that the caption (and with it the way to move the window) stays reachable.
ScreenRect keepOnScreen(const ScreenRect& frame, const ScreenRect& screen);

} // namespace form
