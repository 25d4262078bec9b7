/*
 * Gives each NFPA rating its fixed, centred box in the diamond's frame, and finds where a line
 * strikes a struck W of the special field. Both read only the LabelHazards passed in.
 */
#include "report/labeldiamond.h"

#include "report/textmetrics.h"

namespace report {

namespace {

// A named constant because diamondStrike measures in the same box that diamondTexts centres the
// special text in.
constexpr DiamondText kSpecialBox{41, 74, 35, 15, 0x000000, {}};

} // namespace

std::array<DiamondText, 4> diamondTexts(const LabelHazards& hazards)
{
    DiamondText special = kSpecialBox;
    special.text = hazards.special;
    return {{
        {52, 23, 12, 15, 0x000000, hazards.flammability},
        {26, 49, 12, 15, 0xFFFFFF, hazards.health},
        {78, 49, 12, 15, 0x000000, hazards.instability},
        special,
    }};
}

DiamondStrike diamondStrike(const LabelHazards& hazards)
{
    DiamondStrike strike;
    const std::size_t w = hazards.special.rfind('W');
    if (!hazards.waterStruck || w == std::string::npos)
        return strike;
    // The window lays dashes over the W; a line through the W's advance strikes it the same way.
    const std::string_view special = hazards.special;
    const double textWidth = textWidthEm(special, FontWeight::Bold) * kDiamondFontSize;
    strike.struck = true;
    // The centred text starts at the box centre minus half its width; adding the advance of
    // everything before the last W gives that W's left edge.
    strike.x1 = kSpecialBox.x + kSpecialBox.width / 2 - textWidth / 2 +
                textWidthEm(special.substr(0, w), FontWeight::Bold) * kDiamondFontSize;
    strike.x2 = strike.x1 + textWidthEm("W", FontWeight::Bold) * kDiamondFontSize;
    strike.y = kSpecialBox.y + kSpecialBox.height / 2;
    return strike;
}

} // namespace report
