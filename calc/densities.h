// The densities the system fills in itself: a compound's solution from its density model, water from the
// temperature, and their re-expression when the density or temperature unit changes.
#pragma once

#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <optional>
#include <string>

namespace calc {

// Derives density[role] after concentration[role] has been stored. Returns what the role's density edit
// must show: its densityText, an empty text when the density became unknown, or nothing when the edit keeps
// its text (a density the user typed, or a unit that is no mass fraction).
std::optional<std::string> deriveDensity(SolutionProblem& problem, const data::CompoundRecord& compound, int role);

// A density as its edit shows it: "%.4f", or "%.5g" from kLargestPlainDensity on, where the digits would no
// longer fit the field (a model far outside its range, an absurd typed value: 1.1368e+026, not 27 digits).
std::string densityText(double density);
inline constexpr double kLargestPlainDensity = 1e9;

// Density of water at temperatureC, in the problem's density unit; 0 (unknown) where the model gives no
// positive finite value.
double waterDensityInUnit(const SolutionProblem& problem);

// A water temperature typed in the problem's temperature unit: sets waterTemperature, temperatureC and
// waterDensity.
void setWaterTemperature(SolutionProblem& problem, double temperature);

// A new temperature unit: waterTemperature is expressed in it again from temperatureC.
void setTemperatureUnit(SolutionProblem& problem, int unit);

// A new density unit: every derived (positive) density and waterDensity keep their physical value in the
// new unit; a typed (negative) density keeps its number.
void setDensityUnit(SolutionProblem& problem, int unit);

// A hydrate number typed: n waters of crystallisation.
void setHydrateNumber(SolutionProblem& problem, data::CompoundRecord& compound, double n);

// ceil(limit * Mh / M): the top of the density model's range in terms of the hydrated salt; the limit
// itself without a hydrate or without a solute.
double hydrateLimit(const SolutionProblem& problem, const data::CompoundRecord& compound);

// Converts a double to int without undefined behaviour: NaN gives 0, values beyond the range the nearest
// bound; the fraction is cut toward zero.
int truncateToInt(double value);

} // namespace calc
