// Locale-proof reading of numbers typed by the user or written back by the expression engine.
#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// Reads the plain decimal number at the start of the text, as C's strtod would in the "C" locale but
// without its extensions: optional leading white space, an optional sign, digits with at most one
// decimal point (at least one digit), and an optional exponent ("e" or "E", optional sign, digits).
// Whatever follows is ignored. Text that does not start with such a number reads as 0; so do "inf",
// "nan" and hexadecimal forms such as "0x1A" (which reads as the 0 before the "x"). A magnitude too
// large for a double reads as +-HUGE_VAL (infinity), one too small as 0. When `consumed` is given it
// receives the number of characters that formed the number (0 when there was none).
double parseDecimal(std::string_view text, std::size_t* consumed = nullptr);

// A number typed into a field: the first ',' counts as a decimal point ("12,5" is 12.5, "1,2,3" is
// 1.2), then parseDecimal. A value that would be infinite reads as 0, like any text that is not a number.
double readNumber(std::string_view text);

} // namespace text
