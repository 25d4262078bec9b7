// Numbers printed into the engine's texts the way printf prints them with "%.*g", "%.*e" and "%.*f", with
// exponents of at least three digits ("1e+020"), on the stack and through std::to_chars: no locale, no
// allocation. text::format gives the same bytes; this is the engine's fast path.
#pragma once

#include <cstddef>
#include <string_view>

namespace expr::detail {

inline constexpr double kPi = 3.141592653589793;

// Room for "%.80f" of the largest double: 309 digits, the point and 80 decimals.
struct NumberText {
    static constexpr std::size_t kCapacity = 512;
    char chars[kCapacity];
    std::size_t size = 0;

    std::string_view view() const { return {chars, size}; }
    char back() const { return size > 0 ? chars[size - 1] : '\0'; }
};

// printf's "%.*g", "%.*e" and "%.*f" of `value`: a negative precision is 6; "inf", "-inf" and "nan" for a value
// that is not finite. The precision is at most 80 ("%.*g" at most 17).
void printGeneral(double value, int precision, NumberText& out);
void printScientific(double value, int precision, NumberText& out);
void printFixed(double value, int precision, NumberText& out);

// A value as the evaluator writes it back into an expression: "%.15g" with the "+" of the exponent removed
// ("1e+020" as "1e020", since a "+" would read as an operator). False for a value that is not finite.
bool printValueText(double value, NumberText& out);

// Whether the 7th to 15th decimals of "%.15e" of a finite value are floating-point noise: all zeros, or all
// nines, but for the last one.
bool isNoiseAfterSixDecimals(double value);

// text::parseDecimal of `text`, exactly, with the characters it took in `consumed` when given; plain numbers
// of up to 15 digits with a small exponent (all the engine writes but full-precision values) are read without
// the general conversion.
double readValue(std::string_view text, std::size_t* consumed = nullptr);

// The value the evaluator goes on with after printing it with "%.15g" and reading it back: the value rounded
// to 15 significant digits (infinity when that no longer fits a double). False for a value that is not finite.
bool roundTrip(double value, double& rounded);

} // namespace expr::detail
