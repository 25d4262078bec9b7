// The concentration actually prepared from the mass weighed or the volume measured, with its uncertainty
// budget (GUM, JCGM 100) and the minimum-weight check of the balance. Plain structs in and out, so that a
// window, the command-line tool and the state file can carry them.
#pragma once

#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"
#include "data/glassware.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calc {

inline constexpr double kWaterExpansionPerK = 2.1e-4; // cubic expansion of water near 20 °C, 1/K
inline constexpr double kCoverageFactor = 2;          // U = k u_c, about 95 %
// Minimum weight: 2 s / m_min = 0.10 %, with s never taken below 0.41 d.
inline constexpr double kMinimumWeightFactor = 2000;
inline constexpr double kRepeatabilityPerReadability = 0.41;

struct BalanceSettings {
    double readabilityG = 0.0001; // d, the balance's scale interval, g (> 0); 0.1 mg by default
    double maxErrorG = 0;         // e, the largest error of one reading, g; 0 = d
    double repeatabilityG = 0;    // s, standard deviation of repeated weighings, g; 0 = unknown
};

// A flask or a measuring device, and where its tolerance comes from.
struct GlasswareChoice {
    data::GlasswareKind kind = data::GlasswareKind::VolumetricFlask;
    data::ToleranceSystem system = data::ToleranceSystem::Iso;
    char glassClass = 'A'; // 'A' or 'B'; ignored for a piston pipette
    // The device's nominal volume, mL; 0 = the one the volume calls for. A flask's nominal is always V0.
    double nominalML = 0;
    double toleranceML = 0; // the tolerance t (+- mL) the user enters; 0 = from the glassware table
};

// What the user records after preparing the solution, and the settings of the budget.
struct AsPreparedInput {
    // The mass weighed (modes 0 and 4, in the mass table's unit actualMassUnit) or the volume of the first
    // solution measured (modes 1 and 5, in the volume table's unit actualVolumeUnit); 0 = nothing recorded.
    double actualAmount = 0;
    std::int32_t actualMassUnit = 2;   // g
    std::int32_t actualVolumeUnit = 1; // mL
    BalanceSettings balance;
    GlasswareChoice flask;                                          // holds V0
    GlasswareChoice device = {data::GlasswareKind::OneMarkPipette}; // measures V1 (modes 1, 5)
    double temperatureRangeK = 4; // the laboratory lies within +- this of 20 °C, K (>= 0)
    double purityHalfWidth = 0;   // +- of the purity, in the purity's unit (rectangular)
    double stockHalfWidth = 0;    // +- of the first solution's concentration, in its unit (rectangular)
    double secondHalfWidth = 0;   // +- of the second solution's concentration, in its unit (rectangular)
};

enum class AsPreparedStatus {
    Ok,
    NothingRecorded, // no actual amount: only the minimum-weight check ran
    NoSolute,        // no formula weight
    NoCalculation,   // the problem gives nothing to invert: unknown unit, no target, a stock of 0, c1 = c2
    InvalidAmount,   // a negative or endless amount, a balance without readability, V1 above V0
    NotExpressible,  // the concentration exists in g/L but has no value in the desired unit
};

enum class BudgetInput {
    Mass,
    Purity,
    FlaskTolerance,
    FlaskTemperature,
    DeviceTolerance,
    DeviceRandom,
    DeviceTemperature,
    FirstSolution,
    SecondSolution
};
enum class Distribution { Rectangular, Triangular, Normal };

// One line of the budget.
struct BudgetEntry {
    BudgetInput input;
    std::string label;    // Windows-1252: "V0, flask tolerance"
    double value = 0;     // the input's value, in unit
    std::string unit;     // abbreviation of the unit of value, halfWidth and standardUncertainty
    double halfWidth = 0; // the limit the uncertainty comes from (a standard deviation for Normal)
    std::string basis;    // where that limit comes from: "ISO 1042:1998 class A, 1000 mL", ...
    Distribution distribution = Distribution::Rectangular;
    double standardUncertainty = 0; // u(x), in unit
    double sensitivity = 0;         // dc/dx, the result's unit per unit
    double contribution = 0;        // |dc/dx| u(x), in the result's unit
    double sharePercent = 0;        // contribution^2 / u_c^2 * 100
};

enum class WarningCode {
    BelowMinimumWeight,  // the mass to weigh is below the balance's minimum weight
    WeighedBelowMinimum, // the mass weighed is (and the mass to weigh was not)
    NoFlaskTolerance,    // no listed flask of V0 and no tolerance entered: counted as exact
    NoDeviceTolerance,   // no listed device for V1 and no tolerance entered: counted as exact
    VolumeAboveNominal,  // V1 more than the nominal volume of the device chosen
};

struct Warning {
    WarningCode code;
    std::string text; // Windows-1252, one sentence or two
};

// The balance's minimum weight for the mass the problem asks for.
struct MinimumWeight {
    bool applies = false;          // a solid is weighed (modes 0, 4) and its mass is positive
    double repeatabilityG = 0;     // s as used: the balance's, or 0.41 d when unknown
    double minimumG = 0;           // m_min = 2000 max(s, 0.41 d)
    double massG = 0;              // the mass to weigh, g
    bool below = false;            // massG < minimumG
    double flaskML = 0;            // smallest standard flask that brings the mass to m_min; 0 = none does
    double flaskMassG = 0;         // the mass to weigh for that flask
    double stockConcentration = 0; // ten times the desired concentration, in its unit
    double stockMassG = 0;         // the mass for V0 of that stock made up with water
};

struct AsPreparedResult {
    AsPreparedStatus status = AsPreparedStatus::NothingRecorded;
    double concentrationGPerL = 0;      // the concentration prepared, g/L
    double concentration = 0;           // the same in the desired solution's unit
    std::int32_t concentrationUnit = 0; // that unit (the problem's concentrationUnit[0])
    double targetConcentration = 0;     // what was asked for, in that unit
    double deviationPercent = 0;        // 100 (concentration - target) / target
    double combinedUncertainty = 0;     // u_c, in that unit
    double coverageFactor = kCoverageFactor;
    double expandedUncertainty = 0;     // U = k u_c
    double relativeExpandedPercent = 0; // 100 U / concentration
    std::vector<BudgetEntry> budget;
    MinimumWeight minimumWeight;
    std::vector<Warning> warnings;
};

// The problem as the form leaves it when `value` is typed as the concentration of `role`: the role's
// density derived again from the compound's density polynomial (a typed density, or one that holds only at
// the reagent's strength, stays), then calculated. Its concentrationStd[role] is the value in g/L.
SolutionProblem recalculatedWith(const SolutionProblem& problem, const data::CompoundRecord& compound, int role,
                                 double value);

// True for the modes whose actual amount is a mass (a solid weighed); the others record a volume.
inline bool recordsMass(Mode mode)
{
    return mode == Mode::SolidInWater || mode == Mode::SolidInSolution;
}

// Inverts the quantity calculation for c0 with V0 fixed: mode 0 c0 = m P M / (Mh V0); mode 4 c0 = c2 +
// m P M / (Mh V0); mode 1 c0 = c1 V1 / V0; mode 5 c0 = (c1 V1 + c2 (V0 - V1)) / V0 (P the purity as a
// fraction, 1 when none; c1, c2 in g/L as the form converts them). Then expresses c0 in the desired unit
// as the form converts that unit, a mass fraction through the density model solved for the density at
// the concentration found, and propagates the budget's standard uncertainties with sensitivity
// coefficients from central differences of the same inversion. The problem need not have been
// calculated: a copy is. The minimum-weight check and its warning are filled in whatever the status.
AsPreparedResult asPrepared(const SolutionProblem& problem, const data::CompoundRecord& compound,
                            const AsPreparedInput& input);

// m_min of a balance: 2000 max(s, 0.41 d), s taken as 0.41 d when unknown. Fills repeatabilityG,
// minimumG, massG and below only.
MinimumWeight minimumWeightFor(double massG, const BalanceSettings& balance);

// The minimum-weight check of the problem's mass to weigh (modes 0 and 4), with the smallest standard
// flask of the flask's system and class that brings the mass to m_min and a stock ten times as
// concentrated. Does not apply to the other modes or without a solute.
MinimumWeight checkMinimumWeight(const SolutionProblem& problem, const data::CompoundRecord& compound,
                                 const BalanceSettings& balance, const GlasswareChoice& flask);

// The warning text of a check that is below m_min (Windows-1252), empty otherwise. The problem gives
// the units of the suggested flask and stock.
std::string minimumWeightWarning(const MinimumWeight& check, const SolutionProblem& problem);

} // namespace calc
