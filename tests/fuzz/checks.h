// Checks shared by the fuzz targets. A failed check prints what went wrong and aborts, so that libFuzzer
// keeps the input as a finding; the regression tests install a handler that throws instead.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Called with the message of a failed check; it must not return (a test's handler throws).
using FailureHandler = void (*)(const std::string& message);
inline FailureHandler& failureHandler()
{
    static FailureHandler handler = nullptr;
    return handler;
}

[[noreturn]] inline void fail(std::string_view what, std::string_view detail)
{
    std::string message = "fuzz check failed: " + std::string(what) + "; in: \"";
    for (const char c : detail) {
        const auto byte = static_cast<unsigned char>(c);
        char escaped[8];
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            message += c;
        else if (std::snprintf(escaped, sizeof escaped, "\\x%02X", byte) > 0)
            message += escaped;
    }
    message += '"';
    if (const FailureHandler handler = failureHandler())
        handler(message);
    std::fprintf(stderr, "\n== %s\n", message.c_str());
    std::abort();
}

inline void require(bool ok, std::string_view what, std::string_view detail = {})
{
    if (!ok)
        fail(what, detail);
}

// True when the text holds "inf" or "nan" (any case) as a word of its own, as printf writes a number that is
// not finite: "-inf g", "nan mL", "V1 = inf L". Words such as "information" do not count.
inline bool hasNonFiniteNumber(std::string_view text)
{
    const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string word(text.substr(i, 3));
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word != "inf" && word != "nan")
            continue;
        const bool startsWord = i == 0 || !letter(text[i - 1]);
        const std::size_t end = i + 3;
        // printf may write "infinity"
        const bool endsWord = end == text.size() || !letter(text[end]) || text.substr(i).starts_with("infinity");
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// Makes a text the fuzzer generated free of "inf" and "nan" (any case), so that a user's own text such as the
// formula "NaN" (sodium nitride) is never taken for a number that is not finite.
inline void defuseNonFiniteWords(std::string& text)
{
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string word(text.substr(i, 3));
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word == "inf" || word == "nan")
            text[i + 1] = '_';
    }
}

} // namespace fuzz
