/*
 * Expands printf-style patterns without the C library's printf, so the output does not depend on
 * locale or platform. formatArgs walks the pattern once and parses each directive into a
 * Directive. It takes arguments from the span in order through take and takeInt, and builds an
 * unsigned body with integerBody or realBody. It then hands sign and body to pad, which appends
 * them to the output. Floating-point digits come from std::to_chars, and widenExponent makes every
 * exponent at least three digits wide.
 */
#include "text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace text {

// Only Real arguments need converting; a Text argument returns the default 0 and a Character
// argument its byte value.
std::int64_t FormatArg::asInteger() const
{
    if (m_kind != Kind::Real)
        return m_integer;
    // Truncation of a value outside the integer range is undefined in C++; clamp instead.
    if (std::isnan(m_real))
        return 0;
    // 9.2e18 sits just below the int64 limit of about 9.223e18, so anything at or past it
    // saturates instead of reaching the cast.
    if (m_real >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (m_real <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(m_real);
}

double FormatArg::asReal() const
{
    return m_kind == Kind::Real ? m_real : static_cast<double>(m_integer);
}

namespace {

// Caps both width and precision, whether typed or taken through '*', so buffers stay bounded and
// digit accumulation cannot overflow int.
constexpr int kMaxPrecision = 1100;

struct Directive {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zero = false;
    int width = 0;
    int precision = -1; // -1: not given
    char conversion = 0;
};

// Digits of |value| in fixed or scientific notation with the given precision, no sign.
std::string toChars(double value, std::chars_format fmt, int precision)
{
    // The extra 400 bytes hold the 309 integer digits of the largest double in fixed notation,
    // plus point and exponent, so the requested digits always fit.
    std::string buffer(static_cast<std::size_t>(precision) + 400, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, fmt, precision);
    buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
    return buffer;
}

// Widens the exponent of a scientific text ("1.5e-05") to at least three digits ("1.5e-005").
std::string widenExponent(std::string digits)
{
    // Counts only the digits after any exponent sign: "2e+10" has two, so one '0' goes in after
    // the '+', giving "2e+010".
    const auto e = digits.find_first_of("eE");
    if (e == std::string::npos)
        return digits;
    std::size_t start = e + 1;
    if (start < digits.size() && (digits[start] == '+' || digits[start] == '-'))
        ++start;
    const std::size_t count = digits.size() - start;
    if (count < 3)
        digits.insert(start, 3 - count, '0');
    return digits;
}

// Trims zeros only from a mantissa that has a point, so "100" stays as it is while "2.000" becomes
// "2" and "1.500000e+05" becomes "1.5e+05".
void stripTrailingZeros(std::string& digits)
{
    const auto e = digits.find_first_of("eE");
    std::string exponent = e == std::string::npos ? std::string() : digits.substr(e);
    std::string mantissa = e == std::string::npos ? digits : digits.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.')
            mantissa.pop_back();
    }
    digits = mantissa + exponent;
}

// The unsigned body of a floating-point conversion.
std::string realBody(double magnitude, const Directive& directive)
{
    // 'F' matters only for NAN and INF, since fixed digits contain no letter to raise.
    const bool upper = directive.conversion == 'E' || directive.conversion == 'G' || directive.conversion == 'F';
    if (std::isnan(magnitude))
        return upper ? "NAN" : "nan";
    if (std::isinf(magnitude))
        return upper ? "INF" : "inf";

    int precision = directive.precision < 0 ? 6 : std::min(directive.precision, kMaxPrecision);
    std::string body;
    switch (directive.conversion) {
    case 'f':
    case 'F':
        body = toChars(magnitude, std::chars_format::fixed, precision);
        // '#' keeps the point even with no fraction digits: "%#.0f" of 3 gives "3.".
        if (directive.alternate && precision == 0)
            body += '.';
        break;
    case 'e':
    case 'E':
        body = toChars(magnitude, std::chars_format::scientific, precision);
        // The point goes after the single leading digit: "3e+00" becomes "3.e+00".
        if (directive.alternate && precision == 0)
            body.insert(1, ".");
        body = widenExponent(body);
        break;
    default: { // g, G
        if (precision == 0)
            precision = 1;
        // The exponent the value has once rounded to the requested significant digits decides the style.
        const std::string probe = toChars(magnitude, std::chars_format::scientific, precision - 1);
        const int exponent = std::atoi(probe.c_str() + probe.find('e') + 1);
        // Worked: 123456.7 at precision 6 probes as "1.23457e+05"; exponent 5 is below 6, so fixed
        // notation with 0 fraction digits gives "123457". 999999.5 rounds to "1.00000e+06";
        // exponent 6 keeps it scientific, giving "1e+006".
        if (exponent < precision && exponent >= -4)
            body = toChars(magnitude, std::chars_format::fixed, precision - 1 - exponent);
        else
            body = toChars(magnitude, std::chars_format::scientific, precision - 1);
        // Without '#', trailing zeros and a bare point go. With '#', zeros stay, and a point is
        // added before any exponent if the digits had none.
        if (!directive.alternate)
            stripTrailingZeros(body);
        else if (body.find('.') == std::string::npos) {
            const auto e = body.find('e');
            body.insert(e == std::string::npos ? body.size() : e, ".");
        }
        body = widenExponent(body);
        break;
    }
    }
    // Raising only 'e' is enough: NAN and INF returned earlier, and the rest are digits, signs and
    // '.'.
    if (upper)
        std::transform(body.begin(), body.end(), body.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    return body;
}

std::string integerBody(std::uint64_t magnitude, const Directive& directive)
{
    int base = 10;
    if (directive.conversion == 'x' || directive.conversion == 'X')
        base = 16;
    else if (directive.conversion == 'o')
        base = 8;
    // 32 bytes hold the 22 octal digits of the largest 64-bit value.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base);
    std::string body(buffer, result.ptr);
    if (directive.conversion == 'X')
        std::transform(body.begin(), body.end(), body.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? char(c - 32) : c; });
    // An explicit precision is a minimum digit count: "%.3x" of 10 gives "00a", and "%.0d" of 0
    // gives no digits at all.
    if (directive.precision >= 0) {
        const auto wanted = static_cast<std::size_t>(std::min(directive.precision, kMaxPrecision));
        if (directive.precision == 0 && magnitude == 0)
            body.clear();
        else if (body.size() < wanted)
            body.insert(0, wanted - body.size(), '0');
    }
    return body;
}

// Appends sign and body to out, filled to the width. With '-', spaces go after. With '0' on a
// numeric conversion, zeros go between sign and body, so "%05d" of -42 gives "-0042". Otherwise
// spaces go before the sign.
void pad(std::string& out, const std::string& sign, const std::string& body, const Directive& directive, bool numeric)
{
    const std::size_t length = sign.size() + body.size();
    const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
    const std::size_t fill = width > length ? width - length : 0;
    if (directive.left) {
        out += sign;
        out += body;
        out.append(fill, ' ');
    } else if (directive.zero && numeric) {
        out += sign;
        out.append(fill, '0');
        out += body;
    } else {
        out.append(fill, ' ');
        out += sign;
        out += body;
    }
}

} // namespace

std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string out;
    std::size_t next = 0;
    // Arguments are consumed strictly left to right, each '*' taking one before the value; past
    // the end, take yields null and takeInt yields 0.
    const auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };
    const auto takeInt = [&]() -> std::int64_t {
        const FormatArg* arg = take();
        return arg ? arg->asInteger() : 0;
    };

    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%') {
            out += c;
            continue;
        }
        const std::size_t start = i;
        Directive directive;
        ++i;
        // Flags may repeat and come in any order; the first other character ends them.
        for (; i < pattern.size(); ++i) {
            const char flag = pattern[i];
            if (flag == '-')
                directive.left = true;
            else if (flag == '+')
                directive.plus = true;
            else if (flag == ' ')
                directive.space = true;
            else if (flag == '#')
                directive.alternate = true;
            else if (flag == '0')
                directive.zero = true;
            else
                break;
        }
        if (i < pattern.size() && pattern[i] == '*') {
            const std::int64_t width = takeInt();
            // A negative '*' width means left alignment with its magnitude.
            if (width < 0)
                directive.left = true;
            directive.width = static_cast<int>(std::min<std::int64_t>(std::llabs(width), kMaxPrecision));
            ++i;
        } else {
            while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
                // Clamping at each step keeps a long run of digits from overflowing int.
                directive.width = std::min(directive.width * 10 + (pattern[i] - '0'), kMaxPrecision);
                ++i;
            }
        }
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            directive.precision = 0;
            if (i < pattern.size() && pattern[i] == '*') {
                const std::int64_t precision = takeInt();
                // A negative '*' precision counts as not given.
                directive.precision =
                    precision < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(precision, kMaxPrecision));
                ++i;
            } else {
                while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
                    directive.precision = std::min(directive.precision * 10 + (pattern[i] - '0'), kMaxPrecision);
                    ++i;
                }
            }
        }
        // Length modifiers are skipped because each argument already carries its own type.
        while (i < pattern.size() && std::string_view("hlLqjzt").find(pattern[i]) != std::string_view::npos)
            ++i;
        // A directive cut off by the end of the pattern is copied out as it stands, from its '%'.
        if (i >= pattern.size()) {
            out.append(pattern.substr(start));
            break;
        }
        directive.conversion = pattern[i];
        switch (directive.conversion) {
        // Width and flags are ignored here, and no argument is consumed.
        case '%':
            out += '%';
            break;
        case 'c': {
            const FormatArg* arg = take();
            // A missing argument prints one NUL character.
            const std::string body(1, arg ? static_cast<char>(arg->asInteger()) : '\0');
            pad(out, "", body, directive, false);
            break;
        }
        case 's': {
            const FormatArg* arg = take();
            std::string body;
            // Reals are formatted through "%g", so they get three-digit exponents. Integers and
            // characters print as decimal numbers, and a missing argument leaves the text empty.
            if (arg && arg->kind() == FormatArg::Kind::Text)
                body = std::string(arg->asText());
            else if (arg && arg->kind() == FormatArg::Kind::Real)
                body = format("%g", arg->asReal());
            else if (arg)
                body = std::to_string(arg->asInteger());
            // Precision cuts the text to that many bytes.
            if (directive.precision >= 0 && body.size() > static_cast<std::size_t>(directive.precision))
                body.resize(static_cast<std::size_t>(directive.precision));
            pad(out, "", body, directive, false);
            break;
        }
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            const std::int64_t value = takeInt();
            const bool isSigned = directive.conversion == 'd' || directive.conversion == 'i';
            const bool negative = isSigned && value < 0;
            // Negating in unsigned arithmetic gives INT64_MIN its magnitude without signed
            // overflow. For u, x and o, a negative value is read as its 64-bit two's-complement
            // pattern, so -1 prints in hex as ffffffffffffffff.
            const std::uint64_t magnitude =
                negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            std::string sign =
                negative ? "-" : (isSigned && directive.plus ? "+" : (isSigned && directive.space ? " " : ""));
            // The prefix joins the sign, so zero fill goes after it: "%#06x" of 255 gives
            // "0x00ff".
            if (directive.alternate && magnitude != 0 && (directive.conversion == 'x' || directive.conversion == 'X'))
                sign += directive.conversion == 'x' ? "0x" : "0X";
            // An explicit precision overrides the '0' flag.
            if (directive.precision >= 0)
                directive.zero = false;
            pad(out, sign, integerBody(magnitude, directive), directive, true);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G': {
            const FormatArg* arg = take();
            const double value = arg ? arg->asReal() : 0.0;
            // signbit puts a '-' on negative zero; NaN never gets one, but may get '+' or ' '.
            const std::string sign =
                std::signbit(value) && !std::isnan(value) ? "-" : (directive.plus ? "+" : (directive.space ? " " : ""));
            // Zero fill applies only to finite values, so "inf" and "nan" are padded with spaces.
            const bool finite = std::isfinite(value);
            pad(out, sign, realBody(std::fabs(value), directive), directive, finite);
            break;
        }
        default:
            // For an unknown conversion the directive's text goes out unchanged, and any '*'
            // arguments it took stay consumed.
            out.append(pattern.substr(start, i - start + 1));
            break;
        }
    }
    return out;
}

} // namespace text
