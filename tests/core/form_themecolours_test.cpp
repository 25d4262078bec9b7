#include "form/themecolours.h"

#include <gtest/gtest.h>

namespace {

using form::Background;
using form::FieldPalette;
using form::Rgb;
using form::TextColour;

TEST(ThemeColours, ContrastFollowsTheWcagFormula)
{
    EXPECT_NEAR(form::contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(form::contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(form::contrastRatio({119, 119, 119}, {119, 119, 119}), 1.0, 1e-9);
    // The form's blue reads well on white; its red is just under 4:1, and stays as it has always been.
    EXPECT_NEAR(form::contrastRatio(form::kFieldBlue, form::kWhite), 6.185, 1e-3);
    EXPECT_NEAR(form::contrastRatio(form::kFieldRed, form::kWhite), 3.998, 1e-3);
}

TEST(ThemeColours, LightPalettesKeepTheFormsColoursExactly)
{
    const FieldPalette palettes[] = {
        {},                                               // white fields, black text
        {{250, 250, 245}, {225, 225, 220}, {30, 30, 30}}, // an off-white desktop theme
    };
    for (const FieldPalette& palette : palettes) {
        ASSERT_FALSE(form::isDark(palette));
        const auto blue = form::fieldColours(TextColour::Blue, Background::White, palette);
        EXPECT_EQ(blue.text, form::kFieldBlue);
        EXPECT_EQ(blue.background, form::kWhite);
        const auto red = form::fieldColours(TextColour::Red, Background::White, palette);
        EXPECT_EQ(red.text, form::kFieldRed);
        EXPECT_EQ(red.background, form::kWhite);
        const auto line = form::fieldColours(TextColour::Blue, Background::ButtonFace, palette);
        EXPECT_EQ(line.text, form::kFieldBlue);
        EXPECT_EQ(line.background, palette.button);
        const auto plain = form::fieldColours(TextColour::Default, Background::Default, palette);
        EXPECT_EQ(plain.text, palette.text);
        EXPECT_EQ(plain.background, palette.base);
    }
}

struct DarkCase {
    const char* name;
    FieldPalette palette;
};

const DarkCase kDarkPalettes[] = {
    {"Fusion dark", {{42, 42, 42}, {53, 53, 53}, {255, 255, 255}}},
    {"black", {{0, 0, 0}, {20, 20, 20}, {230, 230, 230}}},
    {"dark blue-grey", {{35, 38, 41}, {49, 54, 59}, {239, 240, 241}}},
    {"dark grey 80", {{80, 80, 80}, {70, 70, 70}, {250, 250, 250}}},
};

TEST(ThemeColours, DarkPalettesGetReadableColoursOfTheSameHueOnTheirBase)
{
    for (const DarkCase& c : kDarkPalettes) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(form::isDark(c.palette));
        for (const Background background : {Background::White, Background::ButtonFace}) {
            const Rgb base = background == Background::White ? c.palette.base : c.palette.button;
            const auto blue = form::fieldColours(TextColour::Blue, background, c.palette);
            const auto red = form::fieldColours(TextColour::Red, background, c.palette);
            // The white field of the light theme takes the palette's base: no glaring white box.
            EXPECT_EQ(blue.background, base);
            EXPECT_EQ(red.background, base);
            const std::pair<form::FieldColours, Rgb> texts[] = {{blue, form::kFieldBlue}, {red, form::kFieldRed}};
            for (const auto& [colours, original] : texts) {
                const double contrast = form::contrastRatio(colours.text, base);
                EXPECT_GE(contrast, form::kReadableContrast);
                if (form::contrastRatio(original, base) >= form::kReadableContrast) {
                    // Readable as it is (pure red on black): left alone.
                    EXPECT_EQ(colours.text, original);
                    continue;
                }
                // The nearest readable colour: just over the threshold, not white.
                EXPECT_LT(contrast, form::kReadableContrast + 0.25);
                // Lightened along the same hue: blue keeps red = green under a full blue channel, red keeps
                // green = blue under a full red channel.
                if (original == form::kFieldBlue) {
                    EXPECT_EQ(colours.text.red, colours.text.green);
                    EXPECT_EQ(colours.text.blue, 255);
                    EXPECT_GT(colours.text.red, original.red);
                } else {
                    EXPECT_EQ(colours.text.green, colours.text.blue);
                    EXPECT_EQ(colours.text.red, 255);
                    EXPECT_GT(colours.text.green, 0);
                }
            }
        }
        const auto plain = form::fieldColours(TextColour::Default, Background::Default, c.palette);
        EXPECT_EQ(plain.text, c.palette.text);
        EXPECT_EQ(plain.background, c.palette.base);
    }
}

TEST(ThemeColours, ReadableOnMovesTheLightnessTheShorterWayOrToTheBetterExtreme)
{
    // Already readable: unchanged.
    EXPECT_EQ(form::readableOn(form::kFieldBlue, form::kWhite), form::kFieldBlue);
    // A pale blue on white goes darker, along its hue.
    const Rgb pale{150, 150, 255};
    const Rgb darker = form::readableOn(pale, form::kWhite);
    EXPECT_GE(form::contrastRatio(darker, form::kWhite), 4.5);
    EXPECT_LT(darker.red, pale.red);
    EXPECT_EQ(darker.red, darker.green);
    // No lightness reaches 15:1 on mid grey: the extreme with the higher contrast, here black.
    EXPECT_EQ(form::readableOn(form::kFieldRed, {160, 160, 160}, 15.0), (Rgb{0, 0, 0}));
    // ... and white on a darker grey.
    EXPECT_EQ(form::readableOn(form::kFieldRed, {90, 90, 90}, 15.0), (Rgb{255, 255, 255}));
}

} // namespace
