// Quantity calculation: the mass to weigh or the volumes to measure for one solution problem.
#pragma once

#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <string>

namespace calc {

struct QuantityResult {
    bool ran = false;   // false without a solute: nothing was computed and the result fields keep their texts
    std::string first;  // mass of solid or volume of the first solution; empty when nothing could be computed
    std::string second; // approximate volume of water, or volume of the second solution
};

// Brings every quantity to base units (L, g/L), computes the results of the problem's mode into the
// problem (mass, volume[1], volume[2] and the working values) and returns the texts of the two result
// fields. Modes with nothing to compute (first solution of concentration 0, two equal solutions, ...)
// give empty texts. Always finishes, whatever the numbers.
QuantityResult CalculateQuantity(SolutionProblem& problem, const data::CompoundRecord& compound);

// Shortens a three-digit exponent with two leading zeros to one digit: "1.2346e-005" -> "1.2346e-5";
// "1.2346e+012" stays.
std::string trimExponent(std::string text);

// Highest mass percent the water-volume search starts from. A real solution never has more than a few
// thousand g/L (the search starts at c0 / 10), so this bound only keeps absurd inputs from looping for
// ages.
inline constexpr double kMaxSearchPercent = 10000;

} // namespace calc
