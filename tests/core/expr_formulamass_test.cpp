/*
 * Tests RequestFormulaMass, which takes a line as typed in the main window or the molar mass
 * dialog, prepares and evaluates it, and returns the prepared and input texts, the display and
 * result strings, and two numbers. lookupKey is the three-decimal display read back as a number,
 * and molarMass is the full result; both are zero after a fault or a setting command. The key is
 * matched against the built-in compound table with LookupCompound. The state carries settings from
 * one request to the next, and each request leaves it in fixed format with three digits.
 */
#include "data/builtintable.h"
#include "data/compoundtable.h"
#include "expr/formulamass.h"
#include "text/format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The input line's state as the main window creates it.
expr::EngineState inputLineState()
{
    expr::EngineState state;
    state.tokenStyle = 1;
    state.digits = 2;
    return state;
}

TEST(RequestFormulaMass, EveryTableFormulaFindsItsOwnCompound)
{
    // One state and one table serve every row, so earlier requests must not change what later rows
    // give.
    auto state = inputLineState();
    data::CompoundTable table;
    const auto& rows = data::builtInCompounds();
    for (int i = 0; i < data::kBuiltInCompoundCount; ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.formula.str());
        const auto mass = expr::RequestFormulaMass(state, row.formula.view());
        EXPECT_FALSE(mass.evaluation.failed());
        // The display is the stored weight printed with three decimals, and the key must equal
        // that weight exactly as a double.
        EXPECT_EQ(mass.display, text::format("%.3f", row.formulaWeight));
        EXPECT_EQ(mass.lookupKey, row.formulaWeight);

        data::CompoundRecord record;
        record.formulaWeight = mass.lookupKey;
        // The display order is reset before each lookup; the row counts as found if its index is
        // among the first matches of that order or is the record's tableIndex.
        table.resetDisplayOrder();
        const int matches = data::LookupCompound(record, table);
        ASSERT_GE(matches, 1);
        bool found = false;
        for (int k = 0; k < matches; ++k)
            found = found || table.displayOrder()[static_cast<std::size_t>(k)] == i || record.tableIndex == i;
        EXPECT_TRUE(found) << matches << " matches";
    }
}

TEST(RequestFormulaMass, PreparesTheLineAsTheMainWindowDoes)
{
    struct Case {
        const char* line;
        const char* prepared;
        const char* input;
        const char* display;
        const char* result;
    };
    // Each row gives the typed line and the expected prepared text, input, display and result. The
    // first multiplication sign becomes '+', so CaCl2*2H2O*2 keeps its trailing *2: 110.98452 plus
    // 2*2*18.01528 gives 183.04512. Hyphens become spaces when prepared and vanish from the input,
    // case is repaired only in the input, and a 30-digit line loses its last character.
    const Case cases[] = {
        {"CuSO4*5H2O", "CuSO4+5H2O", "CuSO4+5H2O", "249.685", "249.685"},
        {"CuSO4\xD7"
         "5H2O",
         "CuSO4+5H2O", "CuSO4+5H2O", "249.685", "249.685"},
        {"CuSO4+5H2O", "CuSO4+5H2O", "CuSO4+5H2O", "249.685", "249.685"},
        {"CaCl2*2H2O*2", "CaCl2+2H2O*2", "CaCl2+2H2O*2", "183.045", "183.04512"}, // later signs multiply
        {"CH3-CH2-OH", "CH3 CH2 OH", "CH3CH2OH", "46.068", "46.06844"},
        {"nacl", "nacl", "NaCl", "58.443", "58.44276928"},
        {"H2O", "H2O", "H2O", "18.015", "18.01528"},
        {"KMNO4", "KMNO4", "KMNO4", "Unknown element symbol", "Unknown element symbol"},
        {"EDTA", "EDTA", "EDTA", "Unknown element symbol", "Unknown element symbol"},
        {"123456789012345678901234567890", "12345678901234567890123456789", "12345678901234567890123456789",
         "1.235e+028", "1.23456789012346e028"}, // fixed format too wide: exponent form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto state = inputLineState();
        const auto mass = expr::RequestFormulaMass(state, c.line);
        EXPECT_FALSE(mass.tooLong);
        EXPECT_EQ(mass.prepared, c.prepared);
        EXPECT_EQ(mass.input, c.input);
        EXPECT_EQ(mass.display, c.display);
        EXPECT_EQ(mass.result, c.result);
        // Whatever the state held before, the request leaves fixed format with three digits.
        EXPECT_EQ(state.numberFormat, expr::NumberFormat::Fixed);
        EXPECT_EQ(state.digits, 3);
    }
}

TEST(RequestFormulaMass, ReadsTheTwoNumbersAndGivesZeroAfterAnError)
{
    auto state = inputLineState();
    auto mass = expr::RequestFormulaMass(state, "H2O");
    // A successful formula evaluation gives code 2; the key is the display rounded to three
    // decimals, while the molar mass keeps every digit.
    EXPECT_EQ(mass.evaluation.code(), 2);
    EXPECT_EQ(mass.lookupKey, 18.015);
    EXPECT_EQ(mass.molarMass, 18.01528);

    mass = expr::RequestFormulaMass(state, "Xx");
    EXPECT_EQ(mass.evaluation.code(), -1);
    // After a fault both numbers are zero, not the values of the previous request.
    EXPECT_EQ(mass.lookupKey, 0);
    EXPECT_EQ(mass.molarMass, 0);

    // Grouping or a decimal comma chosen earlier must not cut the key short.
    state.grouping = 1;
    state.decimalComma = 1;
    mass = expr::RequestFormulaMass(state, "C60");
    // The key must read the comma as a point and skip the grouping space in "1 181,799".
    EXPECT_EQ(mass.display, "720,642");
    EXPECT_EQ(mass.lookupKey, 720.642);
    mass = expr::RequestFormulaMass(state, "Au6");
    EXPECT_EQ(mass.display, "1 181,799");
    EXPECT_EQ(mass.lookupKey, 1181.799);
    EXPECT_EQ(mass.molarMass, 1181.799414);
}

TEST(RequestFormulaMass, ASettingCommandWeighsNothing)
{
    auto state = inputLineState();
    expr::RequestFormulaMass(state, "NaCl");
    // A line opening with '#', even after a space, is a setting command and gives zero for both
    // numbers.
    for (const char* line : {"#deg", "#mem", " #5", "#sci4"}) {
        const auto mass = expr::RequestFormulaMass(state, line);
        EXPECT_EQ(mass.lookupKey, 0) << line;
        EXPECT_EQ(mass.molarMass, 0) << line;
    }
    // The settings still take effect for the lines that follow.
    EXPECT_EQ(state.angleMode, expr::AngleMode::Degrees);
    EXPECT_EQ(expr::RequestFormulaMass(state, "KCl").lookupKey, 74.551);
}

// The display is the value rounded to three decimals; near the largest double that rounding can pass it
// ("1.798e+308" reads back infinite). Such a line weighs nothing rather than giving an infinite lookup key.
TEST(RequestFormulaMass, ADisplayRoundedPastTheLargestNumberWeighsNothing)
{
    auto state = inputLineState();
    for (const char* line : {"1.7976e308", "1.79769e308"}) {
        const auto mass = expr::RequestFormulaMass(state, line);
        EXPECT_EQ(mass.lookupKey, 0) << line;
        EXPECT_EQ(mass.molarMass, 0) << line;
    }
    // 1.7e308 displays as a value that reads back finite, so it is weighed normally.
    EXPECT_EQ(expr::RequestFormulaMass(state, "1.7e308").molarMass, 1.7e308);
}

TEST(RequestFormulaMass, RefusesALineOfMoreThanThirtyCharacters)
{
    auto state = inputLineState();
    state.display = "kept";
    // 31 characters is one past the limit, so the request gives tooLong and zero numbers without
    // evaluating.
    const std::string thirtyOne(31, 'H');
    const auto mass = expr::RequestFormulaMass(state, thirtyOne);
    EXPECT_TRUE(mass.tooLong);
    EXPECT_EQ(mass.lookupKey, 0);
    EXPECT_EQ(mass.molarMass, 0);
    EXPECT_EQ(state.display, "kept"); // nothing was evaluated
    EXPECT_EQ(expr::kTooLongText, "Expression is too long !");

    const auto thirty = expr::RequestFormulaMass(state, std::string(30, 'H'));
    EXPECT_FALSE(thirty.tooLong);
    // Preparation drops the last character, and 29 hydrogens weigh 29 × 1.00794 = 29.23026.
    EXPECT_EQ(thirty.prepared, std::string(29, 'H'));
    EXPECT_EQ(thirty.result, "29.23026");
}

TEST(RequestFormulaMass, KeepsAProductForTheMolarMassDialog)
{
    auto state = inputLineState();
    // With the last argument false the product is kept, so 2*58.44 gives 116.88; on the input line
    // the '*' becomes '+', giving 2+58.44 = 60.44.
    const auto dialog = expr::RequestFormulaMass(state, "2*58.44", false);
    EXPECT_EQ(dialog.prepared, "2*58.44");
    EXPECT_EQ(dialog.molarMass, 116.88);
    const auto line = expr::RequestFormulaMass(state, "2*58.44");
    EXPECT_EQ(line.molarMass, 60.44);
}

} // namespace
