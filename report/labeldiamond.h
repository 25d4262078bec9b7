// The NFPA 704 diamond of a label, as the database window draws it: its polygons, lines and rating boxes in
// the window's 118 x 113 pixel frame, so that the SVG and the printed label draw the same figure.
#pragma once

#include "report/labelcontent.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace report {

inline constexpr double kDiamondFrameWidth = 118; // the database window's drawing, in its pixels
inline constexpr double kDiamondFrameHeight = 113;
inline constexpr double kDiamondFontSize = 12; // in those pixels: the rating boxes are 15 high
inline constexpr double kDiamondStrikeWidth = 1.2;

struct DiamondPart {
    std::uint32_t rgb;         // 0xRRGGBB
    std::array<int, 8> points; // four corners, x y, in the frame's pixels
};

// The whole diamond first, then flammability, health, instability and special, each outlined in black.
inline constexpr std::array<DiamondPart, 5> kDiamondParts = {{
    {0xFFFFFF, {58, 0, 113, 55, 58, 110, 3, 55}},  // the whole diamond
    {0xFF0000, {58, 3, 84, 29, 58, 55, 32, 29}},   // flammability
    {0x0000FF, {32, 29, 58, 55, 32, 81, 6, 55}},   // health
    {0xFFFF00, {84, 29, 110, 55, 84, 81, 58, 55}}, // instability
    {0xFFFFFF, {58, 55, 84, 81, 58, 107, 32, 81}}, // special
}};

// The two strokes under the diamond, x1 y1 x2 y2.
inline constexpr std::array<std::array<int, 4>, 2> kDiamondLines = {{{0, 112, 57, 112}, {60, 112, 117, 112}}};

struct DiamondText {
    double x, y, width, height; // the box the text is centred in, frame pixels
    std::uint32_t rgb;
    std::string_view text;
};

// The four ratings in their boxes, bold, centred: flammability, health, instability, special.
std::array<DiamondText, 4> diamondTexts(const LabelHazards& hazards);

// Where the line through a struck "W" of the special box runs, in frame pixels; `struck` is false when the
// hazards strike nothing. The W's advance is measured in Liberation Sans Bold at kDiamondFontSize.
struct DiamondStrike {
    bool struck = false;
    double x1 = 0, x2 = 0, y = 0;
};
DiamondStrike diamondStrike(const LabelHazards& hazards);

} // namespace report
