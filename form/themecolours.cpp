/*
 * Computes WCAG luminance and contrast, and makes a colour readable on a background by moving only
 * its HSL lightness. readableOn tries both extremes, lightness 0 and 1. For each one that reaches
 * the ratio, searchLightness bisects between the colour's own lightness and that extreme, and the
 * result nearer the original is kept. fieldColours picks the background from the palette and the
 * Background choice, and calls readableOn only under a dark palette.
 */
#include "form/themecolours.h"

#include <algorithm>
#include <cmath>

namespace form {

namespace {

double linear(int channel)
{
    // The sRGB transfer curve, with out-of-range channels clamped first: a channel of 255 gives
    // 1.0 and 0 gives 0.
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
    double hue = 0;        // 0 to 6, in sixths of the circle
    double saturation = 0; // 0 to 1
    double lightness = 0;  // 0 to 1
};

Hsl toHsl(Rgb colour)
{
    const double r = colour.red / 255.0;
    const double g = colour.green / 255.0;
    const double b = colour.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    const double chroma = high - low;
    // A grey has no hue. Returning here leaves hue and saturation 0 and avoids dividing by a zero
    // chroma.
    if (chroma <= 0)
        return hsl;
    hsl.saturation = chroma / (1 - std::abs(2 * hsl.lightness - 1));
    if (high == r)
        hsl.hue = std::fmod((g - b) / chroma + 6, 6);
    else if (high == g)
        hsl.hue = (b - r) / chroma + 2;
    else
        hsl.hue = (r - g) / chroma + 4;
    return hsl;
}

Rgb toRgb(const Hsl& hsl)
{
    // Worked example, kFieldBlue (64, 64, 255), which reads as hue 4, saturation 1, lightness
    // 0.6255: chroma is 0.749, second is 0, sector 4 sets b to 0.749, and m is 0.251, which gives
    // back (64, 64, 255).
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double second = chroma * (1 - std::abs(std::fmod(hsl.hue, 2) - 1));
    double r = 0;
    double g = 0;
    double b = 0;
    switch (static_cast<int>(hsl.hue) % 6) {
    case 0:
        r = chroma, g = second;
        break;
    case 1:
        r = second, g = chroma;
        break;
    case 2:
        g = chroma, b = second;
        break;
    case 3:
        g = second, b = chroma;
        break;
    case 4:
        r = second, b = chroma;
        break;
    default:
        r = chroma, b = second;
        break;
    }
    const double m = hsl.lightness - chroma / 2;
    const auto channel = [m](double value) {
        // Clamping before rounding keeps every channel within 0 to 255.
        return static_cast<int>(std::lround(std::clamp(value + m, 0.0, 1.0) * 255));
    };
    return {channel(r), channel(g), channel(b)};
}

// The lightness nearest to the colour's own, between it and `to`, at which it reaches the ratio; `to` when
// only that does.
double searchLightness(Hsl hsl, double to, Rgb background, double ratio)
{
    // The bisection keeps this rule: `reached` always meets the ratio, because the caller checked
    // `to`. `missed` starts at the colour's own lightness, which fails, since readableOn has
    // already returned when it does not.
    double reached = to;
    double missed = hsl.lightness;
    // Along one direction the contrast only grows once it has started growing; halving the interval 40 times
    // leaves far less than one step of a channel.
    for (int step = 0; step < 40; ++step) {
        const double middle = (reached + missed) / 2;
        hsl.lightness = middle;
        if (contrastRatio(toRgb(hsl), background) >= ratio)
            reached = middle;
        else
            missed = middle;
    }
    return reached;
}

} // namespace

double relativeLuminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Example: white on black gives (1 + 0.05) / (0 + 0.05) = 21, and any colour on itself gives
    // 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(Rgb colour, Rgb background, double ratio)
{
    if (contrastRatio(colour, background) >= ratio)
        return colour;
    const Hsl hsl = toHsl(colour);
    Hsl best = hsl;
    // This field is used only while neither extreme has reached the ratio.
    double bestContrast = 0;
    bool found = false;
    for (const double to : {0.0, 1.0}) {
        Hsl candidate = hsl;
        candidate.lightness = to;
        const double contrast = contrastRatio(toRgb(candidate), background);
        if (contrast >= ratio) {
            candidate.lightness = searchLightness(hsl, to, background, ratio);
            // Of the two directions, the one that moves the lightness least.
            if (!found || std::abs(candidate.lightness - hsl.lightness) < std::abs(best.lightness - hsl.lightness))
                best = candidate;
            found = true;
        } else if (!found && contrast > bestContrast) {
            best = candidate;
            bestContrast = contrast;
        }
    }
    return toRgb(best);
}

bool isDark(const FieldPalette& palette)
{
    return relativeLuminance(palette.text) > relativeLuminance(palette.base);
}

FieldColours fieldColours(TextColour colour, Background background, const FieldPalette& palette)
{
    const bool dark = isDark(palette);
    Rgb base = palette.base;
    // ButtonFace takes the palette's button colour under any palette. White forces pure white only
    // under a light palette; a dark one keeps its base.
    if (background == Background::ButtonFace)
        base = palette.button;
    else if (background == Background::White && !dark)
        base = kWhite;
    switch (colour) {
    case TextColour::Blue:
        // Under a light palette the form's blue is returned exactly, unchanged.
        return {dark ? readableOn(kFieldBlue, base) : kFieldBlue, base};
    case TextColour::Red:
        return {dark ? readableOn(kFieldRed, base) : kFieldRed, base};
    case TextColour::Default:
        break;
    }
    return {palette.text, base};
}

} // namespace form
