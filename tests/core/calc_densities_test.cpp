/*
 * Tests how densities are derived and converted in a SolutionProblem. deriveDensity fills
 * density[row] from the compound's model or its reagent percent and returns the text for that
 * row's field. The text is a number, "" when there is no density, or nullopt when the field is
 * left as it stands. A negative density stands for one the user typed, and both derivation and
 * unit changes keep its number. The setters for density unit, temperature unit, water temperature
 * and hydrate number are checked for the values they rescale.
 */
#include "calc/densities.h"

#include "data/density.h"
#include "tests/core/calc_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using calc::SolutionProblem;

TEST(Densities, StartAndNewDifferOnlyInTheDesiredDensity)
{
    // The startup problem differs from a new one only in row 0's density, which holds water at 20
    // °C.
    SolutionProblem start = calc::startupProblem();
    const SolutionProblem fresh = calc::newProblem();
    EXPECT_DOUBLE_EQ(start.density[0], 0.9982);
    EXPECT_DOUBLE_EQ(fresh.density[0], 0);
    start.density[0] = 0;
    EXPECT_EQ(start.density, fresh.density);
    EXPECT_DOUBLE_EQ(fresh.waterDensity, 0.998204);
    EXPECT_DOUBLE_EQ(fresh.temperatureC, 20);
}

TEST(Densities, ModelGivesWaterAtZeroPercentAndCountsTheHydrateForSources)
{
    const auto cuso4 = testing_support::builtIn("Copper(II) sulfate"); // pentahydrate with a model
    SolutionProblem problem = calc::startupProblem();
    problem.formulaWeight = cuso4.formulaWeight;
    // A pentahydrate weighs the anhydrous salt plus five waters of kWaterFormulaWeight each.
    problem.hydrateFormulaWeight = cuso4.formulaWeight + 5 * calc::kWaterFormulaWeight;
    problem.concentrationUnit = {1, 1, 1};

    problem.concentration[0] = 0;
    // At zero concentration the model yields pure water at the problem's 20 °C, printed to four
    // decimals.
    EXPECT_EQ(calc::deriveDensity(problem, cuso4, 0), "0.9982");
    EXPECT_DOUBLE_EQ(problem.density[0], data::WaterDensity(20));

    problem.source = calc::SourceKind::Solution;
    problem.concentration[1] = 40;
    calc::deriveDensity(problem, cuso4, 1);
    // A source solution's percent is of the hydrate, so the model gets only the anhydrous share:
    // 40 % times FW over hydrate FW, about 25.6 % for the pentahydrate.
    const double w = 40 * problem.formulaWeight / problem.hydrateFormulaWeight;
    EXPECT_DOUBLE_EQ(problem.density[1], data::SolutionDensity(w, cuso4.densityCoefficients));

    // The desired solution's mass fraction is of the anhydrous salt.
    problem.concentration[0] = 10;
    calc::deriveDensity(problem, cuso4, 0);
    EXPECT_DOUBLE_EQ(problem.density[0], data::SolutionDensity(10, cuso4.densityCoefficients));
}

TEST(Densities, WithoutModelOnlyTheReagentPercentHasADensity)
{
    auto reagent = testing_support::plainSolute("HNO3", "Acid");
    reagent.reagentPercent = 37.2;
    reagent.densityCoefficients[0] = 1.19;
    SolutionProblem problem = calc::startupProblem();
    problem.source = calc::SourceKind::Solution;
    problem.concentration[1] = 37.2;
    // Without a model, only a concentration equal to reagentPercent has a density, taken from
    // coefficient 0. So 37.2 % gives 1.1900, while 37.3 % gives none and zeroes the row.
    EXPECT_EQ(calc::deriveDensity(problem, reagent, 1), "1.1900");
    problem.concentration[1] = 37.3;
    EXPECT_EQ(calc::deriveDensity(problem, reagent, 1), "");
    EXPECT_DOUBLE_EQ(problem.density[1], 0);
}

TEST(Densities, TypedDensityStaysAndOtherUnitsLeaveTheEdit)
{
    const auto nacl = testing_support::builtIn("Sodium chloride");
    SolutionProblem problem = calc::startupProblem();
    problem.concentrationUnit[0] = 1;
    problem.density[0] = -1.19;
    // A negative density is a typed one, so deriveDensity returns nullopt and leaves both the
    // field and the number as they are.
    EXPECT_EQ(calc::deriveDensity(problem, nacl, 0), std::nullopt);
    EXPECT_DOUBLE_EQ(problem.density[0], -1.19);

    problem.density[0] = 0.5;
    problem.concentrationUnit[0] = 5; // mol/L: no density is derived
    EXPECT_EQ(calc::deriveDensity(problem, nacl, 0), std::nullopt);
    EXPECT_DOUBLE_EQ(problem.density[0], 0.5);

    // The solid's purity has no density, even one the user typed.
    problem.density[1] = -1.5;
    // Row 1 of a solid source holds its purity, so any density there is cleared.
    EXPECT_EQ(calc::deriveDensity(problem, nacl, 1), "");
    EXPECT_DOUBLE_EQ(problem.density[1], 0);
}

TEST(Densities, ModelFarOutsideItsRangeGivesNoDensity)
{
    const auto nacl = testing_support::builtIn("Sodium chloride");
    SolutionProblem problem = calc::startupProblem();
    problem.concentrationUnit[0] = 0;
    // Each value lies far beyond the model's range, so the field shows empty and the density is
    // zeroed rather than extrapolated or infinite.
    for (double c : {1e6, 1e300, std::numeric_limits<double>::infinity()}) {
        problem.concentration[0] = c;
        EXPECT_EQ(calc::deriveDensity(problem, nacl, 0), "") << c;
        EXPECT_DOUBLE_EQ(problem.density[0], 0);
    }
}

TEST(Densities, DensityUnitChangeKeepsDerivedValuesAndTypedNumbers)
{
    SolutionProblem problem = calc::startupProblem(); // derived 0.9982 kg/L in row 0
    problem.density[1] = -1.19;
    // Switching from kg/L to g/L multiplies derived densities by 1000 (0.9982 becomes 998.2), and
    // the water density likewise, while the typed -1.19 keeps its number.
    calc::setDensityUnit(problem, 1); // g/L
    EXPECT_DOUBLE_EQ(problem.density[0], 998.2);
    EXPECT_DOUBLE_EQ(problem.density[1], -1.19);
    EXPECT_DOUBLE_EQ(problem.waterDensity, 998.204);
}

TEST(Densities, TemperatureUnitsAndWaterDensity)
{
    SolutionProblem problem = calc::startupProblem();
    // Unit 1 adds an offset of 273.16, so 20 becomes 293.16, and going back to unit 0 restores 20.
    calc::setTemperatureUnit(problem, 1);
    EXPECT_DOUBLE_EQ(problem.waterTemperature, 293.16);
    calc::setTemperatureUnit(problem, 0);
    EXPECT_DOUBLE_EQ(problem.waterTemperature, 20);

    calc::setTemperatureUnit(problem, 2);
    // 86 °F converts to 30 °C in temperatureC, and waterDensity follows it in the problem's
    // density unit.
    calc::setWaterTemperature(problem, 86); // °F
    EXPECT_NEAR(problem.temperatureC, 30, 1e-12);
    EXPECT_DOUBLE_EQ(problem.waterDensity, 1000 * data::WaterDensity(problem.temperatureC) / 1000);
}

TEST(Densities, HemihydrateAndAbsurdHydrateNumbers)
{
    SolutionProblem problem = calc::startupProblem();
    problem.formulaWeight = 100;
    auto compound = testing_support::plainSolute();
    // Hydrate numbers are stored in tenths, so 0.5 becomes 5 and the hydrate formula weight grows
    // by half of 18.01528, which is 9.00764.
    calc::setHydrateNumber(problem, compound, 0.5);
    EXPECT_EQ(compound.hydrateTenths, 5);
    EXPECT_DOUBLE_EQ(problem.hydrateFormulaWeight, 100 + 9.00764);
    // Numbers beyond the int range clamp to its limits instead of overflowing the conversion.
    calc::setHydrateNumber(problem, compound, 1e300);
    EXPECT_EQ(compound.hydrateTenths, std::numeric_limits<int>::max());
    calc::setHydrateNumber(problem, compound, -1e300);
    EXPECT_EQ(compound.hydrateTenths, std::numeric_limits<int>::min());
}

} // namespace
