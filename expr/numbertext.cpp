#include "expr/numbertext.h"

#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace expr::detail {

namespace {

bool printNonFinite(double value, NumberText& out)
{
    if (std::isfinite(value))
        return false;
    const std::string_view text = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    std::memcpy(out.chars, text.data(), text.size());
    out.size = text.size();
    return true;
}

// "1.5e-05" as "1.5e-005": the exponent gets at least three digits.
void widenExponent(NumberText& out)
{
    const char* e = static_cast<const char*>(std::memchr(out.chars, 'e', out.size));
    if (!e)
        return;
    const std::size_t start = static_cast<std::size_t>(e - out.chars) + 2; // after "e" and its sign
    const std::size_t digits = out.size - start;
    if (digits >= 3)
        return;
    const std::size_t zeros = 3 - digits;
    std::memmove(out.chars + start + zeros, out.chars + start, digits);
    std::memset(out.chars + start, '0', zeros);
    out.size += zeros;
}

void print(double value, std::chars_format format, int precision, NumberText& out)
{
    if (printNonFinite(value, out))
        return;
    if (precision < 0)
        precision = 6;
    const auto result = std::to_chars(out.chars, out.chars + NumberText::kCapacity, value, format, precision);
    out.size = static_cast<std::size_t>(result.ptr - out.chars);
    if (format != std::chars_format::fixed)
        widenExponent(out);
}

} // namespace

void printGeneral(double value, int precision, NumberText& out)
{
    print(value, std::chars_format::general, precision == 0 ? 1 : precision, out);
}

void printScientific(double value, int precision, NumberText& out)
{
    print(value, std::chars_format::scientific, precision, out);
}

void printFixed(double value, int precision, NumberText& out)
{
    print(value, std::chars_format::fixed, precision, out);
}

bool printValueText(double value, NumberText& out)
{
    if (!std::isfinite(value))
        return false;
    printGeneral(value, 15, out);
    if (const char* e = static_cast<const char*>(std::memchr(out.chars, 'e', out.size)); e && e[1] == '+') {
        const std::size_t sign = static_cast<std::size_t>(e - out.chars) + 1;
        std::memmove(out.chars + sign, out.chars + sign + 1, out.size - sign - 1);
        --out.size;
    }
    return true;
}

bool roundTrip(double value, double& rounded)
{
    if (!std::isfinite(value))
        return false;
    NumberText text;
    printGeneral(value, 15, text);
    rounded = text::parseDecimal(text.view());
    return true;
}

} // namespace expr::detail
