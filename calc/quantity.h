// Quantity calculation: the mass to weigh or the volumes to measure for one solution problem.
#pragma once

#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <string>
#include <string_view>

namespace calc {

struct QuantityResult {
    bool ran = false;   // false without a solute: nothing was computed and the result fields keep their texts
    std::string first;  // mass of solid or volume of the first solution; empty when nothing could be computed
    std::string second; // approximate volume of water, or volume of the second solution
    Missing missing = Missing::Nothing; // why both texts are empty (also left in problem.missing)
};

// Brings every quantity to base units (L, g/L), computes the results of the problem's mode into the
// problem (mass, volume[1], volume[2] and the working values) and returns the texts of the two result
// fields. Modes with nothing to compute (first solution of concentration 0, two equal solutions, ...)
// give empty texts, and so do impossible inputs (a purity outside (0, 100 %], a hydrate number outside 0 to 200) and
// numbers that overflow or vanish on the way; problem.missing then says why, and no working value is
// left infinite or NaN. Always finishes, whatever the numbers.
QuantityResult CalculateQuantity(SolutionProblem& problem, const data::CompoundRecord& compound);

// One line for the user: what the problem lacks and where to enter it ("Not computed: the density of the
// first solution is unknown; ..."); empty for Missing::Nothing. Windows-1252.
std::string_view missingText(Missing missing);

// What the form allows for a purity or a hydrate number, for the refused field's tooltip.
inline constexpr std::string_view kPurityRange = "The purity must be above 0 and at most 100 % (1 as a plain fraction)";
inline constexpr std::string_view kHydrateRange = "The number of waters of crystallisation must be from 0 to 200";

// Molality counts the solute per kilogram of water, while the calculation takes the water as the whole
// volume (c0 = b * d(H2O) * M). For a solid dissolved in water this compares that mass with the exact one.
struct MolalityCheck {
    bool noteworthy = false;      // mode 0, a molality desired, results computed, and the two differ by more than 0.5 %
    bool exact = false;           // the density model covers w = bM / (1 + bM): exactMassG is known
    double exactMassG = 0;        // the exact mass of the form on hand (hydrate and purity included), g
    double differencePercent = 0; // (exact - computed) / computed * 100; without a model, taking d = d(H2O)
    double densityGPerML = 0;     // the model's density at w
    double soluteGPerKgWater = 0; // b * M: how to make it exact without a density model
};
// Reads the problem as the last calculation left it.
MolalityCheck checkMolality(const SolutionProblem& problem, const data::CompoundRecord& compound);

// Shortens a three-digit exponent with two leading zeros to one digit: "1.2346e-005" -> "1.2346e-5";
// "1.2346e+012" stays.
std::string trimExponent(std::string text);

// Highest mass percent the water-volume search starts from. A real solution never has more than a few
// thousand g/L (the search starts at c0 / 10), so this bound only keeps absurd inputs from looping for
// ages.
inline constexpr double kMaxSearchPercent = 10000;

// The approximate water volume is written in whole units below this and in exponent form from it on: nine
// digits are what its field shows.
inline constexpr double kLargestWholeVolume = 1e9;

} // namespace calc
