/*
 * Tests CalculateQuantity, which fills a SolutionProblem's working values (standard
 * concentrations, volumes in litres, masses). It covers the four modes: a solid or a solution,
 * made up with water or with a second solution. It returns the texts for the two result fields and
 * a Missing code, which problem.missing repeats. Both fields stay empty whenever an input is
 * missing, impossible or would overflow, and the code names which one. Concentration row 0 is the
 * desired solution, row 1 the solid's purity or the first solution, and row 2 the second solution.
 * checkMolality and trimExponent are checked against worked numbers.
 */
#include "calc/quantity.h"

#include "calc/densities.h"
#include "data/units.h"
#include "tests/core/calc_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using calc::CalculateQuantity;
using calc::SolutionProblem;
using testing_support::plainSolute;

// Starts from the startup problem with an anhydrous solute, so the plain and hydrate formula
// weights are equal.
SolutionProblem saltProblem(double formulaWeight = 58.44)
{
    SolutionProblem problem = calc::startupProblem();
    problem.formulaWeight = formulaWeight;
    problem.hydrateFormulaWeight = formulaWeight;
    return problem;
}

TEST(Quantity, SolidInWaterWithoutDensityModel)
{
    SolutionProblem problem = saltProblem();
    const auto result = CalculateQuantity(problem, plainSolute());
    EXPECT_TRUE(result.ran);
    // concentrationStd is in g/L, so 5.844 g/L over the 1 L volume means 5.844 g is weighed. The
    // water is that volume less the mass at 1 g/mL: 0.994156 L, shown as 994.
    EXPECT_DOUBLE_EQ(problem.concentrationStd[0], 5.844);
    EXPECT_EQ(result.first, "5.844");
    EXPECT_DOUBLE_EQ(problem.volumeL[2], 1 - 0.005844);
    EXPECT_EQ(result.second, "994");
}

TEST(Quantity, PurityDividesTheMassAndStaysInTheProblem)
{
    SolutionProblem problem = saltProblem();
    problem.concentration[1] = 50;
    const auto result = CalculateQuantity(problem, plainSolute());
    // At 50 % purity the weighed mass doubles: 5.844 / 0.5 = 11.688 g, and solidMass keeps it.
    EXPECT_EQ(result.first, "11.688");
    EXPECT_DOUBLE_EQ(problem.solidMass, 11.688);
}

// A purity outside (0, 100 %] or a hydrate number outside 0..200 describes no solid: nothing is weighed
// (a purity of -50 % used to give -11.689 g, a hydrate of -1 a mass 18 g/mol short).
TEST(Quantity, ImpossiblePurityOrHydrateGivesNoMass)
{
    // Each row gives a purity in its unit (0 fraction, 1 percent, 3 ppm) and a hydrate number. An
    // impossible one must leave both fields empty and be named in missing.
    const struct {
        const char* name;
        double purity;
        int purityUnit;
        double hydrate;
        calc::Missing missing;
    } cases[] = {
        {"negative purity", -50, 1, 0, calc::Missing::Purity},
        {"zero purity", 0, 1, 0, calc::Missing::Purity},
        {"purity above 100 %", 150, 1, 0, calc::Missing::Purity},
        {"fraction above 1", 1.5, 0, 0, calc::Missing::Purity},
        {"ppm above a million", 2e6, 3, 0, calc::Missing::Purity},
        {"negative hydrate", 100, 1, -1, calc::Missing::Hydrate},
        {"hydrate beyond 200 waters", 100, 1, 1e308, calc::Missing::Hydrate},
        {"pure", 100, 1, 0, calc::Missing::Nothing},
        {"pure as a fraction", 1, 0, 0, calc::Missing::Nothing},
        {"half pure, pentahydrate", 50, 1, 5, calc::Missing::Nothing},
        {"tiny purity", 1e-6, 1, 0, calc::Missing::Nothing},
    };
    for (const auto& row : cases) {
        SolutionProblem problem = saltProblem();
        auto compound = plainSolute();
        problem.concentration[1] = row.purity;
        problem.concentrationUnit[1] = row.purityUnit;
        // Going through setHydrateNumber makes hydrateTenths and the hydrate formula weight change
        // together.
        calc::setHydrateNumber(problem, compound, row.hydrate);
        const auto result = CalculateQuantity(problem, compound);
        EXPECT_TRUE(result.ran) << row.name;
        EXPECT_EQ(result.missing, row.missing) << row.name;
        EXPECT_EQ(problem.missing, row.missing) << row.name;
        if (row.missing == calc::Missing::Nothing) {
            EXPECT_FALSE(result.first.empty()) << row.name;
            EXPECT_GT(problem.mass, 0) << row.name;
        } else {
            EXPECT_EQ(result.first, "") << row.name;
            EXPECT_EQ(result.second, "") << row.name;
        }
    }
}

TEST(Quantity, HydrateMassCountsTheWaterOfCrystallisation)
{
    SolutionProblem problem = saltProblem(159.609);
    auto compound = plainSolute("CuSO4", "Copper(II) sulfate");
    calc::setHydrateNumber(problem, compound, 5);
    EXPECT_EQ(compound.hydrateTenths, 50);
    CalculateQuantity(problem, compound);
    // 0.1 × 1 × (159.609 + 90.0764) is about 24.97 g, so the water of crystallisation is weighed
    // along with the salt.
    EXPECT_DOUBLE_EQ(problem.solidMass, 0.1 * 1 * (159.609 + 5 * 18.01528));
}

TEST(Quantity, DilutingAStockSolution)
{
    SolutionProblem problem = saltProblem();
    // Diluting 10 mol/L down to 1 mol/L in 1000 mL takes 1000 × 1/10 = 100 mL of stock and 900 mL
    // of water.
    problem.concentration = {1, 10, 0};
    problem.concentrationUnit = {5, 5, 1};
    auto compound = plainSolute();
    problem.source = calc::SourceKind::Solution;
    const auto result = CalculateQuantity(problem, compound);
    EXPECT_EQ(result.first, "100");
    EXPECT_EQ(result.second, "900");

    // A stock solution of concentration 0 gives nothing, and the earlier volumes stay.
    problem.concentration[1] = 0;
    const auto empty = CalculateQuantity(problem, compound);
    EXPECT_EQ(empty.first, "");
    EXPECT_EQ(empty.second, "");
    // The failed run leaves volumeL[1] at the 0.1 L of the run before it.
    EXPECT_DOUBLE_EQ(problem.volumeL[1], 0.1);
}

TEST(Quantity, MixingTwoSolutions)
{
    SolutionProblem problem = saltProblem();
    // Mixing 5 and 1 mol/L to reach 2 mol/L: x·5 + (1−x)·1 = 2 gives x = 0.25, so 250 mL of the
    // first and 750 mL of the second.
    problem.concentration = {2, 5, 1};
    problem.concentrationUnit = {5, 5, 5};
    auto compound = plainSolute();
    problem.source = calc::SourceKind::Solution;
    problem.diluent = calc::DiluentKind::Solution;
    auto result = CalculateQuantity(problem, compound);
    EXPECT_EQ(result.first, "250");
    EXPECT_EQ(result.second, "750");

    // Equal concentrations (both 0, or both the same) make no new volumes.
    for (double c : {0.0, 3.0}) {
        problem.concentration[1] = c;
        problem.concentration[2] = c;
        result = CalculateQuantity(problem, compound);
        EXPECT_EQ(result.first, "") << c;
        EXPECT_EQ(result.second, "") << c;
    }
}

TEST(Quantity, SolidInASecondSolution)
{
    SolutionProblem problem = saltProblem();
    // The second solution brings 0.5 mol/L over the full 1000 mL, so the solid supplies the other
    // 0.5 mol/L: 0.5 × 58.44 = 29.22 g at 100 % purity.
    problem.concentration = {1, 100, 0.5};
    problem.concentrationUnit = {5, 1, 5};
    auto compound = plainSolute();
    problem.diluent = calc::DiluentKind::Solution;
    auto result = CalculateQuantity(problem, compound);
    EXPECT_EQ(result.first, "29.22");
    EXPECT_EQ(result.second, "1000");

    problem.concentration[2] = 0;
    result = CalculateQuantity(problem, compound);
    EXPECT_EQ(result.first, "");
    EXPECT_EQ(result.second, "");
}

TEST(Quantity, MolalityCountsTheWholeVolumeAsWater)
{
    SolutionProblem problem = saltProblem();
    problem.concentration[0] = 1;
    problem.concentrationUnit[0] = 7;
    CalculateQuantity(problem, plainSolute());
    // Unit 7 treats the whole 1 L as water of 0.998204 kg/L, so 1 mol/kg becomes 0.998204 × 58.44
    // g/L.
    EXPECT_DOUBLE_EQ(problem.concentrationStd[0], 0.998204 * 58.44);
}

TEST(Quantity, MassFractionWithoutDesiredDensityGivesNothing)
{
    // A new problem has no desired density, and a mass fraction needs one to give mass per volume,
    // so concentrationStd stays 0.
    SolutionProblem problem = calc::newProblem();
    problem.formulaWeight = problem.hydrateFormulaWeight = 58.44;
    problem.concentration[0] = 5;
    problem.concentrationUnit[0] = 1;
    const auto result = CalculateQuantity(problem, plainSolute());
    EXPECT_DOUBLE_EQ(problem.concentrationStd[0], 0);
    EXPECT_EQ(result.first, "");
    EXPECT_EQ(result.second, "");
}

TEST(Quantity, NoSoluteComputesNothing)
{
    SolutionProblem problem = calc::startupProblem();
    // The startup problem has no formula weight, so nothing runs and even volumeL[2] keeps its 42.
    problem.volumeL[2] = 42;
    const auto result = CalculateQuantity(problem, plainSolute());
    EXPECT_FALSE(result.ran);
    EXPECT_DOUBLE_EQ(problem.volumeL[2], 42);
}

TEST(Quantity, WaterVolumeTexts)
{
    // The cases pin the water-volume format: two significant digits for small values, whole
    // numbers up to nine digits, and a trimmed exponent beyond that.
    const struct {
        double volumeML;
        const char* shown;
    } cases[] = {{9.5, "9.5"},
                 {0.123, "0.12"},
                 {12.7, "13"},
                 {0.000012345, "1.2e-5"},
                 {-3.25, "-3.2"},
                 {999999999, "999999999"}, // nine digits still fit the field
                 {1e12, "1e+012"},         // never a long row of digits (1e308 mL gave 309 of them)
                 {1.2345678e300, "1.2346e+300"}};
    for (const auto& row : cases) {
        SolutionProblem problem = saltProblem();
        problem.volume[0] = row.volumeML;
        // A 1e-9 g/L solute leaves the water equal to the final volume, so each row tests the
        // formatting alone.
        problem.concentration[0] = 1e-9;
        problem.concentrationUnit[0] = 8; // g/L: the water is practically the whole volume
        EXPECT_EQ(CalculateQuantity(problem, plainSolute()).second, row.shown) << row.volumeML;
    }
}

TEST(Quantity, ExponentTrimming)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"1.2346e-005", "1.2346e-5"},
                 {"1.2346e+012", "1.2346e+012"},
                 {"1e+100", "1e+100"},
                 {"5.844", "5.844"},
                 {"", ""},
                 {"1e-00", "1e-00"}};
    // Only a negative exponent loses its leading zeros (e-005 becomes e-5); positive and all-zero
    // exponents stay as they are.
    for (const auto& row : cases)
        EXPECT_EQ(calc::trimExponent(row.in), row.out) << row.in;
}

TEST(Quantity, SodiumChlorideUsesItsDensityModelForTheWater)
{
    const auto nacl = testing_support::builtIn("Sodium chloride");
    SolutionProblem problem = saltProblem(nacl.formulaWeight);
    const auto result = CalculateQuantity(problem, nacl);
    // With NaCl's model the water comes from the solution's density instead of the 1 g/mL
    // estimate, giving 992 mL rather than 994.
    EXPECT_EQ(result.first, "5.8443");
    EXPECT_EQ(result.second, "992");
}

TEST(Quantity, WaterSearchFinishesWhateverTheConcentration)
{
    const auto nacl = testing_support::builtIn("Sodium chloride");
    const double inf = std::numeric_limits<double>::infinity();
    // Every extreme or non-number concentration must still end the water search with a new value,
    // never the stale 123.
    for (double c0 : {1e300, -1e300, 1e12, -5.0, inf, -inf, std::nan("")}) {
        SolutionProblem problem = saltProblem(nacl.formulaWeight);
        problem.concentration[0] = c0;
        problem.concentrationUnit[0] = 8;
        problem.volumeL[2] = 123; // an earlier result must not survive
        CalculateQuantity(problem, nacl);
        EXPECT_NE(problem.volumeL[2], 123) << c0;
    }
    // A concentration below -10 g/L leaves nothing to search: the 1 g/mL estimate stands.
    SolutionProblem problem = saltProblem(nacl.formulaWeight);
    problem.concentration[0] = -50;
    problem.concentrationUnit[0] = 8;
    CalculateQuantity(problem, nacl);
    // -50 g/L in 1 L is a mass of -50 g, so at the 1 g/mL estimate the water is 1 − (−0.05) = 1.05
    // L.
    EXPECT_DOUBLE_EQ(problem.volumeL[2], 1.05);
}

} // namespace

namespace {

bool everyWorkingValueFinite(const SolutionProblem& p)
{
    // Checks all three rows of volumes, litres, standard concentrations and densities, then the
    // masses and the standard water density.
    for (int i = 0; i < 3; ++i) {
        for (double value : {p.volume[i], p.volumeL[i], p.concentrationStd[i], p.densityStd[i]}) {
            if (!std::isfinite(value))
                return false;
        }
    }
    return std::isfinite(p.mass) && std::isfinite(p.solidMass) && std::isfinite(p.waterDensityStd);
}

} // namespace

// Numbers that overflow or vanish on the way give no result at all, never inf or nan in a field or in
// the working values the report and the saved state print.
TEST(Quantity, OverflowingOrVanishingNumbersGiveNoResult)
{
    const auto nacl = testing_support::builtIn("Sodium chloride");
    const struct {
        const char* name;
        void (*set)(SolutionProblem&, data::CompoundRecord&);
    } cases[] = {
        {"1e300 L of 1e300 mol/L",
         [](SolutionProblem& p, data::CompoundRecord&) {
             // 1e300 L times 1e300 mol/L is past the double range, so the mass would be infinite.
             p.volume[0] = 1e300;
             p.volumeUnit[0] = 2; // L
             p.concentration[0] = 1e300;
         }},
        {"1e307 mol/L", [](SolutionProblem& p, data::CompoundRecord&) { p.concentration[0] = 1e307; }},
        {"purity 1e-320 %", [](SolutionProblem& p, data::CompoundRecord&) { p.concentration[1] = 1e-320; }},
        {"first solution of 1e-320 %",
         [](SolutionProblem& p, data::CompoundRecord&) {
             p.source = calc::SourceKind::Solution;
             p.concentration[1] = 1e-320;
             // The negative density makes this a typed 1 kg/L, so only the vanishing concentration
             // can stop the run.
             p.density[1] = -1.0;
         }},
        {"first solution of density 1e-320 kg/L",
         [](SolutionProblem& p, data::CompoundRecord&) {
             p.source = calc::SourceKind::Solution;
             p.concentration[1] = 20;
             // A finite mass divided by this density would give an infinite volume.
             p.density[1] = -1e-320;
         }},
        {"final volume -1 mL of 1e308 mol/L",
         [](SolutionProblem& p, data::CompoundRecord&) {
             p.volume[0] = -1;
             p.concentration[0] = 1e308;
         }},
        {"molar mass 1e300",
         [](SolutionProblem& p, data::CompoundRecord&) { p.formulaWeight = p.hydrateFormulaWeight = 1e300; }},
    };
    for (const auto& row : cases) {
        SolutionProblem problem = saltProblem(nacl.formulaWeight);
        auto compound = nacl;
        row.set(problem, compound);
        const auto result = CalculateQuantity(problem, compound);
        // Each case must report NotFinite, which is distinct from any missing input.
        EXPECT_EQ(result.missing, calc::Missing::NotFinite) << row.name;
        EXPECT_EQ(result.first, "") << row.name;
        EXPECT_EQ(result.second, "") << row.name;
        EXPECT_TRUE(everyWorkingValueFinite(problem)) << row.name;
    }
}

// Each result that stays empty says what is missing, so that the report can say where to enter it.
TEST(Quantity, AnEmptyResultSaysWhatIsMissing)
{
    using calc::Missing;
    // Only its formula weight is used, because each case runs on a plain HI record with no density
    // model, so mass fractions need typed densities.
    const auto hi = testing_support::builtIn("Hydroiodic acid");
    const struct {
        const char* name;
        calc::Mode mode;
        std::array<double, 3> concentration;
        std::array<std::int32_t, 3> unit;
        std::array<double, 3> density;
        double volume;
        Missing missing;
    } cases[] = {
        {"no final volume", calc::Mode::SolidInWater, {0.1, 100, 0}, {5, 1, 1}, {0, 0, 0}, 0, Missing::FinalVolume},
        {"no desired concentration",
         calc::Mode::SolidInWater,
         {0, 100, 0},
         {5, 1, 1},
         {0, 0, 0},
         1000,
         Missing::DesiredConcentration},
        {"desired mass fraction of unknown density",
         calc::Mode::SolidInWater,
         {5, 100, 0},
         {1, 1, 1},
         {0, 0, 0},
         1000,
         Missing::DesiredDensity},
        {"desired mass fraction of unknown density, diluted",
         calc::Mode::Dilution,
         {5, 10, 0},
         {1, 5, 1},
         {0, 0, 0},
         1000,
         Missing::DesiredDensity},
        {"first solution of concentration 0",
         calc::Mode::Dilution,
         {0.1, 0, 0},
         {5, 5, 1},
         {0, 0, 0},
         1000,
         Missing::SourceConcentration},
        {"first solution of unknown density",
         calc::Mode::Dilution,
         {0.1, 30, 0},
         {5, 1, 1},
         {0, 0, 0},
         1000,
         Missing::SourceDensity},
        {"second solution of concentration 0",
         calc::Mode::SolidInSolution,
         {0.1, 100, 0},
         {5, 1, 5},
         {0, 0, 0},
         1000,
         Missing::SecondConcentration},
        {"second solution of unknown density",
         calc::Mode::Mixing,
         {0.1, 2, 5},
         {5, 5, 1},
         {0, 0, 0},
         1000,
         Missing::SecondDensity},
        {"two equal solutions",
         calc::Mode::Mixing,
         {0.1, 2, 2},
         {5, 5, 5},
         {0, 0, 0},
         1000,
         Missing::EqualConcentrations},
        {"diluted by a known first solution",
         calc::Mode::Dilution,
         {0.1, 30, 0},
         {5, 1, 1},
         {0, -1.29, 0},
         1000,
         Missing::Nothing},
    };
    for (const auto& row : cases) {
        SolutionProblem problem = saltProblem(hi.formulaWeight);
        data::CompoundRecord compound = plainSolute("HI", "Hydrogen iodide");
        testing_support::setMode(problem, row.mode);
        problem.concentration = row.concentration;
        problem.concentrationUnit = row.unit;
        problem.density = row.density;
        problem.volume[0] = row.volume;
        // A stale first volume must not make an incomplete run look finished.
        problem.volume[1] = 13.1927; // an earlier problem's result
        const auto result = CalculateQuantity(problem, compound);
        EXPECT_EQ(result.missing, row.missing) << row.name;
        EXPECT_EQ(result.first.empty(), row.missing != Missing::Nothing) << row.name;
        EXPECT_EQ(calc::missingText(row.missing).starts_with("Not computed: "), row.missing != Missing::Nothing)
            << row.name;
    }
}

TEST(Quantity, WaterOfNoKnownDensityStopsAMolality)
{
    SolutionProblem problem = saltProblem();
    problem.concentrationUnit[0] = 7; // mol/kg
    // 1e308 degrees has no water density, so waterDensity becomes 0, and a molality, which needs
    // it, reports WaterDensity.
    calc::setWaterTemperature(problem, 1e308);
    EXPECT_EQ(problem.waterDensity, 0);
    const auto result = CalculateQuantity(problem, plainSolute());
    EXPECT_EQ(result.missing, calc::Missing::WaterDensity);
    EXPECT_EQ(result.first, "");
}

// The exact mass for a molality: w = bM / (1 + bM) of a solution of the model's density, against the
// calculation's c0 = b d(H2O) M.
TEST(Quantity, MolalityFarFromDiluteIsCheckedAgainstTheExactMass)
{
    const auto glucose = testing_support::builtIn("Glucose");
    SolutionProblem problem = saltProblem(glucose.formulaWeight);
    problem.volume[0] = 1;
    problem.volumeUnit[0] = 2; // L
    problem.concentration[0] = 0.59;
    problem.concentrationUnit[0] = 7;
    CalculateQuantity(problem, glucose);
    // The dilute formula gives about 106.1 g for 0.59 mol/kg glucose in 1 L. The exact mass, from
    // the model's 1.036 g/mL, comes out more than 5 % lower.
    EXPECT_NEAR(problem.solidMass, 106.1, 0.05);
    auto check = calc::checkMolality(problem, glucose);
    EXPECT_TRUE(check.noteworthy);
    EXPECT_TRUE(check.exact);
    // b in mol/kg times M in g/mol, over 1000, is kilograms of solute per kilogram of water, and w
    // is the solution's mass fraction.
    const double bm = 0.59e-3 * glucose.formulaWeight;
    const double w = bm / (1 + bm);
    EXPECT_NEAR(check.densityGPerML, 1.036, 0.002);
    EXPECT_NEAR(check.exactMassG, w * check.densityGPerML * 1000, 1e-9);
    EXPECT_NEAR(check.differencePercent, (check.exactMassG - problem.solidMass) / problem.solidMass * 100, 1e-9);
    EXPECT_LT(check.differencePercent, -5);

    // Dilute: the two agree within 0.5 %, nothing to say.
    problem.concentration[0] = 0.01;
    CalculateQuantity(problem, glucose);
    EXPECT_FALSE(calc::checkMolality(problem, glucose).noteworthy);

    // Without a density model: b M grams of solute per kilogram of water make it exact.
    problem.concentration[0] = 0.59;
    const auto plain = plainSolute("C6H12O6", "Sugar");
    CalculateQuantity(problem, plain);
    // Without a model there is no density for an exact mass, so the check reports grams per
    // kilogram of water instead: 0.59 × M.
    check = calc::checkMolality(problem, plain);
    EXPECT_TRUE(check.noteworthy);
    EXPECT_FALSE(check.exact);
    EXPECT_NEAR(check.soluteGPerKgWater, bm * 1000, 1e-9);

    // Only a molality, and only a solid in water.
    problem.concentrationUnit[0] = 5;
    CalculateQuantity(problem, glucose);
    EXPECT_FALSE(calc::checkMolality(problem, glucose).noteworthy);
}
