/*
 * Checks form::placeCompanion, which chooses where a companion window of a given size goes beside
 * the main window's frame on a screen rectangle, and form::overlapArea, the area two rectangles
 * share. Each PlacementCase gives the screen, the main frame, the companion's size and the top
 * left corner expected. Whenever the companion fits the screen, the placement must also lie wholly
 * on it.
 */
#include "form/companionplacement.h"

#include <gtest/gtest.h>

namespace {

using form::ScreenRect;

// Rectangles are given as x, y, width and height.
struct PlacementCase {
    const char* name;
    ScreenRect screen;
    ScreenRect mainFrame;
    int width;
    int height;
    int x; // where the companion's left edge goes
    int y;
};

// The gap is 10 pixels throughout; a companion has the main window's outer size unless said otherwise.
const PlacementCase kCases[] = {
    {"room on the right", {0, 0, 1280, 1024}, {100, 50, 325, 500}, 325, 500, 435, 50},
    {"right edge at 1000 of 1280 goes left", {0, 0, 1280, 1024}, {675, 50, 325, 500}, 325, 500, 340, 50},
    {"exactly 325 left on the right, the gap taken back at the edge",
     {0, 0, 1280, 1024},
     {630, 50, 325, 500},
     325,
     500,
     955,
     50},
    {"324 left on the right goes left", {0, 0, 1280, 1024}, {631, 50, 325, 500}, 325, 500, 296, 50},
    {"a frame wider than 325 is not overlapped", {0, 0, 1600, 1000}, {600, 100, 331, 510}, 331, 510, 941, 100},
    {"second screen to the right of the first", {1280, 0, 1280, 1024}, {1400, 0, 325, 500}, 325, 500, 1735, 0},
    // Scale factor 2 on 1600 x 1000: 800 x 500 logical pixels, the main window centred.
    {"neither side: left covers less", {0, 0, 800, 500}, {238, 5, 325, 490}, 325, 490, 0, 5},
    {"neither side: right covers less", {0, 0, 800, 500}, {200, 5, 325, 490}, 325, 490, 475, 5},
    {"neither side: as much either way goes right", {0, 0, 800, 500}, {237, 5, 326, 490}, 326, 490, 474, 5},
    {"too low: moved up onto the screen", {0, 0, 1280, 1024}, {100, 600, 325, 495}, 325, 495, 435, 529},
    {"main window above the screen's top", {0, 30, 1280, 994}, {100, 10, 325, 495}, 325, 495, 435, 30},
    {"larger than the screen: at its top left", {0, 0, 300, 400}, {-12, -45, 325, 490}, 325, 490, 0, 0},
};

// Example: with the frame at 238 to 563 on an 800-wide screen, fitting neither side, a companion
// at x 0 overlaps the frame over 87 pixels and one at x 475 over 88, so the left placement is
// chosen. A frame 600 high starting at y 600 would end at 1095, so it is moved up to 1024 - 495 =
// 529.
TEST(CompanionPlacement, BesideTheMainWindowAndOnTheScreen)
{
    for (const PlacementCase& c : kCases) {
        const ScreenRect placed = form::placeCompanion(c.mainFrame, c.width, c.height, c.screen, 10);
        EXPECT_EQ(placed, (ScreenRect{c.x, c.y, c.width, c.height}))
            << c.name << ": got " << placed.x << ", " << placed.y;
        // Containment is checked only for a companion that fits; a larger one is expected at the
        // screen's top left and necessarily hangs over.
        if (c.width <= c.screen.width && c.height <= c.screen.height) {
            EXPECT_GE(placed.x, c.screen.x) << c.name;
            EXPECT_LE(placed.right(), c.screen.right()) << c.name;
            EXPECT_GE(placed.y, c.screen.y) << c.name;
            EXPECT_LE(placed.bottom(), c.screen.bottom()) << c.name;
        }
    }
}

TEST(CompanionPlacement, OverlapArea)
{
    EXPECT_EQ(form::overlapArea({0, 0, 10, 10}, {5, 5, 10, 10}), 25);
    // Rectangles that only touch along an edge share no area.
    EXPECT_EQ(form::overlapArea({0, 0, 10, 10}, {10, 0, 10, 10}), 0); // edges touch
    EXPECT_EQ(form::overlapArea({0, 0, 10, 10}, {20, 20, 5, 5}), 0);
    // 100000 squared is 10^10, more than a 32-bit int holds, so the area must come back as a
    // 64-bit value.
    EXPECT_EQ(form::overlapArea({0, 0, 100000, 100000}, {0, 0, 100000, 100000}), 10000000000LL);
}

} // namespace
