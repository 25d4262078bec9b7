// The one solution problem: what the user asked for (volume, concentration, densities, units) and what the
// quantity calculation left behind (the working values in base units, read by the report).
#pragma once

#include "data/compoundrecord.h"

#include <array>
#include <cstdint>

namespace calc {

inline constexpr double kWaterFormulaWeight = 18.01528; // g/mol, per water of crystallisation

// Roles of the three-element arrays.
enum Role { kDesired = 0, kSource = 1, kSecond = 2 };

using data::SourceKind; // what the solute is taken from: the solid, or a first solution

// What fills the flask up to the final volume. Its value is its share of the mode.
enum class DiluentKind : std::int32_t { Water = 0, Solution = 4 };

// The four ways of making the desired solution; each value is the source kind's plus the diluent kind's, the
// numbers the modes have always had.
enum class Mode {
    SolidInWater = 0,    // a solid dissolved in water to the final volume
    Dilution = 1,        // a first solution diluted with water
    SolidInSolution = 4, // a solid dissolved in the second solution
    Mixing = 5,          // the first solution made up with the second
};

constexpr Mode modeOf(SourceKind source, DiluentKind diluent)
{
    if (source == SourceKind::Solid)
        return diluent == DiluentKind::Water ? Mode::SolidInWater : Mode::SolidInSolution;
    return diluent == DiluentKind::Water ? Mode::Dilution : Mode::Mixing;
}

// A hydrate has from 0 to 200 waters of crystallisation (tenths: 0 to 2000); any other number is refused.
inline constexpr int kMaxHydrateTenths = 2000;
inline bool isHydrateTenths(int tenths)
{
    return tenths >= 0 && tenths <= kMaxHydrateTenths;
}

// Why the last calculation gave no result: what is missing or impossible in the problem.
enum class Missing {
    Nothing,              // the results were computed
    FinalVolume,          // the final volume is 0
    DesiredConcentration, // the desired concentration is 0
    DesiredDensity,       // a mass fraction is desired but the desired solution's density is unknown
    SourceConcentration,  // the first solution's concentration is 0
    SourceDensity,        // the first solution is a mass fraction of unknown density
    SecondConcentration,  // the second solution's concentration is 0
    SecondDensity,        // the second solution is a mass fraction of unknown density
    EqualConcentrations,  // two solutions of one concentration cannot be mixed to another
    WaterDensity,         // the water temperature is one the water model cannot give a density for
    Purity,               // a solid's purity outside (0, 100 %]
    Hydrate,              // a number of waters of crystallisation outside 0 to 200
    NotFinite,            // a value overflowed or vanished on the way (1e307 mol/L, a purity of 1e-320 %)
};

struct SolutionProblem {
    SourceKind source = SourceKind::Solid;    // the Source radio buttons; a compound chosen sets its own
    DiluentKind diluent = DiluentKind::Water; // the diluent radio buttons; a compound chosen sets water
    // [0] desired final volume V0; [1] computed volume of the first solution; [2] computed volume of water or
    // of the second solution; each in its volumeUnit.
    std::array<double, 3> volume = {1000, 0, 0};
    std::array<std::int32_t, 3> volumeUnit = {1, 1, 1}; // volume table indexes (mL)
    // [0] desired concentration c0; [1] first solution c1, or the purity of the solid; [2] second solution c2.
    std::array<double, 3> concentration = {0.1, 100, 0};
    std::array<std::int32_t, 3> concentrationUnit = {5, 1, 1}; // mol/L, %, %
    // In densityUnit. A density the user typed is stored negative, so that a derived one never overwrites
    // it; a derived density is positive; 0 is unknown. Calculations use the magnitude.
    std::array<double, 3> density = {0, 0, 0.9982};
    std::int32_t densityUnit = 2;     // kg/L; shared by the three densities and waterDensity
    double formulaWeight = 0;         // M, g/mol of the anhydrous solute; 0 = no solute
    double hydrateFormulaWeight = 0;  // Mh = M + 18.01528 n; M without a hydrate
    double mass = 0;                  // computed mass of solid, in massUnit
    std::int32_t massUnit = 2;        // g
    double waterTemperature = 20;     // in temperatureUnit
    std::int32_t temperatureUnit = 0; // °C
    double waterDensity = 0.998204;   // water at waterTemperature, in densityUnit

    // Working values of the last calculation, in base units.
    std::array<double, 3> volumeL = {};          // V0, V1, V2 in L
    std::array<double, 3> concentrationStd = {}; // g/L after the calculation (fractions before)
    std::array<double, 3> densityStd = {};       // |density| in g/L
    double solidMass = 0;                        // g of the form on hand, hydrate and purity included
    double temperatureC = 20;                    // the water temperature in °C
    double waterDensityStd = 0;                  // waterDensity in g/L
    Missing missing = Missing::Nothing;          // why the last calculation left the results empty

    Mode mode() const { return modeOf(source, diluent); }
    bool solidSource() const { return source == SourceKind::Solid; }
    bool secondSolution() const { return diluent == DiluentKind::Solution; }
};

// The values the form starts with: the desired solution's density is that of water.
SolutionProblem startupProblem();
// The values "New" restores: as at start-up, but the desired solution's density is unknown.
SolutionProblem newProblem();

} // namespace calc
