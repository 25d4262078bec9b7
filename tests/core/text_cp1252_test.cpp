/*
 * Checks text::toUtf8 and text::fromUtf8 between code page 1252 and UTF-8. The tests cover the
 * special characters the program uses, a round trip of every defined byte, and the marks written
 * for input that cannot be converted.
 */
#include "text/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, ConvertsTheSystemsSpecialCharactersBothWays)
{
    const std::string cp1252 = "\xB0"
                               "C \xB5"
                               "g CuSO4\xD7"
                               "5H2O 3\xF7"
                               "2 \x80";
    const std::string utf8 = "°C µg CuSO4×5H2O 3÷2 €";
    EXPECT_EQ(text::toUtf8(cp1252), utf8);
    EXPECT_EQ(text::fromUtf8(utf8), cp1252);
}

TEST(Cp1252, RoundTripsEveryDefinedByte)
{
    for (int b = 1; b < 256; ++b) {
        // These five byte values have no character in code page 1252, so they cannot come back
        // from UTF-8 unchanged.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(text::fromUtf8(text::toUtf8(one)), one) << b;
    }
}

TEST(Cp1252, ReplacesWhatItCannotHold)
{
    EXPECT_EQ(text::fromUtf8("α-D-glucose"), "?-D-glucose");
    // Each invalid UTF-8 byte becomes one question mark.
    EXPECT_EQ(text::fromUtf8("a\xFF"
                             "b"),
              "a?b");                                // not UTF-8 at all
    // Two bytes that start a three-byte character but end early give two question marks, one for
    // each byte.
    EXPECT_EQ(text::fromUtf8("x\xE2\x82"), "x??");   // cut in the middle of a character
    EXPECT_EQ(text::fromUtf8("\xC3("), "?(");        // continuation byte missing
    // In the other direction, an undefined byte becomes the UTF-8 replacement sequence.
    EXPECT_EQ(text::toUtf8("\x81"), "\xEF\xBF\xBD"); // undefined byte
}

} // namespace
