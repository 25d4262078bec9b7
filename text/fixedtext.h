// Text of a fixed capacity, stored inline and zero-filled behind the text, for the plain records
// whose text fields have limits users meet (a name holds at most 61 characters).
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace text {

template <std::size_t Capacity>
struct FixedText {
    static_assert(Capacity > 1);
    // Longest text the field holds; longer texts are cut at this length.
    static constexpr std::size_t kMaxLength = Capacity - 1;

    char chars[Capacity] = {};

    constexpr FixedText() = default;
    constexpr FixedText(const char* value) { assign(std::string_view(value)); }
    constexpr FixedText(std::string_view value) { assign(value); }

    constexpr void assign(std::string_view value)
    {
        std::size_t i = 0;
        for (; i < value.size() && i < kMaxLength && value[i] != '\0'; ++i)
            chars[i] = value[i];
        for (; i < Capacity; ++i)
            chars[i] = '\0';
    }

    constexpr std::string_view view() const
    {
        std::size_t length = 0;
        while (length < kMaxLength && chars[length] != '\0')
            ++length;
        return std::string_view(chars, length);
    }
    std::string str() const { return std::string(view()); }
    constexpr const char* c_str() const { return chars; }
    constexpr bool empty() const { return chars[0] == '\0'; }

    friend constexpr bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
    friend constexpr bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    friend constexpr bool operator==(const FixedText& a, const char* b) { return a.view() == std::string_view(b); }
    friend std::ostream& operator<<(std::ostream& out, const FixedText& t) { return out << t.view(); }
};

} // namespace text
