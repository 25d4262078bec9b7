// Minimised inputs the fuzz targets (tests/fuzz) found, replayed through the same targets and checks: each
// one failed a check or a sanitizer before its fix.
#include "tests/fuzz/checks.h"
#include "tests/fuzz/targets.h"

#include "calc/densities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using Target = void (*)(const std::uint8_t*, std::size_t);

struct Finding {
    const char* name;
    Target target;
    std::string_view input;
};

// 128 x "ln" as one calculator line (the engine target's first byte 0 sends every line to the calculator).
std::string lnChain()
{
    std::string input(1, '\0');
    for (int i = 0; i < 128; ++i)
        input += "ln";
    return input;
}
const std::string kLnChain = lnChain();

// The controller's actions are letters: "i" types a formula and presses Enter, "d" inserts a database row
// (two bytes), "o" clicks a radio button, "t" types into the focused edit (tests/fuzz/fuzz_controller.cpp).
const Finding kFindings[] = {
    // Glucose from the database, Solution 2, its concentration 500000000 %: the density field showed
    // "113678620965391528359886848.0000".
    {"DensityOfAnAbsurdConcentrationFitsItsField", fuzz::runController, std::string_view("d\xF4Hsst500000000", 15)},
    // Issue 11: a formula line of 1e308 showed "nan" in the form.
    {"FormulaLineOfAHugeNumber", fuzz::runController, "i1e308"},
    // Issue 11: the formula line (first byte 0xFF) of 1.7976e308 showed "inf".
    {"FormulaLineOfTheLargestDouble", fuzz::runEngine, "\xFF\x31.7976e308"},
    // Issue 11: the engine's input text grew past its 509 characters.
    {"InputTextGrowsPastItsField", fuzz::runEngine, kLnChain},
    // Issue 11: a printer resolution of 1785358954 dpi overflowed the print geometry.
    {"PrinterResolutionBeyondAnInt", fuzz::runPrintLayout,
     std::string_view("jjjjjjj\x00\x00\x00\x00\x00\x00\x00\x00jjjj xjjjjjjxjjj    x", 36)},
};

[[noreturn]] void throwFailure(const std::string& message)
{
    throw std::runtime_error(message);
}

TEST(FuzzRegressions, MinimisedFindingsPassEveryCheck)
{
    fuzz::failureHandler() = throwFailure;
    for (const Finding& finding : kFindings) {
        try {
            finding.target(reinterpret_cast<const std::uint8_t*>(finding.input.data()), finding.input.size());
        } catch (const std::runtime_error& failure) {
            ADD_FAILURE() << finding.name << ": " << failure.what();
        }
    }
    fuzz::failureHandler() = nullptr;
}

TEST(FuzzRegressions, DensityTextTurnsToExponentFormWhereItsDigitsWouldNotFit)
{
    EXPECT_EQ(calc::densityText(1.0456), "1.0456");
    EXPECT_EQ(calc::densityText(999999999), "999999999.0000");
    EXPECT_EQ(calc::densityText(113678620965391528359886848.0), "1.1368e+026");
    EXPECT_EQ(calc::densityText(-2e9), "-2e+009");
}

} // namespace
