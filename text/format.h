// printf-style number and text formatting that gives the same bytes on every platform and under every
// locale, with exponents of at least three digits ("%g" of 0.00001 is "1e-005").
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace text {

// One argument of format(): an integer, a double, a text or a character. Conversions are lenient: "%d"
// of a double truncates it, "%g" of an integer widens it, so a mismatch never reads the wrong bytes.
class FormatArg {
public:
    enum class Kind { Integer, Real, Text, Character };

    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>) FormatArg(T value)
        : m_kind(Kind::Integer), m_integer(static_cast<std::int64_t>(value))
    {
    }
    FormatArg(bool value) : m_kind(Kind::Integer), m_integer(value ? 1 : 0) {}
    FormatArg(char value) : m_kind(Kind::Character), m_integer(static_cast<unsigned char>(value)) {}
    FormatArg(double value) : m_kind(Kind::Real), m_real(value) {}
    FormatArg(float value) : m_kind(Kind::Real), m_real(value) {}
    FormatArg(const char* value) : m_kind(Kind::Text), m_text(value ? value : "") {}
    FormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(const std::string& value) : m_kind(Kind::Text), m_text(value) {}

    Kind kind() const { return m_kind; }
    std::int64_t asInteger() const;
    double asReal() const;
    std::string_view asText() const { return m_text; }

private:
    Kind m_kind;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    std::string_view m_text;
};

// Formats like C's printf: flags "-+ #0", width and precision (numbers or '*'), length modifiers
// (ignored) and the conversions d i u x X o c s f F e E g G %. Floating-point exponents get at least
// three digits. Missing arguments print as 0 or empty text; an unknown conversion is copied as it
// stands. Precision is capped at 1100 digits, which covers every digit a double can have.
std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string format(std::string_view pattern, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return formatArgs(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return formatArgs(pattern, list);
    }
}

} // namespace text
