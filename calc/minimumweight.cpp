// The minimum-weight check of the balance; declared in calc/asprepared.h with the rest of the as-prepared
// evaluation.
#include "calc/asprepared.h"

#include "calc/densities.h"
#include "calc/quantity.h"
#include "data/units.h"
#include "text/format.h"

#include <algorithm>
#include <cmath>

namespace calc {

SolutionProblem recalculatedWith(const SolutionProblem& problem, const data::CompoundRecord& compound, int role,
                                 double value)
{
    SolutionProblem copy = problem;
    copy.concentration[role] = value;
    // Only a polynomial gives the density at another strength: a single published density holds at the
    // reagent's percent alone, and deriving it again elsewhere would make the density unknown.
    if (compound.hasDensityPolynomial())
        deriveDensity(copy, compound, role);
    CalculateQuantity(copy, compound);
    return copy;
}

MinimumWeight minimumWeightFor(double massG, const BalanceSettings& balance)
{
    MinimumWeight check;
    const double floor = kRepeatabilityPerReadability * balance.readabilityG;
    const bool known = balance.repeatabilityG > 0 && std::isfinite(balance.repeatabilityG);
    check.repeatabilityG = known ? balance.repeatabilityG : floor;
    check.minimumG = kMinimumWeightFactor * std::max(check.repeatabilityG, floor);
    check.massG = massG;
    check.below = massG < check.minimumG;
    return check;
}

MinimumWeight checkMinimumWeight(const SolutionProblem& problem, const data::CompoundRecord& compound,
                                 const BalanceSettings& balance, const GlasswareChoice& flask)
{
    const double d = balance.readabilityG;
    if (!recordsMass(problem.mode()) || problem.formulaWeight == 0 || !(d > 0) || !std::isfinite(d))
        return {};
    SolutionProblem calculated = problem;
    CalculateQuantity(calculated, compound);
    const double massG = calculated.solidMass;
    if (!(massG > 0) || !std::isfinite(massG))
        return {};

    MinimumWeight check = minimumWeightFor(massG, balance);
    check.applies = true;
    if (!check.below)
        return check;

    // The mass grows with the final volume in both modes, so the flask needs V0 * m_min / m at least.
    const double v0ML = calculated.volumeL[kDesired] * 1000;
    for (double volumeML : data::standardFlaskVolumesML(flask.system, flask.glassClass)) {
        const double flaskMassG = massG * volumeML / v0ML;
        if (flaskMassG >= check.minimumG) {
            check.flaskML = volumeML;
            check.flaskMassG = flaskMassG;
            break;
        }
    }

    // The stock is made up with water whatever fills the flask in the end: it is diluted from.
    SolutionProblem inWater = problem;
    inWater.diluent = DiluentKind::Water;
    check.stockConcentration = 10 * problem.concentration[kDesired];
    check.stockMassG = recalculatedWith(inWater, compound, kDesired, check.stockConcentration).solidMass;
    return check;
}

std::string minimumWeightWarning(const MinimumWeight& check, const SolutionProblem& problem)
{
    if (!check.applies || !check.below)
        return {};
    const data::UnitEntry* volumeUnit = data::volumeUnit(problem.volumeUnit[kDesired]);
    const data::UnitEntry* concentrationUnit = data::concentrationUnit(problem.concentrationUnit[kDesired]);
    std::string text = text::format("The mass to weigh, %.4g g, is below the minimum weight of the balance, "
                                    "%.4g g (2000 \xD7 max(s, 0.41 d)).",
                                    check.massG, check.minimumG);
    const std::string stock = text::format(
        "a stock solution ten times as concentrated (%g %s: %.4g g in %g %s%s) and dilute it.",
        check.stockConcentration, data::abbreviation(concentrationUnit), check.stockMassG, problem.volume[kDesired],
        data::abbreviation(volumeUnit), check.stockMassG < check.minimumG ? ", still below the minimum weight" : "");
    if (check.flaskML > 0)
        text += text::format(" Make it up in a %g mL flask (%.4g g to weigh), or prepare ", check.flaskML,
                             check.flaskMassG);
    else
        text += " Prepare ";
    text += stock;
    return text;
}

} // namespace calc
