/*
 * Checks two readers of typed numbers. text::readNumber accepts '.' or ',' as the decimal point
 * and gives 0 for anything not finite. text::parseDecimal follows the C library on overflow,
 * treats ',' as the end of the number, and reports how many characters it used. Neither one
 * depends on the process locale.
 */
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

struct Case {
    const char* input;
    double expected;
};

TEST(ReadNumber, ReadsTypedNumbers)
{
    // Reading stops at the second separator, so "1,2,3" and "1.2.3" both give 1.2. An exponent
    // with no digits is ignored. Hex text, non-finite words and values that overflow or underflow
    // all give 0.
    const Case cases[] = {
        {"12.5", 12.5},    {"12,5", 12.5},   {"1,2,3", 1.2}, {",5", 0.5},
        {"  7", 7},        {"-3.25", -3.25}, {"+4", 4},      {"1e3", 1000},
        {"2.5E-2", 0.025}, {"1e", 1},        {"1e+", 1},     {"12abc", 12},
        {"5.", 5},         {".", 0},         {"", 0},        {"abc", 0},
        {"inf", 0},        {"-inf", 0},      {"nan", 0},     {"infinity", 0},
        {"0x1A", 0},       {"1e999", 0},     {"-1e999", 0},  {"1e-999", 0},
        {"--5", 0},        {"+-5", 0},       {"1.2.3", 1.2}, {"Purity of ...", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::readNumber(c.input), c.expected) << '"' << c.input << '"';
}

TEST(ParseDecimal, KeepsTheCLibrarysOverflowAndReportsWhatItRead)
{
    // Unlike readNumber, an overflow here keeps HUGE_VAL with its sign.
    EXPECT_EQ(text::parseDecimal("1e400"), HUGE_VAL);
    EXPECT_EQ(text::parseDecimal("-1e400"), -HUGE_VAL);
    EXPECT_EQ(text::parseDecimal("0.000001e-320"), 0.0);
    EXPECT_EQ(text::parseDecimal("12,5"), 12.0);
    EXPECT_EQ(text::parseDecimal("1e020"), 1e20);

    // The 99 shows that consumed is overwritten on every call.
    std::size_t consumed = 99;
    EXPECT_EQ(text::parseDecimal("2.5e3x", &consumed), 2500.0);
    EXPECT_EQ(consumed, 5u);
    EXPECT_EQ(text::parseDecimal("e5", &consumed), 0.0);
    EXPECT_EQ(consumed, 0u);
    EXPECT_EQ(text::parseDecimal("3e-", &consumed), 3.0);
    // An exponent with no digits is not consumed, so only the "3" counts.
    EXPECT_EQ(consumed, 1u);
}

// Under a locale that uses a comma as its decimal point, both readers still take '.' as the
// decimal point.
TEST(ReadNumber, IgnoresTheProcessLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "install locales-all";
    EXPECT_EQ(text::readNumber("12.5"), 12.5);
    EXPECT_EQ(text::readNumber("12,5"), 12.5);
    EXPECT_EQ(text::parseDecimal("0.9982"), 0.9982);
    std::setlocale(LC_ALL, "C");
}

} // namespace
