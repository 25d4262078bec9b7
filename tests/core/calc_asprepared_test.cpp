// The concentration actually prepared and its uncertainty budget, against values computed by hand from the
// stated model (each hand computation is written out so that it can be redone with a calculator), and the
// minimum-weight check at its boundary.
#include "calc/asprepared.h"

#include "calc/densities.h"
#include "data/units.h"
#include "tests/core/calc_fixture.h"
#include "text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using calc::AsPreparedInput;
using calc::AsPreparedResult;
using calc::AsPreparedStatus;
using calc::BudgetInput;
using calc::Distribution;
using calc::SolutionProblem;
using calc::WarningCode;
using testing_support::builtIn;
using testing_support::plainSolute;

// Unit indexes.
constexpr int kPercent = 1;
constexpr int kMolPerL = 5;
constexpr int kMolPerKg = 7;
constexpr int kMicrolitre = 0;
constexpr int kLitre = 2;
constexpr int kMilligram = 1;

// A problem set up as the form leaves it: compound, mode, values, units, and the densities the form derives
// for every concentration entered as a mass fraction.
struct Bench {
    SolutionProblem problem = calc::startupProblem();
    data::CompoundRecord compound;
    AsPreparedInput input;

    Bench(data::CompoundRecord solute, calc::Mode mode, std::array<double, 3> concentration,
          std::array<std::int32_t, 3> units, double volumeML, double waters = 0)
        : compound(solute)
    {
        testing_support::setMode(problem, mode);
        problem.formulaWeight = compound.formulaWeight != 0 ? compound.formulaWeight : 58.443;
        calc::setHydrateNumber(problem, compound, waters);
        problem.volume[0] = volumeML;
        problem.concentration = concentration;
        problem.concentrationUnit = units;
        for (int role = 0; role < 3; ++role)
            calc::deriveDensity(problem, compound, role);
    }
    AsPreparedResult run(double actual)
    {
        input.actualAmount = actual;
        return calc::asPrepared(problem, compound, input);
    }
};

data::CompoundRecord salt()
{
    return builtIn("Sodium chloride"); // M = 58.443 g/mol
}

Bench naclTenthMolar()
{
    return Bench(salt(), calc::Mode::SolidInWater, {0.1, 100, 0}, {kMolPerL, kPercent, kPercent}, 1000);
}

std::string sig3(double value)
{
    return text::format("%.3g", value);
}

const calc::BudgetEntry& entry(const AsPreparedResult& result, BudgetInput input)
{
    for (const auto& e : result.budget) {
        if (e.input == input)
            return e;
    }
    throw std::runtime_error("no such budget entry");
}

bool hasWarning(const AsPreparedResult& result, WarningCode code)
{
    for (const auto& w : result.warnings) {
        if (w.code == code)
            return true;
    }
    return false;
}

TEST(AsPrepared, InvertsEveryModeInAnyUnitOfTheAmount)
{
    // Hand computations (M = 58.443 g/mol for NaCl):
    //  solid 0.1 mol/L: c = m / (M V0) = 5.8512 / (58.443 * 1) = 0.100118064 mol/L (also from 5851.2 mg)
    //  molality 0.1 mol/kg: c0 in g/L = b * 0.001 * 998.204 g/L * M, so b = 5.8512 / (0.001 * 998.204 * 58.443)
    //    = 0.100298199 mol/kg
    //  mass fraction 5 %: the form takes w * rho(w) (NaCl's polynomial, w in %); 5.1 g in 0.1 L solves
    //    w / 100 * rho(w) * 1000 * 0.1 = 5.1, by bisection w = 4.93437841 %
    //  CuSO4*5H2O 0.05 mol/L, 100 mL, purity 99 %: Mh = 159.609 + 5 * 18.01528 = 249.6854,
    //    c = m P / (Mh V0) = 1.2634 * 0.99 / (249.6854 * 0.1) = 0.0500936779 mol/L
    //  solid into 0.1 mol/L to 0.2 mol/L, 100 mL: c = c2 + m / (M V0) = 0.1 + 0.59 / 5.8443 = 0.200953065 mol/L
    //  HCl 37.25 % (rho(37.25) = 1.18490107 g/mL from HCl's polynomial): c1 = 10 * 37.25 * 1.18490107
    //    = 441.37565 g/L; c = c1 V1 / (V0 M) = 441.37565 * 0.010 / 36.461 = 0.121054181 mol/L
    //  mixing 1 and 0.1 mol/L to 100 mL with 45 mL of the first: c = (1 * 45 + 0.1 * 55) / 100 = 0.505 mol/L
    struct Case {
        const char* name;
        Bench bench;
        double actual;
        double expected;
    };
    auto withUnit = [](Bench bench, int unit, bool mass) {
        (mass ? bench.input.actualMassUnit : bench.input.actualVolumeUnit) = unit;
        return bench;
    };
    const data::CompoundRecord hcl = builtIn("Hydrochloric acid");
    Case cases[] = {
        {"solid in water", naclTenthMolar(), 5.8512, 0.100118064},
        {"solid weighed in mg", withUnit(naclTenthMolar(), kMilligram, true), 5851.2, 0.100118064},
        {"molality", Bench(salt(), calc::Mode::SolidInWater, {0.1, 100, 0}, {kMolPerKg, kPercent, kPercent}, 1000),
         5.8512, 0.100298199},
        {"mass fraction through the density model",
         Bench(salt(), calc::Mode::SolidInWater, {5, 100, 0}, {kPercent, kPercent, kPercent}, 100), 5.1, 4.93437841},
        {"hydrate with purity",
         Bench(builtIn("Copper(II) sulfate"), calc::Mode::SolidInWater, {0.05, 99, 0}, {kMolPerL, kPercent, kPercent},
               100, 5),
         1.2634, 0.0500936779},
        {"solid into a second solution",
         Bench(salt(), calc::Mode::SolidInSolution, {0.2, 100, 0.1}, {kMolPerL, kPercent, kMolPerL}, 100), 0.59,
         0.200953065},
        {"stock diluted", Bench(hcl, calc::Mode::Dilution, {0.12, 37.25, 0}, {kMolPerL, kPercent, kPercent}, 1000), 10,
         0.121054181},
        {"stock measured in L",
         withUnit(Bench(hcl, calc::Mode::Dilution, {0.12, 37.25, 0}, {kMolPerL, kPercent, kPercent}, 1000), kLitre,
                  false),
         0.010, 0.121054181},
        {"stock measured in uL",
         withUnit(Bench(hcl, calc::Mode::Dilution, {0.12, 37.25, 0}, {kMolPerL, kPercent, kPercent}, 1000), kMicrolitre,
                  false),
         10000, 0.121054181},
        {"two solutions mixed", Bench(salt(), calc::Mode::Mixing, {0.5, 1, 0.1}, {kMolPerL, kMolPerL, kMolPerL}, 100),
         45, 0.505},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsPreparedResult result = c.bench.run(c.actual);
        ASSERT_EQ(result.status, AsPreparedStatus::Ok);
        EXPECT_NEAR(result.concentration, c.expected, 5e-9 * c.expected); // the hand values have 9 digits
        EXPECT_EQ(result.concentrationUnit, c.bench.problem.concentrationUnit[0]);
        EXPECT_NEAR(result.deviationPercent, 100 * (c.expected / c.bench.problem.concentration[0] - 1), 1e-6);
    }
}

TEST(AsPrepared, BudgetOfTheWeighedSaltInALitreFlask)
{
    // 5.8512 g NaCl in a 1000 mL ISO 1042 class A flask (t = 0.4 mL), d = 0.1 mg, lab within 4 K of 20 °C.
    // c = 5.8512 / 58.443 = 0.100118064 mol/L. Relative standard uncertainties (c is a product and quotient):
    //   mass: sqrt(2) * 0.0001 / sqrt(3) = 8.16497e-5 g, / 5.8512 g = 1.39543e-5
    //   flask: 0.4 / sqrt(6) = 0.163299 mL, / 1000 mL = 1.63299e-4
    //   temperature: 1000 * 2.1e-4 * 4 / sqrt(3) = 0.484974 mL, / 1000 mL = 4.84974e-4
    //   u_c / c = sqrt(1.39543e-5^2 + 1.63299e-4^2 + 4.84974e-4^2) = 5.11919e-4, u_c = 5.12524e-5 mol/L
    //   U = 2 u_c = 1.02505e-4 mol/L = 0.000103 mol/L, 0.102 % of c
    //   shares: temperature 89.7 %, flask 10.2 %, mass 0.0743 %; the purity (100 %, no half-width) 0.
    Bench bench = naclTenthMolar();
    const AsPreparedResult result = bench.run(5.8512);
    ASSERT_EQ(result.status, AsPreparedStatus::Ok);
    EXPECT_EQ(sig3(result.concentration), "0.1");
    EXPECT_NEAR(result.concentration, 0.100118064, 1e-9);
    EXPECT_EQ(sig3(result.deviationPercent), "0.118");
    EXPECT_EQ(sig3(result.combinedUncertainty), "5.13e-005");
    EXPECT_EQ(result.coverageFactor, 2);
    EXPECT_EQ(sig3(result.expandedUncertainty), "0.000103");
    EXPECT_NEAR(result.expandedUncertainty, 1.02505e-4, 1e-9);
    EXPECT_EQ(sig3(result.relativeExpandedPercent), "0.102");

    ASSERT_EQ(result.budget.size(), 4u);
    const auto& mass = entry(result, BudgetInput::Mass);
    EXPECT_EQ(mass.value, 5.8512);
    EXPECT_EQ(mass.unit, "g");
    EXPECT_EQ(mass.distribution, Distribution::Rectangular);
    EXPECT_EQ(sig3(mass.standardUncertainty), "8.16e-005");
    EXPECT_EQ(sig3(mass.sharePercent), "0.0743");
    const auto& flask = entry(result, BudgetInput::FlaskTolerance);
    EXPECT_EQ(flask.halfWidth, 0.4);
    EXPECT_EQ(flask.distribution, Distribution::Triangular);
    EXPECT_EQ(flask.basis, "ISO 1042:1998 class A, 1000 mL");
    EXPECT_EQ(sig3(flask.standardUncertainty), "0.163");
    EXPECT_EQ(sig3(flask.sharePercent), "10.2");
    const auto& temperature = entry(result, BudgetInput::FlaskTemperature);
    EXPECT_EQ(sig3(temperature.standardUncertainty), "0.485");
    EXPECT_EQ(sig3(temperature.sharePercent), "89.7");
    // dc/dV0 = -c / V0 = -1.00118e-4 mol/L per mL.
    EXPECT_NEAR(temperature.sensitivity, -1.00118064e-4, 1e-10);
    const auto& purity = entry(result, BudgetInput::Purity);
    EXPECT_EQ(purity.standardUncertainty, 0);
    EXPECT_EQ(purity.sharePercent, 0);
    EXPECT_TRUE(result.warnings.empty());
}

TEST(AsPrepared, BudgetOfAHydrateInA100mLFlask)
{
    // CuSO4*5H2O for 0.05 mol/L in a 100 mL class A flask (t = 0.1 mL), purity 99 % +- 1 %, d = 0.1 mg, 4 K.
    // Mass to weigh 0.05 * 0.1 * 249.6854 / 0.99 = 1.26104 g; weighed 1.2634 g: c = 0.0500936779 mol/L.
    //   mass: 8.16497e-5 g / 1.2634 g = 6.46269e-5
    //   purity: 1 % / sqrt(3) = 0.577350 %, / 99 % = 5.83182e-3
    //   flask: 0.1 / sqrt(6) = 0.0408248 mL, / 100 mL = 4.08248e-4
    //   temperature: 100 * 2.1e-4 * 4 / sqrt(3) = 0.0484974 mL, / 100 mL = 4.84974e-4
    //   u_c / c = 5.86653e-3; u_c = 2.93876e-4 mol/L; U = 5.87752e-4 mol/L = 0.000588, 1.17 %
    //   shares: purity 98.8 %, temperature 0.683 %, flask 0.484 %, mass 0.0121 %
    Bench bench(builtIn("Copper(II) sulfate"), calc::Mode::SolidInWater, {0.05, 99, 0}, {kMolPerL, kPercent, kPercent},
                100, 5);
    bench.input.purityHalfWidth = 1;
    const AsPreparedResult result = bench.run(1.2634);
    ASSERT_EQ(result.status, AsPreparedStatus::Ok);
    EXPECT_EQ(sig3(result.expandedUncertainty), "0.000588");
    EXPECT_EQ(sig3(result.relativeExpandedPercent), "1.17");
    EXPECT_EQ(sig3(result.combinedUncertainty), "0.000294");
    const auto& purity = entry(result, BudgetInput::Purity);
    EXPECT_EQ(purity.unit, "%");
    EXPECT_EQ(sig3(purity.standardUncertainty), "0.577");
    EXPECT_EQ(sig3(purity.sharePercent), "98.8");
    EXPECT_EQ(sig3(entry(result, BudgetInput::FlaskTemperature).sharePercent), "0.683");
    EXPECT_EQ(sig3(entry(result, BudgetInput::FlaskTolerance).sharePercent), "0.484");
    EXPECT_EQ(sig3(entry(result, BudgetInput::Mass).sharePercent), "0.0121");
    EXPECT_EQ(sig3(entry(result, BudgetInput::FlaskTolerance).standardUncertainty), "0.0408");
}

TEST(AsPrepared, BudgetOfHydrochloricAcidDilutedWithAPipette)
{
    // 37.25 % +- 0.75 % HCl for 0.12 mol/L in a 1000 mL class A flask (t = 0.4 mL); the calculation asks
    // for 9.91 mL, measured with a 10 mL ISO 648 class A pipette (t = 0.02 mL); 4 K.
    // rho(w) is HCl's polynomial (w in %): rho(37.25) = 1.18490107 g/mL, rho'(37.25) = 0.00480 per %.
    // c1 = 10 w rho(w) = 441.37565 g/L; c = c1 V1 / (V0 M) = 0.121054181 mol/L.
    // The stock's density follows its strength, so dc1/dw = 10 (rho + w rho') = 13.6357657 g/L per %.
    //   flask: 0.163299 / 1000 = 1.63299e-4;   flask temperature: 0.484974 / 1000 = 4.84974e-4
    //   pipette: 0.02 / sqrt(6) = 8.16497e-3 mL, / 10 mL = 8.16497e-4
    //   pipette temperature: 10 * 2.1e-4 * 4 / sqrt(3) = 4.84974e-3 mL, / 10 mL = 4.84974e-4
    //   stock: 0.75 / sqrt(3) = 0.433013 %, * 13.6357657 / 441.37565 = 1.33774e-2
    //   u_c / c = 1.34208e-2; u_c = 1.62465e-3 mol/L; U = 3.24929e-3 mol/L = 0.00325, 2.68 %
    //   shares: stock 99.4 %, pipette 0.370 %, each temperature 0.131 %, flask 0.0148 %
    Bench bench(builtIn("Hydrochloric acid"), calc::Mode::Dilution, {0.12, 37.25, 0}, {kMolPerL, kPercent, kPercent},
                1000);
    bench.input.stockHalfWidth = 0.75;
    const AsPreparedResult result = bench.run(10);
    ASSERT_EQ(result.status, AsPreparedStatus::Ok);
    EXPECT_EQ(sig3(result.expandedUncertainty), "0.00325");
    EXPECT_EQ(sig3(result.relativeExpandedPercent), "2.68");
    ASSERT_EQ(result.budget.size(), 5u);
    const auto& pipette = entry(result, BudgetInput::DeviceTolerance);
    EXPECT_EQ(pipette.label, "V1, one-mark pipette tolerance");
    EXPECT_EQ(pipette.basis, "ISO 648:2008 class A, 10 mL");
    EXPECT_EQ(sig3(pipette.standardUncertainty), "0.00816");
    EXPECT_EQ(sig3(pipette.sharePercent), "0.37");
    EXPECT_EQ(sig3(entry(result, BudgetInput::DeviceTemperature).sharePercent), "0.131");
    EXPECT_EQ(sig3(entry(result, BudgetInput::FlaskTemperature).sharePercent), "0.131");
    EXPECT_EQ(sig3(entry(result, BudgetInput::FlaskTolerance).sharePercent), "0.0148");
    const auto& stock = entry(result, BudgetInput::FirstSolution);
    EXPECT_EQ(sig3(stock.standardUncertainty), "0.433");
    EXPECT_EQ(sig3(stock.sharePercent), "99.4");
    // dc/dw1 = 13.6357657 g/L per % * 0.010 / (1 * 36.461) = 0.00373982 mol/L per %.
    EXPECT_EQ(sig3(stock.sensitivity), "0.00374");
}

TEST(AsPrepared, ToleranceChoicesAndTheirWarnings)
{
    // A 750 mL flask is in no table: counted as exact, with a warning, until its tolerance is entered.
    Bench odd = naclTenthMolar();
    odd.problem.volume[0] = 750;
    AsPreparedResult result = odd.run(4.3884);
    EXPECT_TRUE(hasWarning(result, WarningCode::NoFlaskTolerance));
    EXPECT_EQ(entry(result, BudgetInput::FlaskTolerance).standardUncertainty, 0);
    odd.input.flask.toleranceML = 0.3;
    result = odd.run(4.3884);
    EXPECT_FALSE(hasWarning(result, WarningCode::NoFlaskTolerance));
    EXPECT_EQ(entry(result, BudgetInput::FlaskTolerance).basis, "tolerance entered");
    EXPECT_DOUBLE_EQ(entry(result, BudgetInput::FlaskTolerance).standardUncertainty, 0.3 / std::sqrt(6.0));

    // The US class value of a litre flask; a balance error entered replaces the readability.
    Bench us = naclTenthMolar();
    us.input.flask.system = data::ToleranceSystem::Us;
    us.input.balance.maxErrorG = 0.0003;
    result = us.run(5.8512);
    EXPECT_EQ(entry(result, BudgetInput::FlaskTolerance).halfWidth, 0.3);
    EXPECT_DOUBLE_EQ(entry(result, BudgetInput::Mass).standardUncertainty, std::sqrt(2.0) * 0.0003 / std::sqrt(3.0));

    // 150 µL of 1 mol/L into 100 mL with a piston pipette: the 200 µL pipette's systematic limit 1.6 µL
    // (rectangular, 0.924 µL) and random error 0.6 µL, the temperature term 150 * 2.1e-4 * 4 / sqrt(3) µL.
    Bench piston(salt(), calc::Mode::Dilution, {0.0015, 1, 0}, {kMolPerL, kMolPerL, kPercent}, 100);
    piston.input.device.kind = data::GlasswareKind::PistonPipette;
    piston.input.actualVolumeUnit = kMicrolitre;
    result = piston.run(150);
    ASSERT_EQ(result.status, AsPreparedStatus::Ok);
    const auto& systematic = entry(result, BudgetInput::DeviceTolerance);
    EXPECT_EQ(systematic.distribution, Distribution::Rectangular);
    EXPECT_NEAR(systematic.halfWidth, 1.6, 1e-12);
    EXPECT_EQ(sig3(systematic.standardUncertainty), "0.924");
    const auto& random = entry(result, BudgetInput::DeviceRandom);
    EXPECT_EQ(random.distribution, Distribution::Normal);
    EXPECT_NEAR(random.standardUncertainty, 0.6, 1e-12);
    EXPECT_NEAR(entry(result, BudgetInput::DeviceTemperature).standardUncertainty, 150 * 2.1e-4 * 4 / std::sqrt(3.0),
                1e-12);
    // The contributions are those of the relative uncertainties: c V1 / V0 moves with V1 as c / V1.
    EXPECT_NEAR(random.contribution, result.concentration * 0.6 / 150, 1e-9 * result.concentration);

    // A device chosen smaller than what it measured.
    piston.input.device.nominalML = 0.1;
    result = piston.run(150);
    EXPECT_TRUE(hasWarning(result, WarningCode::VolumeAboveNominal));

    // A graduated cylinder of class B, from the US table whatever system was asked.
    Bench cylinder(salt(), calc::Mode::Dilution, {0.3, 1, 0}, {kMolPerL, kMolPerL, kPercent}, 100);
    cylinder.input.device = {data::GlasswareKind::GraduatedCylinder, data::ToleranceSystem::Iso, 'B'};
    result = cylinder.run(30);
    EXPECT_EQ(entry(result, BudgetInput::DeviceTolerance).basis, "ASTM E1272-02(2012) class B, 50 mL");
    EXPECT_EQ(entry(result, BudgetInput::DeviceTolerance).halfWidth, 0.5);
}

TEST(AsPrepared, SaysWhyNothingCouldBeComputed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Bench bench;
        double actual;
        AsPreparedStatus status;
    };
    Bench noSolute = naclTenthMolar();
    noSolute.problem.formulaWeight = 0;
    Bench noBalance = naclTenthMolar();
    noBalance.input.balance.readabilityG = 0;
    Case cases[] = {
        {"nothing recorded", naclTenthMolar(), 0, AsPreparedStatus::NothingRecorded},
        {"no solute", noSolute, 5, AsPreparedStatus::NoSolute},
        {"negative mass", naclTenthMolar(), -5, AsPreparedStatus::InvalidAmount},
        {"mass not a number", naclTenthMolar(), nan, AsPreparedStatus::InvalidAmount},
        {"balance without readability", noBalance, 5, AsPreparedStatus::InvalidAmount},
        {"more stock than the flask holds",
         Bench(salt(), calc::Mode::Dilution, {0.5, 1, 0}, {kMolPerL, kMolPerL, kPercent}, 100), 101,
         AsPreparedStatus::InvalidAmount},
        {"stock of nothing", Bench(salt(), calc::Mode::Dilution, {0.5, 0, 0}, {kMolPerL, kMolPerL, kPercent}, 100), 10,
         AsPreparedStatus::NoCalculation},
        {"two equal solutions", Bench(salt(), calc::Mode::Mixing, {0.5, 1, 1}, {kMolPerL, kMolPerL, kMolPerL}, 100), 10,
         AsPreparedStatus::NoCalculation},
        {"mass fraction of unknown density",
         Bench(plainSolute(), calc::Mode::SolidInWater, {5, 100, 0}, {kPercent, kPercent, kPercent}, 100), 5,
         AsPreparedStatus::NoCalculation},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsPreparedResult result = c.bench.run(c.actual);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.budget.empty());
        EXPECT_EQ(result.expandedUncertainty, 0);
    }
}

TEST(AsPrepared, SettingsThatAreNoNumbersCountAsNotGiven)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Bench plain = naclTenthMolar();
    plain.input.temperatureRangeK = 0;
    const AsPreparedResult expected = plain.run(5.8512);

    Bench garbage = naclTenthMolar();
    garbage.input.temperatureRangeK = inf;
    garbage.input.purityHalfWidth = nan;
    garbage.input.flask.toleranceML = nan;
    garbage.input.balance.maxErrorG = -inf;
    garbage.input.balance.repeatabilityG = inf;
    const AsPreparedResult result = garbage.run(5.8512);
    ASSERT_EQ(result.status, AsPreparedStatus::Ok);
    EXPECT_EQ(result.expandedUncertainty, expected.expandedUncertainty);
    EXPECT_NEAR(result.minimumWeight.minimumG, 0.082, 1e-15);
    for (const auto& line : result.budget) {
        EXPECT_TRUE(std::isfinite(line.standardUncertainty)) << line.label;
        EXPECT_TRUE(std::isfinite(line.sharePercent)) << line.label;
    }

    Bench endlessBalance = naclTenthMolar();
    endlessBalance.input.balance.readabilityG = inf;
    EXPECT_EQ(endlessBalance.run(5.8512).status, AsPreparedStatus::InvalidAmount);
    EXPECT_TRUE(endlessBalance.run(5.8512).warnings.empty());
}

TEST(AsPrepared, AMassFractionBeyondWhatTheModelCanHoldIsNotExpressible)
{
    // rho(w) = 1 - 0.02 w g/mL makes w rho(w) largest at 25 % (125 g/L): 200 g/L has no mass fraction, and
    // the search for one must end rather than wander.
    data::CompoundRecord steep = plainSolute();
    steep.densityCoefficients = {1, -0.02, 0, 0, 0, 0, 0};
    steep.densityLimit = 40;
    Bench bench(steep, calc::Mode::SolidInWater, {10, 100, 0}, {kPercent, kPercent, kPercent}, 100);
    const AsPreparedResult result = bench.run(20);
    EXPECT_EQ(result.status, AsPreparedStatus::NotExpressible);
    EXPECT_NEAR(result.concentrationGPerL, 200, 1e-9);
}

TEST(MinimumWeight, BoundaryAndRepeatability)
{
    calc::BalanceSettings balance; // d = 0.1 mg, s unknown: m_min = 2000 * 0.41 * 0.0001 g = 0.082 g
    const calc::MinimumWeight atLimit = calc::minimumWeightFor(0.082, balance);
    EXPECT_NEAR(atLimit.minimumG, 0.082, 1e-15);
    EXPECT_NEAR(atLimit.repeatabilityG, 0.000041, 1e-18);
    EXPECT_FALSE(calc::minimumWeightFor(atLimit.minimumG, balance).below);
    EXPECT_TRUE(calc::minimumWeightFor(std::nextafter(atLimit.minimumG, 0.0), balance).below);

    balance.repeatabilityG = 0.0001; // s above 0.41 d: m_min = 2000 s = 0.2 g
    EXPECT_NEAR(calc::minimumWeightFor(0.1, balance).minimumG, 0.2, 1e-15);
    EXPECT_TRUE(calc::minimumWeightFor(0.1, balance).below);
    balance.repeatabilityG = 0.00001; // s below 0.41 d counts as 0.41 d
    EXPECT_NEAR(calc::minimumWeightFor(0.1, balance).minimumG, 0.082, 1e-15);
    balance = {0.001, 0, 0}; // a 1 mg balance: 820 mg
    EXPECT_NEAR(calc::minimumWeightFor(0.5, balance).minimumG, 0.82, 1e-14);
}

TEST(MinimumWeight, SuggestsALargerFlaskOrATenfoldStock)
{
    // 0.001 mol/L NaCl in 1000 mL: 0.058443 g, below 0.082 g. A 2000 mL flask needs 0.116886 g; a stock of
    // 0.01 mol/L needs 0.58443 g in 1000 mL.
    Bench bench(salt(), calc::Mode::SolidInWater, {0.001, 100, 0}, {kMolPerL, kPercent, kPercent}, 1000);
    const AsPreparedResult result = bench.run(0);
    EXPECT_EQ(result.status, AsPreparedStatus::NothingRecorded);
    const calc::MinimumWeight& check = result.minimumWeight;
    ASSERT_TRUE(check.applies);
    EXPECT_TRUE(check.below);
    EXPECT_NEAR(check.massG, 0.058443, 1e-12);
    EXPECT_EQ(check.flaskML, 2000);
    EXPECT_NEAR(check.flaskMassG, 0.116886, 1e-12);
    EXPECT_NEAR(check.stockConcentration, 0.01, 1e-15);
    EXPECT_NEAR(check.stockMassG, 0.58443, 1e-12);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].code, WarningCode::BelowMinimumWeight);
    EXPECT_EQ(result.warnings[0].text,
              "The mass to weigh, 0.05844 g, is below the minimum weight of the balance, 0.082 g (2000 \xD7 max(s, "
              "0.41 d)). Make it up in a 2000 mL flask (0.1169 g to weigh), or prepare a stock solution ten times as "
              "concentrated (0.01 mol/L: 0.5844 g in 1000 mL) and dilute it.");

    // The flask of the class chosen: US class A has none above 1000 mL.
    bench.input.flask.system = data::ToleranceSystem::Us;
    const std::string us = bench.run(0).warnings.at(0).text;
    EXPECT_NE(us.find("Prepare a stock solution ten times"), std::string::npos) << us;
    EXPECT_EQ(us.find("flask ("), std::string::npos) << us;

    // In 100 mL even the tenfold stock (0.05844 g) stays below m_min, and the warning says so.
    bench.problem.volume[0] = 100;
    const std::string small = bench.run(0).warnings.at(0).text;
    EXPECT_NE(small.find("(0.01 mol/L: 0.05844 g in 100 mL, still below the minimum weight)"), std::string::npos)
        << small;

    // Weighing more is fine, and a solution source weighs nothing.
    EXPECT_FALSE(naclTenthMolar().run(0).minimumWeight.below);
    Bench stock(salt(), calc::Mode::Dilution, {0.001, 1, 0}, {kMolPerL, kMolPerL, kPercent}, 1000);
    EXPECT_FALSE(stock.run(1).minimumWeight.applies);
    EXPECT_TRUE(stock.run(1).warnings.empty());
}

TEST(MinimumWeight, TheMassWeighedIsCheckedWhenTheMassToWeighWasNot)
{
    // 0.0015 mol/L asks for 0.0876645 g, above 0.082 g; 0.0800 g weighed falls short.
    Bench bench(salt(), calc::Mode::SolidInWater, {0.0015, 100, 0}, {kMolPerL, kPercent, kPercent}, 1000);
    const AsPreparedResult result = bench.run(0.08);
    ASSERT_EQ(result.status, AsPreparedStatus::Ok);
    EXPECT_FALSE(result.minimumWeight.below);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].code, WarningCode::WeighedBelowMinimum);
    EXPECT_EQ(result.warnings[0].text,
              "The mass weighed, 0.08 g, is below the minimum weight of the balance, 0.082 g.");
}

} // namespace
