/*
 * Picks the regular or bold Liberation Sans metric table and turns font-unit sums into em, so
 * callers multiply by a font size.
 */
#include "report/textmetrics.h"

namespace report {

const FontMetrics& liberationSans(FontWeight weight)
{
    return weight == FontWeight::Bold ? detail::kLiberationSansBold : detail::kLiberationSansRegular;
}

double textWidthEm(std::string_view cp1252, FontWeight weight)
{
    const FontMetrics& font = liberationSans(weight);
    long units = 0;
    // The cast keeps bytes above 127 from indexing with a negative value; units add up in font
    // units before one division.
    for (char ch : cp1252)
        units += font.advance[static_cast<unsigned char>(ch)];
    return double(units) / font.unitsPerEm;
}

double lineHeightEm(FontWeight weight)
{
    const FontMetrics& font = liberationSans(weight);
    return double(font.ascender + font.descender + font.lineGap) / font.unitsPerEm;
}

double ascentEm(FontWeight weight)
{
    const FontMetrics& font = liberationSans(weight);
    return double(font.ascender) / font.unitsPerEm;
}

} // namespace report
