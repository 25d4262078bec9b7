#include "calc/densities.h"

#include "data/density.h"
#include "data/units.h"
#include "text/format.h"

#include <cmath>
#include <limits>

namespace calc {

int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::optional<std::string> deriveDensity(SolutionProblem& problem, const data::CompoundRecord& compound, int role)
{
    if (role == kSource && problem.solidSource()) {
        problem.density[kSource] = 0;
        return std::string();
    }
    const int unit = problem.concentrationUnit[role];
    if (!data::isMassFraction(unit))
        return std::nullopt;
    // A density the user typed is the user's word: no model replaces it.
    if (problem.density[role] < 0)
        return std::nullopt;

    double densityGPerML = 0;
    if (compound.hasDensityPolynomial()) {
        // A source's mass fraction counts the hydrated salt; the model is for the anhydrous compound.
        double ratio = 1;
        if (role != kDesired && problem.hydrateFormulaWeight != 0)
            ratio = problem.formulaWeight / problem.hydrateFormulaWeight;
        const double w = problem.concentration[role] * data::concentrationFactor(unit) * 100 * ratio;
        densityGPerML =
            w == 0 ? data::WaterDensity(problem.temperatureC) : data::SolutionDensity(w, compound.densityCoefficients);
    } else if (problem.concentration[role] == compound.reagentPercent) {
        densityGPerML = compound.densityCoefficients[0];
    }

    // A model evaluated far outside its range can give nonsense; no density beats a negative or endless one.
    if (!(densityGPerML > 0) || !std::isfinite(densityGPerML)) {
        problem.density[role] = 0;
        return std::string();
    }
    problem.density[role] = densityGPerML * 1000 / data::densityFactor(problem.densityUnit);
    return densityText(problem.density[role]);
}

std::string densityText(double density)
{
    return std::fabs(density) < kLargestPlainDensity ? text::format("%.4f", density) : text::format("%.5g", density);
}

double waterDensityInUnit(const SolutionProblem& problem)
{
    const double density = 1000 * data::WaterDensity(problem.temperatureC) / data::densityFactor(problem.densityUnit);
    // Far outside the model's temperatures its polynomial runs away: unknown, not endless or negative.
    return density > 0 && std::isfinite(density) ? density : 0;
}

void setWaterTemperature(SolutionProblem& problem, double temperature)
{
    problem.waterTemperature = temperature;
    problem.temperatureC = data::toCelsius(temperature, problem.temperatureUnit);
    problem.waterDensity = waterDensityInUnit(problem);
}

void setTemperatureUnit(SolutionProblem& problem, int unit)
{
    problem.temperatureUnit = unit;
    problem.waterTemperature = data::fromCelsius(problem.temperatureC, unit);
}

void setDensityUnit(SolutionProblem& problem, int unit)
{
    // Re-expressed from the current values rather than from the last calculation's working values, which
    // are still zero before the first solute is chosen.
    const double ratio = data::densityFactor(problem.densityUnit) / data::densityFactor(unit);
    problem.densityUnit = unit;
    for (double& density : problem.density) {
        if (density > 0)
            density *= ratio;
    }
    problem.waterDensity *= ratio;
}

void setHydrateNumber(SolutionProblem& problem, data::CompoundRecord& compound, double n)
{
    problem.hydrateFormulaWeight = problem.formulaWeight + kWaterFormulaWeight * n;
    compound.hydrateTenths = truncateToInt(n * 10);
}

double hydrateLimit(const SolutionProblem& problem, const data::CompoundRecord& compound)
{
    if (problem.formulaWeight == 0)
        return compound.densityLimit;
    // The ratio first: without a hydrate it is exactly 1, and the limit stays a whole number.
    return std::ceil(compound.densityLimit * (problem.hydrateFormulaWeight / problem.formulaWeight));
}

} // namespace calc
