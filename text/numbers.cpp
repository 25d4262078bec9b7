/*
 * Parses decimal numbers in two passes. A hand scan first finds where the number ends and how
 * large it is. Then only the digits, point and exponent go to std::from_chars, which accepts no
 * leading white space or '+', so the sign is applied afterwards. readNumber adapts typed input
 * with a decimal comma and drops infinite results.
 */
#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace text {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

double parseDecimal(std::string_view text, std::size_t* consumed)
{
    if (consumed)
        *consumed = 0;
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t bodyStart = i;
    std::size_t digits = 0;
    // Decimal exponent of the first significant digit, to tell overflow from underflow below.
    long magnitude = 0;
    bool seenSignificant = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            if (c != '0' && !seenSignificant) {
                seenSignificant = true;
            }
            // Worked: "123.4" ends with magnitude 3 and "0.004" with -2. So a positive magnitude
            // plus exponent means a value of at least 1, and an out-of-range result then must be
            // overflow.
            if (seenSignificant && !seenPoint)
                ++magnitude;
            if (!seenSignificant && seenPoint)
                --magnitude;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // Text with no digits, such as "." or "-e5", reads as 0 with nothing consumed.
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    long exponent = 0;
    // An 'e' with no digits after it is left out: "5e" consumes 1 character.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                // The value stops growing at 100000, far past any double's range, so long cannot
                // overflow, and the sign of magnitude plus exponent stays right.
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative)
                exponent = -exponent;
            end = j;
        }
    }
    if (consumed)
        *consumed = end;

    double value = 0.0;
    const char* first = text.data() + bodyStart;
    const char* last = text.data() + end;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = seenSignificant && magnitude + exponent > 0 ? HUGE_VAL : 0.0;
    else if (result.ec != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

double readNumber(std::string_view text)
{
    // Copied because the comma is replaced in place.
    std::string copy(text);
    const auto comma = copy.find(',');
    if (comma != std::string::npos)
        copy[comma] = '.';
    const double value = parseDecimal(copy);
    // parseDecimal never yields NaN, so this only turns +-HUGE_VAL into 0.
    return std::isfinite(value) ? value : 0.0;
}

} // namespace text
