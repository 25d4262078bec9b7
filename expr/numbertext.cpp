#include "expr/numbertext.h"

#include "text/numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first `n` (at most 16) significant digits of |value| > 0, correctly rounded as printf rounds them, as an
// integer in [10^(n-1), 10^n) and the decimal exponent of the first digit. The product with an exact power of
// ten and its rounding error (fma) give the exact scaled value; false where that is not at hand (a value too
// large or too small for an exact power, or one that lies halfway between two roundings), and the caller takes
// the general conversion.
bool roundedDigits(double magnitude, int n, std::int64_t& digits, int& exponent)
{
    // floor(log10(magnitude)) or one less, from the binary exponent (magnitude is normal here or the scale
    // check below refuses it).
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    exponent = static_cast<int>(std::floor(binaryExponent * 0.30102999566398119521));
    const auto limit = static_cast<std::int64_t>(kPowersOfTen[n]);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = n - 1 - exponent;
        if (scale < 0 || scale > 22)
            return false;
        const double power = kPowersOfTen[scale];
        const double product = magnitude * power;
        const double error = std::fma(magnitude, power, -product); // magnitude * power == product + error
        const double nearest = std::nearbyint(product);
        const double offset = (product - nearest) + error;
        const double whole = std::floor(offset);
        if (std::fabs(offset - whole - 0.5) < 1e-6)
            return false;
        digits = static_cast<std::int64_t>(nearest) + static_cast<std::int64_t>(whole) + (offset - whole > 0.5 ? 1 : 0);
        if (digits < limit / 10) {
            --exponent;
        } else if (digits > limit) {
            ++exponent;
        } else {
            if (digits == limit) { // rounded up to the next power of ten
                digits = limit / 10;
                ++exponent;
            }
            return true;
        }
    }
    return false;
}

// printf's "%.*g" of a finite value for 1 <= precision <= 15 from roundedDigits; false where those are not at
// hand.
bool printGeneralFast(double value, int precision, NumberText& out)
{
    char* o = out.chars;
    if (std::signbit(value))
        *o++ = '-';
    if (value == 0) {
        *o++ = '0';
        out.size = static_cast<std::size_t>(o - out.chars);
        return true;
    }
    std::int64_t m = 0;
    int exponent = 0;
    if (!roundedDigits(std::fabs(value), precision, m, exponent))
        return false;
    char digits[20];
    int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const auto copy = [&o, &digits](int from, int to) {
        if (to > from) {
            std::memcpy(o, digits + from, static_cast<std::size_t>(to - from));
            o += to - from;
        }
    };
    if (exponent < -4 || exponent >= precision) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            copy(1, count);
        }
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        *o++ = static_cast<char>('0' + e / 100);
        *o++ = static_cast<char>('0' + e / 10 % 10);
        *o++ = static_cast<char>('0' + e % 10);
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        for (int k = -1; k > exponent; --k)
            *o++ = '0';
        copy(0, count);
    } else {
        for (int k = 0; k <= exponent; ++k)
            *o++ = k < count ? digits[k] : '0';
        if (count > exponent + 1) {
            *o++ = '.';
            copy(exponent + 1, count);
        }
    }
    out.size = static_cast<std::size_t>(o - out.chars);
    return true;
}

} // namespace

bool isNoiseAfterSixDecimals(double value)
{
    std::int64_t digits = 0;
    int exponent = 0;
    if (value == 0)
        return true;
    if (std::isfinite(value) && roundedDigits(std::fabs(value), 16, digits, exponent)) {
        const std::int64_t noise = digits % 1000000000; // the 8th to 16th digits
        return noise < 10 || noise >= 999999990;
    }
    char scientific[40]; // "-1.801528000000000e+01"
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 15).ptr;
    const char* point =
        static_cast<const char*>(std::memchr(scientific, '.', static_cast<std::size_t>(end - scientific)));
    long noise = 0;
    for (const char* k = point + 7; k < point + 16 && k < end; ++k)
        noise = noise * 10 + (isDigit(*k) ? *k - '0' : 0);
    return noise < 10 || noise >= 999999990;
}

double readValue(std::string_view text, std::size_t* consumed)
{
    // Digits that fit 2^53 scaled by a power of ten that is itself exact: one rounding, as the general
    // conversion does it. Anything else goes to it.
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; p < end; ++p) {
        if (isDigit(*p)) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            ++digits;
            decimals += point ? 1 : 0;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0 || digits > 15)
        return text::parseDecimal(text, consumed);
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool exponentNegative = false;
        if (q < end && (*q == '+' || *q == '-'))
            exponentNegative = *q++ == '-';
        // An "e" without digits is no part of the number.
        int exponentDigits = 0;
        for (; q < end && isDigit(*q); ++q) {
            if (++exponentDigits > 3)
                return text::parseDecimal(text, consumed);
            exponent = exponent * 10 + (*q - '0');
        }
        if (exponentNegative)
            exponent = -exponent;
        if (exponentDigits > 0)
            p = q;
    }
    const int scale = exponent - decimals;
    if (scale < -22 || scale > 22)
        return text::parseDecimal(text, consumed);
    if (consumed)
        *consumed = static_cast<std::size_t>(p - text.data());
    double value = static_cast<double>(mantissa);
    value = scale < 0 ? value / kPowersOfTen[-scale] : value * kPowersOfTen[scale];
    return negative ? -value : value;
}

void printGeneral(double value, int precision, NumberText& out)
{
    if (precision >= 1 && precision <= 15 && std::isfinite(value) && printGeneralFast(value, precision, out))
        return;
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
    rounded = readValue(text.view());
    return true;
}

} // namespace expr::detail
