/*
 * Computes one scale factor for a fixed-size design, converts design lengths with it, and moves a
 * window frame back onto a screen.
 */
#include "form/layoutscale.h"

#include <algorithm>
#include <cmath>

namespace form {

double layoutScale(double systemFontPixels, const ScreenRect& available, int designWidth, int designHeight,
                   int chromeWidth, int chromeHeight)
{
    // A non-positive system font size counts as the design size, giving a factor of 1.
    double factor = systemFontPixels > 0 ? systemFontPixels / kDesignFontPixels : 1.0;
    if (designWidth > 0 && designHeight > 0) {
        const double across = double(available.width - chromeWidth) / designWidth;
        const double down = double(available.height - chromeHeight) / designHeight;
        // The font ratio is capped by the room left after the window chrome. A ratio of 1.5 with
        // room for 1.2 across and 1.4 down gives 1.2.
        factor = std::min({factor, across, down});
    }
    // The result never goes below 1, even on a screen smaller than the design.
    return std::max(1.0, factor);
}

int scaledLength(int pixels, double factor)
{
    // Rounds to the nearest pixel, so 15 × 1.25 = 18.75 gives 19.
    return static_cast<int>(std::lround(pixels * factor));
}

ScreenRect keepOnScreen(const ScreenRect& frame, const ScreenRect& screen)
{
    ScreenRect placed = frame;
    // The max is applied last, so a frame larger than the screen is aligned to its top-left edge.
    placed.x = std::max(screen.x, std::min(frame.x, screen.right() - frame.width));
    placed.y = std::max(screen.y, std::min(frame.y, screen.bottom() - frame.height));
    return placed;
}

} // namespace form
