// The form's coloured texts under any palette: the blue and red the form has always used on white, and
// under a dark palette the nearest colours of the same hue that stay readable on the palette's own field
// background (a WCAG contrast of at least 4.5:1). Plain RGB values, so that the rule is tested without Qt.
#pragma once

#include "form/formcontroller.h"

namespace form {

struct Rgb {
    int red = 0; // 0 to 255 each
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kFieldBlue{64, 64, 255};
inline constexpr Rgb kFieldRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white), as WCAG defines it.
double relativeLuminance(Rgb colour);
// The WCAG contrast ratio of two colours, 1 to 21, whichever is lighter.
double contrastRatio(Rgb a, Rgb b);
// The colour of `colour`'s hue and saturation whose lightness is nearest to its own and that reaches
// `ratio` against `background`; `colour` itself when it already does. When neither lighter nor darker
// reaches it, the one of the two extremes with the higher contrast.
Rgb readableOn(Rgb colour, Rgb background, double ratio = kReadableContrast);

// The colours of the palette a field is painted with: its field background (base), its button face and
// its plain text.
struct FieldPalette {
    Rgb base = kWhite;
    Rgb button{240, 240, 240};
    Rgb text{0, 0, 0};
};
// A palette is dark when its text is lighter than its field background.
bool isDark(const FieldPalette& palette);

struct FieldColours {
    Rgb text;
    Rgb background;
};
// What an edit shows for the form's colour and background. Under a light palette: blue RGB(64, 64, 255) and
// red RGB(255, 0, 0) on white, exactly; under a dark one, the palette's base (or button face) with the
// blue and red made readable on it. Default colours are the palette's text and base.
FieldColours fieldColours(TextColour colour, Background background, const FieldPalette& palette);

} // namespace form
