#include "form/companionplacement.h"

#include <algorithm>

namespace form {

namespace {

int clampInto(int position, int size, int lowest, int available)
{
    return std::max(lowest, std::min(position, lowest + available - size));
}

} // namespace

long long overlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const long long across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const long long down = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return across > 0 && down > 0 ? across * down : 0;
}

ScreenRect placeCompanion(const ScreenRect& mainFrame, int width, int height, const ScreenRect& screen, int gap)
{
    ScreenRect placed{0, clampInto(mainFrame.y, height, screen.y, screen.height), width, height};
    const int rightSide = mainFrame.right() + gap;
    const int leftSide = mainFrame.x - width - gap;
    if (screen.right() - mainFrame.right() >= width) {
        placed.x = rightSide;
    } else if (leftSide >= screen.x) {
        placed.x = leftSide;
    } else {
        // Room on neither side (a small screen, a large scale factor): against the screen edge where the
        // companion covers less of the main window, on the right when both cover as much.
        ScreenRect atLeft = placed;
        atLeft.x = screen.x;
        ScreenRect atRight = placed;
        atRight.x = screen.right() - width;
        placed.x = overlapArea(atRight, mainFrame) <= overlapArea(atLeft, mainFrame) ? atRight.x : atLeft.x;
    }
    // The gap may push a companion that just fits on the right past the screen's edge.
    placed.x = clampInto(placed.x, width, screen.x, screen.width);
    return placed;
}

} // namespace form
