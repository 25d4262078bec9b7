// Conversion between the system's Windows-1252 texts and Unicode (UTF-8) at the program's edges.
#pragma once

#include <string>
#include <string_view>

namespace text {

// Every Windows-1252 byte as UTF-8; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become U+FFFD.
std::string toUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252. Characters the code page cannot hold, and malformed UTF-8, become '?'.
std::string fromUtf8(std::string_view utf8);

// One Unicode code point as Windows-1252, or '?' when the code page has no such character.
char fromCodePoint(char32_t codePoint);

// The Unicode code point of one Windows-1252 byte.
char32_t toCodePoint(char byte);

} // namespace text
