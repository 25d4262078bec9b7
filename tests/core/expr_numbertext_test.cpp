// The engine's own number printing and reading must give exactly what text::format and text::parseDecimal give:
// every value of an evaluation passes through them.
#include "expr/numbertext.h"
#include "text/format.h"
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Doubles of every magnitude and kind: random bit patterns, decimal texts of few digits (as atomic weights
// and their sums make them), halfway cases, and the edges.
std::vector<double> sampleValues()
{
    // Fixed cases beside the random ones: both signed zeros, exact halves, values whose
    // fifteen-decimal form sits next to the noise window, the extreme finite values, both
    // infinities and NaN.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  18.01528,
                                  1.00794 * 2 + 15.9994,
                                  249.685,
                                  2.0 / 3.0,
                                  1e21,
                                  1e-5,
                                  0.5,
                                  9.5,
                                  999999999999999.5,
                                  2.5, // exact halves: printf rounds them to even
                                  1.5,
                                  0.125,
                                  0.375,
                                  1234567.5,
                                  12345678901234.5,
                                  1.23456700000001, // "%.15e" ends its noise window in ...010 or ...990
                                  1.23456799999999,
                                  18.0152800000001,
                                  18.0152799999999,
                                  1.2345670000000149,
                                  1.2345679999999851,
                                  0.000123456789012345,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // A fixed seed makes every run test the same values, so a failure repeats.
    std::mt19937_64 random(20261213);
    for (int k = 0; k < 3000; ++k) {
        const std::uint64_t bits = random();
        double value = 0;
        // Random 64-bit patterns copied into a double spread over all exponents and include
        // subnormals, infinities and NaNs.
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 3000; ++k) {
        // random() % 40 gives 0 to 39; minus 20 gives a scale from 1e-20 to 1e19.
        const double scale = std::pow(10.0, static_cast<int>(random() % 40) - 20);
        // At most three decimals before scaling: 0.4567891 × 1e6 rounds to 456789, and / 1e3 gives
        // 456.789.
        values.push_back(std::round(unit(random) * 1e6) / 1e3 * scale);
        // A scaled value plus a unit fraction gives full-precision values at every scale.
        values.push_back(unit(random) * scale + unit(random));
    }
    return values;
}

TEST(NumberText, PrintsAsTextFormatDoes)
{
    // One buffer is reused by every print call, so each call must replace what the previous one
    // left.
    expr::detail::NumberText out;
    for (const double value : sampleValues()) {
        // Precision 0 and the counts 15 to 17 around a double's significant digits are the edges
        // most likely to differ.
        for (const int precision : {0, 1, 2, 3, 7, 9, 15, 16, 17}) {
            SCOPED_TRACE(text::format("%.17g with precision %d", value, precision));
            expr::detail::printGeneral(value, precision, out);
            ASSERT_EQ(out.view(), text::format("%.*g", precision, value));
            expr::detail::printScientific(value, precision, out);
            ASSERT_EQ(out.view(), text::format("%.*e", precision, value));
            expr::detail::printFixed(value, precision, out);
            ASSERT_EQ(out.view(), text::format("%.*f", precision, value));
        }
        expr::detail::printFixed(value, -1, out); // a negative precision is printf's 6
        ASSERT_EQ(out.view(), text::format("%.*f", -1, value));
        // 80 decimals reach far past the 17 significant digits a double needs, so every exact
        // decimal digit of the binary value must match.
        expr::detail::printFixed(value, 80, out);
        ASSERT_EQ(out.view(), text::format("%.80f", value));
    }
}

TEST(NumberText, TellsNoiseInTheLastDecimalsAsPercentEDoes)
{
    for (const double value : sampleValues()) {
        if (!std::isfinite(value))
            continue;
        const std::string printed = text::format("%+.15e", value); // "+1.801528000000000e+001"
        // After sign, digit and point the fifteen decimals start at index 3, so indices 9 to 17
        // are decimals 7 to 15. The value is noise when these nine digits are below 10 or at least
        // 999999990, that is, decimals 7 to 14 are all zeros or all nines.
        const long noise = std::stol(printed.substr(9, 9));
        SCOPED_TRACE(printed);
        ASSERT_EQ(expr::detail::isNoiseAfterSixDecimals(value), noise < 10 || noise >= 999999990);
    }
}

TEST(NumberText, ReadsAsParseDecimalDoes)
{
    // Hand-picked texts cover empty and partial input, leading spaces, inf, nan, hex, exponent
    // overflow and underflow, the powers of ten near 1e22, and integers around 2^53 where rounding
    // decides the last bit.
    std::vector<std::string> texts = {"",
                                      "-",
                                      ".",
                                      "+.5",
                                      "-0",
                                      "0.5.3",
                                      "1e",
                                      "1e+",
                                      "2e-3",
                                      "1E5x",
                                      "  7",
                                      "inf",
                                      "nan",
                                      "0x1A",
                                      "1e999",
                                      "1e-999",
                                      "1e022",
                                      "1e023",
                                      "1e-22",
                                      "1e-23",
                                      "123456789012345",
                                      "1234567890123456",
                                      "9007199254740993",
                                      "0.000000000000000000001",
                                      "1e0005",
                                      "-1.5e-005"};
    for (const double value : sampleValues()) {
        // Each sample is also printed in several forms, so reading is tested on texts like those
        // the evaluator writes.
        for (const char* pattern : {"%.15g", "%.9g", "%.17g", "%.3f", "%.6e"}) {
            std::string printed = text::format(pattern, value);
            if (const auto e = printed.find("e+"); e != std::string::npos)
                printed.erase(e + 1, 1); // as the evaluator writes exponents
            texts.push_back(printed);
        }
    }
    for (const auto& t : texts) {
        SCOPED_TRACE(t);
        std::size_t expectedLength = 0;
        std::size_t length = 0;
        const double expected = text::parseDecimal(t, &expectedLength);
        const double read = expr::detail::readValue(t, &length);
        // Both must stop at the same character, not only give the same value.
        EXPECT_EQ(length, expectedLength);
        // NaN never equals itself, so only its being NaN is compared.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            // Bytes are compared so that -0 and 0, which == treats as equal, must also match.
            ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " for " << expected;
        }
    }
}

} // namespace
