/*
 * Checks the "AS PREPARED" section of the report against hand-computed text. Each test builds a
 * Case, which starts from the startup problem with sodium chloride as the compound. Case::section
 * stores the actual amount, runs calc::asPrepared on the problem, the compound and the input, and
 * hands its result to report::composeAsPreparedSection. The tests compare either the whole section
 * or chosen lines and its closing warning. The last test checks the stand-alone minimum-weight
 * note.
 */
#include "report/preparedsection.h"

#include "calc/densities.h"
#include "tests/core/calc_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::builtIn;

// Holds one problem, compound and input. The tests change these fields before calling section.
struct Case {
    calc::SolutionProblem problem = calc::startupProblem();
    data::CompoundRecord compound = builtIn("Sodium chloride");
    calc::AsPreparedInput input;

    // Both the formula weight and the hydrate formula weight are set to the compound's own weight,
    // so the problem's weights describe the compound held here.
    Case() { problem.formulaWeight = problem.hydrateFormulaWeight = compound.formulaWeight; }
    // Gives the composed section for one actual amount. The calculation is redone on each call, so
    // changes made to problem or input between calls take effect.
    std::string section(double actual)
    {
        input.actualAmount = actual;
        return report::composeAsPreparedSection(problem, compound, input, calc::asPrepared(problem, compound, input));
    }
};

TEST(PreparedSection, SaltWeighedIntoALitreFlask)
{
    // The numbers are those of the hand computation in calc_asprepared_test (BudgetOfTheWeighedSaltInALitreFlask):
    // 5.8512 g of NaCl in 1000 mL: 0.100118 mol/L, U = 0.000103 mol/L, shares 0.0743, 0, 10.2 and 89.7 %.
    Case c;
    // Adjacent literals split the text after each hex escape, because a following hex digit such
    // as 0 or C would otherwise extend the escape. The numbers can be checked by hand. The mass u
    // is 0.0001 × √2 / √3 = 8.16e-005 g, counting two readings. The flask u is 0.4 / √6 = 0.163
    // mL. The temperature u is 0.84 / √3 = 0.485 mL. U is 2 × 5.13e-005, which rounds to 0.000103
    // mol/L, and that is 0.102 % of 0.100118. The exponents are written with three digits.
    EXPECT_EQ(c.section(5.8512),
              "\r\n\r\nAS PREPARED:\r\n-------------\r\n"
              "    m(NaCl) weighed = 5.8512 g\r\n"
              "    c(NaCl) actual = 0.100118 mol/L\r\n"
              "    Deviation from 0.1 mol/L: +0.118 %\r\n"
              "    U (k = 2) = 0.000103 mol/L (0.102 %)\r\n"
              "\r\nUncertainty budget (GUM, JCGM 100): each input with its value, its limit, the distribution "
              "assumed, its standard uncertainty u and its share of the combined variance.\r\n\r\n"
              "    m, mass weighed: 5.8512 g, \xB1"
              "0.0001 g (2 readings, e = d), rectangular, u = 8.16e-005 g, share 0.0743 %\r\n"
              "    P, purity: 100 %, \xB1"
              "0 %, rectangular, u = 0 %, share 0 %\r\n"
              "    V0, flask tolerance: 1000 mL, \xB1"
              "0.4 mL (ISO 1042:1998 class A, 1000 mL), triangular, u = 0.163 mL, share 10.2 %\r\n"
              "    V0, temperature: 1000 mL, \xB1"
              "0.84 mL (\xB1"
              "4 K of 20 \xB0"
              "C), rectangular, u = 0.485 mL, share 89.7 %\r\n"
              "    u_c = 5.13e-005 mol/L\r\n"
              "\r\nMolar masses are taken as exact. U = 2 u_c covers about 95 % of the values the concentration may "
              "have.\r\n");
}

TEST(PreparedSection, NothingWithoutAnActualAmount)
{
    Case c;
    // An actual amount of zero gives no section at all.
    EXPECT_EQ(c.section(0), "");
    c.problem.formulaWeight = 0;
    // With a nonzero amount, a formula weight of zero still gives no section.
    EXPECT_EQ(c.section(5), "");
}

TEST(PreparedSection, StockMeasuredAndWarnings)
{
    Case c;
    c.compound = builtIn("Hydrochloric acid");
    c.problem.source = calc::SourceKind::Solution;
    // Case's constructor copied the sodium chloride weight, so the weights are set again to match
    // the new compound.
    c.problem.formulaWeight = c.problem.hydrateFormulaWeight = c.compound.formulaWeight;
    c.problem.concentration = {0.12, 37.25, 0};
    // Fills in the stock's density before the section is composed, because the measured volume is
    // turned into an amount through it.
    calc::deriveDensity(c.problem, c.compound, calc::kSource);
    c.input.device.toleranceML = 0; // from the table: a 9.9 mL one-mark pipette is in none
    const std::string text = c.section(9.9);
    // Streaming text prints the whole section when the search fails.
    EXPECT_NE(text.find("    V1 measured = 9.9 mL of 37.25 % HCl\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    c(HCl) actual = 0.119844 mol/L\r\n"), std::string::npos) << text;
    // The warning closes the section, after the note on the model.
    const std::string warning = "\r\nWarning: No one-mark pipette of 9.9 mL is listed for class A: enter its "
                                "tolerance. Until then the budget counts V1 as exact.\r\n";
    // Guards the substr below: size() - warning.size() would wrap around as an unsigned value if
    // the text were shorter than the warning.
    ASSERT_GE(text.size(), warning.size());
    EXPECT_EQ(text.substr(text.size() - warning.size()), warning);
}

TEST(PreparedSection, SaysWhyNoConcentrationWasComputed)
{
    Case c;
    c.problem.source = calc::SourceKind::Solution;
    c.problem.concentration = {0.5, 0, 0};
    // Index 1 of concentration holds the stock's value, as the hydrochloric acid test shows with
    // 37.25 %. Here it is 0, so the section shows the measured volume and explains why no
    // concentration follows.
    c.problem.concentrationUnit = {5, 5, 1};
    EXPECT_EQ(c.section(10), "\r\n\r\nAS PREPARED:\r\n-------------\r\n"
                             "    V1 measured = 10 mL of 0 mol/L NaCl\r\n"
                             "    The problem calls for no amount to compare with: the concentration prepared is not "
                             "computed.\r\n");
}

TEST(PreparedSection, MinimumWeightNoteStandsAlone)
{
    Case c;
    c.problem.concentration[0] = 0.001; // 0.058443 g, below 0.082 g
    // Both trailing arguments are left at their default values.
    const calc::MinimumWeight check = calc::checkMinimumWeight(c.problem, c.compound, {}, {});
    const std::string note = report::composeMinimumWeightNote(check, c.problem);
    // rfind with position 0 returns 0 only when the note starts with the given text, so this is a
    // prefix test.
    EXPECT_EQ(note.rfind("\r\nWarning: The mass to weigh, 0.05844 g, is below", 0), 0u) << note;
    EXPECT_EQ(note.substr(note.size() - 2), "\r\n");
    c.problem.concentration[0] = 0.1;
    // At 0.1 mol/L the mass is 100 times 0.058443 g, that is 5.8443 g, which is well above the
    // limit, so no note is written.
    EXPECT_EQ(report::composeMinimumWeightNote(calc::checkMinimumWeight(c.problem, c.compound, {}, {}), c.problem), "");
}

} // namespace
