/*
 * Turns a solution problem into the quantities to prepare. CalculateQuantity first rejects inputs
 * that describe no solution, then brings the typed values to working units (L, g/L, densities in
 * g/L) in the *Std fields, applies the formula of the problem's mode and formats the two result
 * fields. Any non-finite working value is reset to 0 and reported as Missing::NotFinite, so
 * nothing infinite reaches the report or the saved state. checkMolality reads the working values
 * CalculateQuantity left behind, so it is meaningful only after a calculation that set p.missing
 * to Nothing.
 */
#include "calc/quantity.h"

#include "data/density.h"
#include "data/units.h"
#include "text/format.h"

#include <cmath>
#include <initializer_list>

namespace calc {

namespace {

using data::ConcentrationFamily;

// Brings concentrationStd[role] (after the unit factor) to g/L.
void toMassConcentration(SolutionProblem& p, int role)
{
    // M in g/mol; amount and molality units need it to reach g/L.
    const double m = p.formulaWeight;
    switch (data::concentrationFamily(p.concentrationUnit[role])) {
    case ConcentrationFamily::MassFraction:
        // A mass fraction times the solution's density in g/L gives g/L, e.g. 0.10 × 1070 g/L =
        // 107 g/L; an unknown density (0) gives 0, which missingInput has already turned away.
        p.concentrationStd[role] *= p.densityStd[role];
        break;
    case ConcentrationFamily::AmountConcentration:
        p.concentrationStd[role] *= m;
        break;
    case ConcentrationFamily::Molality:
        // mol/g × g/mol × g/L of water is grams of solute per litre of water, taken as the
        // solution's g/L.
        p.concentrationStd[role] *= m * p.waterDensityStd;
        break;
    case ConcentrationFamily::MassConcentration:
    // Mass concentrations are already g/L; an Unknown desired unit never gets here because
    // CalculateQuantity returns first.
    case ConcentrationFamily::Unknown:
        break;
    }
}

// Approximate volume of water for a solid dissolved in water to the final volume, in L.
double waterVolume(const SolutionProblem& p, const data::CompoundRecord& compound)
{
    const double c0 = p.concentrationStd[kDesired];
    const double v0 = p.volumeL[kDesired];
    // Example: v0 = 1 L, c0 = 50 g/L gives 1 × (1 − 0.05) = 0.95 L.
    const double estimate = v0 * (1 - c0 / 1000); // the solution taken at 1 g/mL
    if (data::isMassFraction(p.concentrationUnit[kDesired])) {
        if (p.densityStd[kDesired] == 0)
            return estimate;
        // Solution mass minus solute mass, divided by water's density: 1 L × 1070 g/L − 107 g =
        // 963 g, / 998 g/L ≈ 0.965 L. solidMass has not yet been corrected for purity here.
        return (v0 * p.densityStd[kDesired] - p.solidMass) / p.waterDensityStd;
    }
    if (!compound.hasDensityPolynomial())
        return estimate;

    // Search the mass percent downward from the percent the solution would have at 1 g/mL, until the
    // model's mass concentration at w falls below c0. The percent stays a double: c0 may be anything.
    double w = std::trunc(c0 / 10);
    if (w > kMaxSearchPercent)
        w = kMaxSearchPercent;
    // A NaN or negative c0 makes w NaN or negative, so the loop never runs.
    double volume = estimate; // stands when there is nothing to search (c0 negative or not a number)
    while (w >= 0) {
        const double rho = data::SolutionDensity(w, compound.densityCoefficients);
        volume = v0 * (rho - c0 / 1000);
        // The model's mass concentration at w percent is 10 w rho g/L; the first w whose value
        // falls below c0 fixes the density. If w passes 0 without that, the volume from w = 0
        // stands.
        if (c0 > 10 * w * rho)
            break;
        w -= 1;
    }
    return volume;
}

// Applies the purity of the solid (a fraction after the unit factor) to solidMass.
void correctForPurity(SolutionProblem& p)
{
    // Dividing by the purity fraction raises the mass to weigh, e.g. 20 g at 0.98 becomes 20.41 g;
    // missingInput already rejects a purity outside (0, 1] in the solid modes.
    if (p.concentrationStd[kSource] != 0)
        p.solidMass /= p.concentrationStd[kSource];
}

// Whole millilitres from 10 on; a volume whose digits would not fit the field goes to exponent form.
std::string waterVolumeText(double volume)
{
    // Two significant digits below 10 mL, e.g. 9.46 prints "9.5".
    if (volume < 10)
        return text::format("%.2g", volume);
    if (volume >= kLargestWholeVolume)
        return text::format("%.5g", volume);
    return text::format("%.0f", volume);
}

} // namespace

// Shortens a three-digit exponent that starts with two zeros to one digit: "1.5e-005" becomes
// "1.5e-5"; "1.5e-015" and two-digit exponents are left as they are.
std::string trimExponent(std::string text)
{
    // 'e', the sign, then three digits: "e-005".
    const auto e = text.find('e');
    if (e != std::string::npos && e + 4 < text.size() && text[e + 2] == '0' && text[e + 3] == '0') {
        text[e + 2] = text[e + 4];
        text.resize(e + 3);
    }
    return text;
}

std::string_view missingText(Missing missing)
{
    switch (missing) {
    case Missing::Nothing:
        return {};
    case Missing::FinalVolume:
        return "Not computed: the final volume is 0; enter it in the Final volume field.";
    case Missing::DesiredConcentration:
        return "Not computed: the desired concentration is 0; enter it in the Desired concentration field.";
    case Missing::DesiredDensity:
        return "Not computed: the density of the desired solution is unknown; enter it in the Density field "
               "under the desired concentration.";
    case Missing::SourceConcentration:
        return "Not computed: the concentration of the first solution is 0; enter it in the concentration field "
               "of Solution 1.";
    case Missing::SourceDensity:
        return "Not computed: the density of the first solution is unknown; enter it in the Density field of "
               "Solution 1.";
    case Missing::SecondConcentration:
        return "Not computed: the concentration of the second solution is 0; enter it in the concentration field "
               "of Solution 2, or choose H2O.";
    case Missing::SecondDensity:
        return "Not computed: the density of the second solution is unknown; enter it in the Density field of "
               "Solution 2.";
    case Missing::EqualConcentrations:
        return "Not computed: the two solutions have the same concentration, and no mixture of them has another; "
               "change the concentration of Solution 1 or Solution 2.";
    case Missing::WaterDensity:
        return "Not computed: the density of water is unknown at this temperature; enter the water temperature "
               "in the field beside H2O.";
    case Missing::Purity:
        return "Not computed: the purity must be above 0 and at most 100 % (1 as a plain fraction); correct it in "
               "the purity field of Solid.";
    case Missing::Hydrate:
        return "Not computed: the number of waters of crystallisation must be from 0 to 200; correct it in the "
               "field before H2O.";
    case Missing::NotFinite:
        return "Not computed: the numbers are too large or too small to compute with; check the final volume, the "
               "concentrations, the densities and the molar mass.";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

namespace {

// Only roles the mode reads count: the source when it is a solution, the second when the mode has
// one; the desired role always.
bool usesRole(const SolutionProblem& p, int role)
{
    switch (role) {
    case kSource:
        return !p.solidSource();
    case kSecond:
        return p.secondSolution();
    default:
        return true;
    }
}

// The inputs that cannot describe any solution, and the densities the mode needs but nobody knows. A
// mass fraction of unknown density reads as 0 g/L, which would otherwise pass for a concentration of 0.
Missing missingInput(const SolutionProblem& p, const data::CompoundRecord& compound)
{
    if (!std::isfinite(p.formulaWeight))
        return Missing::NotFinite;
    // A hydrated weight below the anhydrous one is rejected; a NaN one fails that comparison and
    // is caught by the finite check after it.
    if (!isHydrateTenths(compound.hydrateTenths) || p.hydrateFormulaWeight < p.formulaWeight)
        return Missing::Hydrate;
    if (!std::isfinite(p.hydrateFormulaWeight))
        return Missing::NotFinite;
    if (p.solidSource()) {
        const double purity = p.concentration[kSource] * data::concentrationFactor(p.concentrationUnit[kSource]);
        if (!(purity > 0 && purity <= 1))
            return Missing::Purity;
    }
    constexpr Missing density[3] = {Missing::DesiredDensity, Missing::SourceDensity, Missing::SecondDensity};
    for (int role = 0; role < 3; ++role) {
        // A mass fraction with a nonzero strength and density 0 (unknown) would read as 0 g/L; a
        // typed density is negative and passes.
        if (usesRole(p, role) && data::isMassFraction(p.concentrationUnit[role]) && p.concentration[role] != 0 &&
            p.density[role] == 0)
            return density[role];
    }
    bool needsWater = false;
    for (int role = 0; role < 3; ++role) {
        if (usesRole(p, role) && data::concentrationFamily(p.concentrationUnit[role]) == ConcentrationFamily::Molality)
            needsWater = true;
    }
    // waterVolume divides by the water density for a mass fraction in this mode.
    if (p.mode() == Mode::SolidInWater && data::isMassFraction(p.concentrationUnit[kDesired]))
        needsWater = true;
    if (needsWater && !(p.waterDensity > 0 && std::isfinite(p.waterDensity)))
        return Missing::WaterDensity;
    return Missing::Nothing;
}

// Why a mode computed nothing, once the inputs passed missingInput().
Missing missingResult(const SolutionProblem& p)
{
    // The first test that can stop each mode: a zero final volume or concentration makes the solid
    // mass 0, a zero source or second concentration stops dilution or solid-in-solution, and
    // mixing stops only on equal concentrations.
    switch (p.mode()) {
    case Mode::SolidInWater:
        return p.volume[kDesired] == 0 ? Missing::FinalVolume : Missing::DesiredConcentration;
    case Mode::Dilution:
        return Missing::SourceConcentration;
    case Mode::SolidInSolution:
        return Missing::SecondConcentration;
    case Mode::Mixing:
        break;
    }
    return Missing::EqualConcentrations;
}

bool allFinite(std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// Every number the result fields and the report print, the report's quotients included.
bool finiteWorkingValues(const SolutionProblem& p)
{
    const double m = p.formulaWeight;
    for (int i = 0; i < 3; ++i) {
        // The quotient c/M is checked because the report prints it; M is nonzero because
        // CalculateQuantity returned earlier otherwise.
        if (!allFinite({p.volumeL[i], p.concentrationStd[i], p.densityStd[i], p.concentrationStd[i] / m, p.volume[i]}))
            return false;
    }
    return allFinite({p.solidMass, p.mass, p.waterDensityStd, p.solidMass * p.concentrationStd[kSource],
                      p.concentrationStd[kSource] - p.concentrationStd[kSecond]});
}

// Nothing infinite or NaN stays behind for the report, the saved state or the next calculation.
void clearNonFinite(SolutionProblem& p)
{
    const auto clear = [](double& value) {
        if (!std::isfinite(value))
            value = 0;
    };
    for (int i = 0; i < 3; ++i) {
        clear(p.volumeL[i]);
        clear(p.concentrationStd[i]);
        clear(p.densityStd[i]);
    }
    // The final volume the user typed keeps its value; only computed fields are reset.
    clear(p.volume[kSource]);
    clear(p.volume[kSecond]);
    clear(p.solidMass);
    clear(p.mass);
    clear(p.waterDensityStd);
}

} // namespace

QuantityResult CalculateQuantity(SolutionProblem& p, const data::CompoundRecord& compound)
{
    QuantityResult result;
    // Without a solute nothing runs and result.ran stays false.
    if (p.formulaWeight == 0)
        return result;
    result.ran = true;
    p.missing = missingInput(p, compound);
    if (p.missing != Missing::Nothing) {
        result.missing = p.missing;
        return result;
    }

    const double m = p.formulaWeight;
    const double mh = p.hydrateFormulaWeight;
    p.volumeL[kDesired] = p.volume[kDesired] * data::volumeFactor(p.volumeUnit[kDesired]);
    p.waterDensityStd = p.waterDensity * data::densityFactor(p.densityUnit);
    for (int i = 0; i < 3; ++i) {
        p.concentrationStd[i] = p.concentration[i] * data::concentrationFactor(p.concentrationUnit[i]);
        // The magnitude is used because a typed density is stored negative.
        p.densityStd[i] = std::fabs(p.density[i]) * data::densityFactor(p.densityUnit);
    }
    // An unknown desired unit returns with no message and empty result fields.
    if (data::concentrationFamily(p.concentrationUnit[kDesired]) == ConcentrationFamily::Unknown)
        return result;
    toMassConcentration(p, kDesired);

    const double c0 = p.concentrationStd[kDesired];
    const double v0 = p.volumeL[kDesired];
    bool computed = false;
    switch (p.mode()) {
    case Mode::SolidInWater:
        // The mass of the salt on hand: c0 = 50 g/L, v0 = 0.5 L, Mh/M = 1.2 gives 30 g.
        p.solidMass = c0 * v0 * mh / m;
        // Computed before correctForPurity, so the water estimate uses the mass of pure salt.
        p.volumeL[kSecond] = waterVolume(p, compound);
        if (p.solidMass == 0)
            break;
        correctForPurity(p);
        p.mass = p.solidMass / data::massFactor(p.massUnit);
        p.volume[kSecond] = p.volumeL[kSecond] / data::volumeFactor(p.volumeUnit[kSecond]);
        result.first = text::format("%.5g", p.mass);
        result.second = waterVolumeText(p.volume[kSecond]);
        computed = true;
        break;
    case Mode::Dilution:
        toMassConcentration(p, kSource);
        if (p.concentrationStd[kSource] == 0)
            break;
        // c1 V1 = c0 V0: c0 = 10 g/L, v0 = 1 L, c1 = 100 g/L gives V1 = 0.1 L and 0.9 L of second
        // solution.
        p.volumeL[kSource] = c0 * v0 / p.concentrationStd[kSource];
        p.volumeL[kSecond] = v0 - p.volumeL[kSource];
        computed = true;
        break;
    case Mode::SolidInSolution:
        toMassConcentration(p, kSecond);
        p.volumeL[kSecond] = v0;
        // Only the mass beyond what the second solution already carries is weighed; the final
        // volume is taken as all second solution.
        p.solidMass = (c0 * v0 - p.concentrationStd[kSecond] * v0) * mh / m;
        if (p.concentrationStd[kSecond] == 0)
            break;
        correctForPurity(p);
        p.mass = p.solidMass / data::massFactor(p.massUnit);
        p.volume[kSecond] = p.volumeL[kSecond] / data::volumeFactor(p.volumeUnit[kSecond]);
        result.first = text::format("%.5g", p.mass);
        result.second = text::format("%.5g", p.volume[kSecond]);
        computed = true;
        break;
    case Mode::Mixing:
        toMassConcentration(p, kSource);
        toMassConcentration(p, kSecond);
        // Two solutions of one concentration cannot make another one; without new volumes the fields
        // stay empty rather than repeat the volumes of an earlier problem.
        if (p.concentrationStd[kSource] == p.concentrationStd[kSecond])
            break;
        // Lever rule: c0 = 30, c1 = 50, c2 = 10 g/L gives (20 / 40) v0 = 0.5 v0 of the first
        // solution.
        p.volumeL[kSource] =
            (c0 - p.concentrationStd[kSecond]) / (p.concentrationStd[kSource] - p.concentrationStd[kSecond]) * v0;
        p.volumeL[kSecond] = v0 - p.volumeL[kSource];
        computed = true;
        break;
    }
    // Dilution and mixing report both solutions' volumes; the solid modes set their fields above.
    if (computed && !p.solidSource()) {
        p.volume[kSource] = p.volumeL[kSource] / data::volumeFactor(p.volumeUnit[kSource]);
        p.volume[kSecond] = p.volumeL[kSecond] / data::volumeFactor(p.volumeUnit[kSecond]);
        result.first = text::format("%.5g", p.volume[kSource]);
        result.second = text::format("%.5g", p.volume[kSecond]);
    }
    // The finite check also runs when nothing was computed, and a non-finite value takes
    // precedence over the mode's own reason.
    if (!finiteWorkingValues(p)) {
        clearNonFinite(p);
        p.missing = Missing::NotFinite;
    } else if (!computed) {
        p.missing = missingResult(p);
    }
    if (p.missing != Missing::Nothing) {
        result.first.clear();
        result.second.clear();
        result.missing = p.missing;
        return result;
    }
    // Only results that survived every check are shortened.
    result.first = trimExponent(std::move(result.first));
    result.second = trimExponent(std::move(result.second));
    return result;
}

MolalityCheck checkMolality(const SolutionProblem& p, const data::CompoundRecord& compound)
{
    MolalityCheck check;
    if (p.mode() != Mode::SolidInWater || p.missing != Missing::Nothing || p.formulaWeight == 0 ||
        data::concentrationFamily(p.concentrationUnit[kDesired]) != ConcentrationFamily::Molality)
        return check;
    // Molality as mol per gram of water after the unit factor.
    const double b = p.concentration[kDesired] * data::concentrationFactor(p.concentrationUnit[kDesired]); // mol/g
    const double perGramWater = b * p.formulaWeight; // g of solute per g of water
    if (!(perGramWater > 0) || !std::isfinite(perGramWater))
        return check;
    check.soluteGPerKgWater = perGramWater * 1000;
    // Grams of solute per gram of water to mass fraction: 0.1 g/g gives 0.1 / 1.1 ≈ 0.0909.
    const double w = perGramWater / (1 + perGramWater); // mass fraction of the solution
    const double v0 = p.volumeL[kDesired];
    const double onHand = p.hydrateFormulaWeight / p.formulaWeight;
    const double purity = p.concentrationStd[kSource] != 0 ? p.concentrationStd[kSource] : 1;
    double exactG = 0;
    // The density model is used only up to the compound's density limit.
    if (compound.hasDensityPolynomial() && w * 100 <= compound.densityLimit) {
        check.densityGPerML = data::SolutionDensity(w * 100, compound.densityCoefficients);
        if (check.densityGPerML > 0 && std::isfinite(check.densityGPerML)) {
            check.exact = true;
            // Solution mass (rho × 1000 × v0 g) times w, raised to the salt on hand and divided by
            // the purity, matching how solidMass was formed.
            exactG = w * check.densityGPerML * 1000 * v0 * onHand / purity;
        }
    }
    if (!check.exact) // as if the solution had the density of water: the share the solute takes of the mass
        exactG = w * p.waterDensityStd * v0 * onHand / purity;
    if (!(exactG > 0) || !std::isfinite(exactG))
        return check;
    check.exactMassG = exactG;
    check.differencePercent = (exactG - p.solidMass) / p.solidMass * 100;
    // A difference above 0.5 % either way is flagged.
    check.noteworthy = std::fabs(check.differencePercent) > 0.5;
    return check;
}

} // namespace calc
