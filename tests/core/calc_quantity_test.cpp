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
    EXPECT_EQ(result.first, "11.688");
    EXPECT_DOUBLE_EQ(problem.solidMass, 11.688);

    // A purity of 0 cannot divide: the pure mass stands.
    problem.concentration[1] = 0;
    EXPECT_EQ(CalculateQuantity(problem, plainSolute()).first, "5.844");
}

TEST(Quantity, HydrateMassCountsTheWaterOfCrystallisation)
{
    SolutionProblem problem = saltProblem(159.609);
    auto compound = plainSolute("CuSO4", "Copper(II) sulfate");
    calc::setHydrateNumber(problem, compound, 5);
    EXPECT_EQ(compound.hydrateTenths, 50);
    CalculateQuantity(problem, compound);
    EXPECT_DOUBLE_EQ(problem.solidMass, 0.1 * 1 * (159.609 + 5 * 18.01528));
}

TEST(Quantity, DilutingAStockSolution)
{
    SolutionProblem problem = saltProblem();
    problem.concentration = {1, 10, 0};
    problem.concentrationUnit = {5, 5, 1};
    auto compound = plainSolute();
    compound.sourceKind = calc::kSolutionSource;
    const auto result = CalculateQuantity(problem, compound);
    EXPECT_EQ(result.first, "100");
    EXPECT_EQ(result.second, "900");

    // A stock solution of concentration 0 gives nothing, and the earlier volumes stay.
    problem.concentration[1] = 0;
    const auto empty = CalculateQuantity(problem, compound);
    EXPECT_EQ(empty.first, "");
    EXPECT_EQ(empty.second, "");
    EXPECT_DOUBLE_EQ(problem.volumeL[1], 0.1);
}

TEST(Quantity, MixingTwoSolutions)
{
    SolutionProblem problem = saltProblem();
    problem.concentration = {2, 5, 1};
    problem.concentrationUnit = {5, 5, 5};
    auto compound = plainSolute();
    compound.sourceKind = calc::kSolutionSource;
    compound.diluentKind = calc::kSolutionDiluent;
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
    problem.concentration = {1, 100, 0.5};
    problem.concentrationUnit = {5, 1, 5};
    auto compound = plainSolute();
    compound.diluentKind = calc::kSolutionDiluent;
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
    EXPECT_DOUBLE_EQ(problem.concentrationStd[0], 0.998204 * 58.44);
}

TEST(Quantity, MassFractionWithoutDesiredDensityGivesNothing)
{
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
    problem.volumeL[2] = 42;
    const auto result = CalculateQuantity(problem, plainSolute());
    EXPECT_FALSE(result.ran);
    EXPECT_DOUBLE_EQ(problem.volumeL[2], 42);
}

TEST(Quantity, WaterVolumeTexts)
{
    const struct {
        double volumeML;
        const char* shown;
    } cases[] = {{9.5, "9.5"}, {0.123, "0.12"}, {12.7, "13"}, {0.000012345, "1.2e-5"}, {-3.25, "-3.2"}};
    for (const auto& row : cases) {
        SolutionProblem problem = saltProblem();
        problem.volume[0] = row.volumeML;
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
    for (const auto& row : cases)
        EXPECT_EQ(calc::trimExponent(row.in), row.out) << row.in;
}

TEST(Quantity, SodiumChlorideUsesItsDensityModelForTheWater)
{
    const auto nacl = testing_support::builtIn("Sodium chloride");
    SolutionProblem problem = saltProblem(nacl.formulaWeight);
    const auto result = CalculateQuantity(problem, nacl);
    EXPECT_EQ(result.first, "5.8443");
    EXPECT_EQ(result.second, "992");
}

TEST(Quantity, WaterSearchFinishesWhateverTheConcentration)
{
    const auto nacl = testing_support::builtIn("Sodium chloride");
    const double inf = std::numeric_limits<double>::infinity();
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
    EXPECT_DOUBLE_EQ(problem.volumeL[2], 1.05);
}

} // namespace
