// Widths and heights of texts in Liberation Sans, metric-compatible with Arial (the program's font), so that
// labels are laid out without a window system. The metrics are read from fonts-liberation at build time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace report {

enum class FontWeight { Regular, Bold };

// One face's metrics in font units; advance is indexed by Windows-1252 byte (0 for control characters).
struct FontMetrics {
    int unitsPerEm = 0;
    int ascender = 0;  // above the baseline
    int descender = 0; // below the baseline, positive
    int lineGap = 0;
    std::array<std::uint16_t, 256> advance = {};
};

const FontMetrics& liberationSans(FontWeight weight);

// The advance width of a Windows-1252 text in em: multiply by the font size. Kerning is not applied.
double textWidthEm(std::string_view cp1252, FontWeight weight);

// From one baseline to the next (ascender + descender + line gap) and from a line's top to its baseline,
// in em.
double lineHeightEm(FontWeight weight);
double ascentEm(FontWeight weight);

namespace detail {
extern const FontMetrics kLiberationSansRegular;
extern const FontMetrics kLiberationSansBold;
} // namespace detail

} // namespace report
