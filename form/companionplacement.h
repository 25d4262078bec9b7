// Where a companion window (the report, the database) goes beside the main window. Plain rectangles in
// screen pixels, so that the rule is the same for both windows and is tested without a window system.
#pragma once

namespace form {

// A rectangle of the screen: left, top, width and height in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; } // one past the last column
    int bottom() const { return y + height; }
    bool operator==(const ScreenRect&) const = default;
};

// The outer rectangle of a companion of `width` x `height` beside `mainFrame` (the main window's outer
// rectangle) on `screen` (the screen's usable area), `gap` pixels apart:
// - at the main window's top; to its right when at least `width` pixels remain between the main window's
//   right edge and the screen's;
// - otherwise to its left when it fits there;
// - otherwise where it covers the least of the main window.
// The result lies wholly on the screen (at its top left when the companion is larger than the screen).
ScreenRect placeCompanion(const ScreenRect& mainFrame, int width, int height, const ScreenRect& screen, int gap);

// How many pixels of `a` and `b` overlap (0 when they do not meet).
long long overlapArea(const ScreenRect& a, const ScreenRect& b);

} // namespace form
