/*
 * Checks how the main window's form is scaled and placed. layoutScale turns the font's pixel size
 * into a growth factor, scaledLength applies that factor to a length, and keepOnScreen moves a
 * window frame onto a screen. Each table case is run through its function, and the case's name is
 * printed when it fails.
 */
#include "form/layoutscale.h"

#include <gtest/gtest.h>

namespace {

using form::ScreenRect;

// The main window's form, 321 x 444, with 2 x 50 pixels of frame, caption and menu bar around it.
struct ScaleCase {
    const char* name;
    double fontPixels;
    ScreenRect available;
    double factor;
};

// The factor is fontPixels / 12, at least 1 and at most what the room allows. At 1067 x 667, 14 pt
// wants 18.67 / 12 ≈ 1.556. The height allows only (667 − 50) / 444 ≈ 1.390, while the width would
// allow (1067 − 2) / 321 ≈ 3.32.
const ScaleCase kScales[] = {
    {"9 pt: as drawn", 12.0, {0, 0, 1600, 1000}, 1.0},
    {"8 pt: never smaller than drawn", 10.67, {0, 0, 1600, 1000}, 1.0},
    {"10 pt", 13.33, {0, 0, 1600, 1000}, 13.33 / 12},
    {"14 pt", 18.67, {0, 0, 1600, 1000}, 18.67 / 12},
    {"14 pt at scale 1.5: limited by the height", 18.67, {0, 0, 1067, 667}, (667.0 - 50) / 444},
    {"14 pt at scale 2: hardly room to grow", 18.67, {0, 0, 800, 500}, (500.0 - 50) / 444},
    {"a narrow portrait screen limits by the width", 24.0, {0, 0, 500, 2000}, (500.0 - 2) / 321},
    {"a screen smaller than the form", 18.67, {0, 0, 300, 400}, 1.0},
    {"no font size known", 0.0, {0, 0, 1600, 1000}, 1.0},
};

TEST(LayoutScale, GrowsWithTheFontUntilTheScreenIsFull)
{
    for (const ScaleCase& c : kScales) {
        EXPECT_NEAR(form::layoutScale(c.fontPixels, c.available, 321, 444, 2, 50), c.factor, 1e-9) << c.name;
    }
    EXPECT_EQ(form::scaledLength(143, 1.0), 143);
    // Rounded to the nearest pixel rather than cut off.
    EXPECT_EQ(form::scaledLength(143, 1.25), 179); // 178.75
    // 18.67 / 12 ≈ 1.5558, so 53 becomes 82.46 and rounds to 82.
    EXPECT_EQ(form::scaledLength(53, 18.67 / 12), 82);
}

struct PlaceCase {
    const char* name;
    ScreenRect frame;
    ScreenRect screen;
    int x;
    int y;
};

// The right and bottom edges are pulled onto the screen, as 700 + 500 > 1000 gives y = 500, but
// the top and left edges win when the frame is larger than the screen.
const PlaceCase kPlaces[] = {
    {"already on the screen", {100, 100, 325, 500}, {0, 0, 1600, 1000}, 100, 100},
    {"caption above the top", {238, -20, 325, 520}, {0, 0, 800, 500}, 238, 0},
    {"below the bottom: moved up", {100, 700, 325, 500}, {0, 0, 1600, 1000}, 100, 500},
    {"past the right edge", {1400, 10, 325, 500}, {0, 0, 1600, 1000}, 1275, 10},
    {"left of a second screen", {1200, 10, 325, 500}, {1280, 0, 1280, 1024}, 1280, 10},
    {"taller than the screen: caption at its top", {238, -30, 325, 560}, {0, 24, 800, 476}, 238, 24},
    {"wider and taller: at the top left", {-12, -45, 325, 490}, {0, 0, 300, 400}, 0, 0},
};

TEST(LayoutScale, KeepsTheWindowAndItsCaptionOnTheScreen)
{
    for (const PlaceCase& c : kPlaces) {
        const ScreenRect placed = form::keepOnScreen(c.frame, c.screen);
        EXPECT_EQ(placed.x, c.x) << c.name;
        EXPECT_EQ(placed.y, c.y) << c.name;
        EXPECT_EQ(placed.width, c.frame.width) << c.name;
        EXPECT_EQ(placed.height, c.frame.height) << c.name;
    }
}

} // namespace
