/*
 * Checks text::format, a printf-style formatter that writes at least three exponent digits and
 * always uses a decimal point. Table tests cover conversions, flags, widths and forms it accepts
 * leniently. A randomized test compares it with the C library's snprintf, after widening that
 * output's exponent. Further tests show the result does not change under a German locale and that
 * a huge precision is capped.
 */
#include "text/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Pairs a label, the formatter's output and the text expected. text::format runs when the table is
// built, not in the loop.
struct Case {
    const char* name;
    std::string actual;
    const char* expected;
};

TEST(Format, WritesExponentsWithAtLeastThreeDigits)
{
    // Shows the rounding seen here. 992.5 is exact in binary, and with no decimals it rounds to
    // the even 992. Under %.3g, 999999 rounds up to 1.00e+06 and so switches to exponent form. %G
    // writes the E in upper case.
    const Case cases[] = {
        {"g_small", text::format("%g", 0.00001), "1e-005"},
        {"g5_large", text::format("%.5g", 1.23456e12), "1.2346e+012"},
        {"e15_signed", text::format("%+.15e", 18.01528), "+1.801528000000000e+001"},
        {"e_three_digit_exponent", text::format("%e", 1e300), "1.000000e+300"},
        {"g15_huge", text::format("%.15g", 1e20), "1e+020"},
        {"G_upper", text::format("%G", 1e-10), "1E-010"},
        {"g_plain", text::format("%g", 5.844), "5.844"},
        {"g_rounds_into_exponent", text::format("%.3g", 999999.0), "1e+006"},
        {"g_fixed_boundary", text::format("%g", 0.0001), "0.0001"},
        {"g_integral", text::format("%g", 1000.0), "1000"},
        {"g_zero", text::format("%g", 0.0), "0"},
        {"g_negative_zero", text::format("%g", -0.0), "-0"},
        {"f4", text::format("%.4f", 0.998203926606144), "0.9982"},
        {"f0_half_even", text::format("%.0f", 992.5), "992"},
        {"f0", text::format("%.0f", 993.6), "994"},
        {"two_g", text::format("%.2g", 9.5), "9.5"},
        {"alternate_g", text::format("%#g", 1.0), "1.00000"},
        {"star_precision", text::format("%.*f", 3, 18.01528), "18.015"},
        {"star_e", text::format("%.*e", 2, 12345.0), "1.23e+004"},
        {"inf", text::format("%.15g", HUGE_VAL), "inf"},
        {"minus_inf", text::format("%g", -HUGE_VAL), "-inf"},
        {"nan", text::format("%g", std::nan("")), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(Format, HandlesTextIntegersAndPadding)
{
    // Shows the lenient cases. A missing argument prints nothing, so "%d %s|" with only 7 gives "7
    // |". %d of 3.9 truncates to 3. A lone trailing % and an unknown conversion such as %y are
    // copied as written.
    const Case cases[] = {
        {"text_and_number", text::format("%g %s", 0.1, "mol/L"), "0.1 mol/L"},
        {"mass_fraction_blank_unit", text::format("%g %s ", 5.0, " "), "5   "},
        {"percent",
         text::format("%g %% at %g %s", 26.0, 20.0,
                      "\xB0"
                      "C"),
         "26 % at 20 \xB0"
         "C"},
        {"integer", text::format("w%d = %s", 1, "x"), "w1 = x"},
        {"character", text::format("%c(%s)", 'c', "NaCl"), "c(NaCl)"},
        {"width_right", text::format("[%5d]", 42), "[   42]"},
        {"width_left", text::format("[%-5s]", "ab"), "[ab   ]"},
        {"zero_pad", text::format("%05.1f", -2.5), "-02.5"},
        {"text_precision", text::format("%.3s", "abcdef"), "abc"},
        {"hex", text::format("%#x", 255), "0xff"},
        {"missing_argument", text::format("%d %s|", 7), "7 |"},
        {"lenient_integer_of_real", text::format("%d", 3.9), "3"},
        {"lenient_real_of_integer", text::format("%g", 3), "3"},
        {"trailing_percent", text::format("100%"), "100%"},
        {"unknown_conversion", text::format("%y"), "%y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

// glibc's printf in the "C" locale is the reference for everything but the exponent width.
std::string widenedReference(const char* pattern, double value)
{
    // Values are at most about 1e31 in magnitude, and %f writes about 32 digits plus six decimals,
    // so 512 bytes always hold the result.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    std::string s(buffer);
    const auto e = s.find_first_of("eE");
    // The search starts after the exponent's sign. When the digits reach the end,
    // find_first_not_of gives npos, and min turns that into the string's length.
    const auto end = e == std::string::npos ? e : std::min(s.find_first_not_of("0123456789", e + 2), s.size());
    const auto digits = e == std::string::npos ? 0 : end - (e + 2);
    // Only two-digit exponents are widened. For example, "1e-05" becomes "1e-005", while "1e+300"
    // already has three digits and is left alone.
    if (e != std::string::npos && digits == 2) {
        // With "%12.4e", the 12-character output "  1.2345e+04" grows to 13, so one leading blank
        // is removed. With "%-12.3g|", a padding blank before the bar is removed instead.
        s.insert(e + 2, "0");
        // The wider exponent takes the place of one blank of padding.
        if (s.front() == ' ')
            s.erase(0, 1);
        else if (const auto bar = s.find(" |"); bar != std::string::npos)
            s.erase(bar, 1);
    }
    return s;
}

TEST(Format, AgreesWithTheCLibraryApartFromTheExponentWidth)
{
    // The reference must write '.' as the decimal point, as text::format does.
    std::setlocale(LC_ALL, "C");
    // A fixed seed makes each run test the same 4000 values.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const char* patterns[] = {"%g",   "%.15g", "%.5g", "%.3g", "%.2g", "%.4g",   "%e",      "%+.15e",
                              "%.0f", "%.4f",  "%.3f", "%f",   "%#g",  "%12.4e", "%-12.3g|"};
    for (int i = 0; i < 4000; ++i) {
        // Magnitudes range from below 1e-29 to about 1e31, which covers both fixed and exponent
        // forms of %g.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        // ASSERT stops at the first mismatch instead of reporting thousands of failures.
        for (const char* pattern : patterns)
            ASSERT_EQ(text::format(pattern, value), widenedReference(pattern, value)) << pattern << " of " << value;
    }
}

TEST(Format, IsTheSameUnderAGermanLocale)
{
    // The test fails here if the German locale is not installed.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "install locales-all";
    // In the German locale the C library would write a comma as the decimal point. text::format
    // still writes '.'.
    EXPECT_EQ(text::format("%g %.4f %.5g", 0.5, 0.9982, 1.23456e12), "0.5 0.9982 1.2346e+012");
    // Restores the "C" locale for the tests that run later.
    std::setlocale(LC_ALL, "C");
}

TEST(Format, CapsAbsurdPrecision)
{
    // A precision of a billion digits is capped. The size 2 + 1100 means "1." followed by 1100
    // decimals.
    const std::string s = text::format("%.*f", 1000000000, 1.5);
    EXPECT_EQ(s.size(), 2u + 1100u);
    EXPECT_EQ(s.substr(0, 4), "1.50");
}

} // namespace
