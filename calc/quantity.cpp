#include "calc/quantity.h"

#include "data/density.h"
#include "data/units.h"
#include "text/format.h"

#include <cmath>

namespace calc {

namespace {

using data::ConcentrationFamily;

// Brings concentrationStd[role] (after the unit factor) to g/L.
void toMassConcentration(SolutionProblem& p, int role)
{
    const double m = p.formulaWeight;
    switch (data::concentrationFamily(p.concentrationUnit[role])) {
    case ConcentrationFamily::MassFraction:
        p.concentrationStd[role] *= p.densityStd[role];
        break;
    case ConcentrationFamily::AmountConcentration:
        p.concentrationStd[role] *= m;
        break;
    case ConcentrationFamily::Molality:
        p.concentrationStd[role] *= m * p.waterDensityStd;
        break;
    case ConcentrationFamily::MassConcentration:
    case ConcentrationFamily::Unknown:
        break;
    }
}

// Approximate volume of water for a solid dissolved to the final volume (mode 0), in L.
double waterVolume(const SolutionProblem& p, const data::CompoundRecord& compound)
{
    const double c0 = p.concentrationStd[kDesired];
    const double v0 = p.volumeL[kDesired];
    const double estimate = v0 * (1 - c0 / 1000); // the solution taken at 1 g/mL
    if (data::isMassFraction(p.concentrationUnit[kDesired])) {
        if (p.densityStd[kDesired] == 0)
            return estimate;
        return (v0 * p.densityStd[kDesired] - p.solidMass) / p.waterDensityStd;
    }
    if (!compound.hasDensityPolynomial())
        return estimate;

    // Search the mass percent downward from the percent the solution would have at 1 g/mL, until the
    // model's mass concentration at w falls below c0. The percent stays a double: c0 may be anything.
    double w = std::trunc(c0 / 10);
    if (w > kMaxSearchPercent)
        w = kMaxSearchPercent;
    double volume = estimate; // stands when there is nothing to search (c0 negative or not a number)
    while (w >= 0) {
        const double rho = data::SolutionDensity(w, compound.densityCoefficients);
        volume = v0 * (rho - c0 / 1000);
        if (c0 > 10 * w * rho)
            break;
        w -= 1;
    }
    return volume;
}

// Applies the purity of the solid (a fraction after the unit factor) to solidMass.
void correctForPurity(SolutionProblem& p)
{
    if (p.concentrationStd[kSource] != 0)
        p.solidMass /= p.concentrationStd[kSource];
}

std::string waterVolumeText(double volume)
{
    return volume < 10 ? text::format("%.2g", volume) : text::format("%.0f", volume);
}

} // namespace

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

QuantityResult CalculateQuantity(SolutionProblem& p, const data::CompoundRecord& compound)
{
    QuantityResult result;
    if (p.formulaWeight == 0)
        return result;
    result.ran = true;

    const double m = p.formulaWeight;
    const double mh = p.hydrateFormulaWeight;
    p.volumeL[kDesired] = p.volume[kDesired] * data::volumeFactor(p.volumeUnit[kDesired]);
    p.waterDensityStd = p.waterDensity * data::densityFactor(p.densityUnit);
    for (int i = 0; i < 3; ++i) {
        p.concentrationStd[i] = p.concentration[i] * data::concentrationFactor(p.concentrationUnit[i]);
        p.densityStd[i] = std::fabs(p.density[i]) * data::densityFactor(p.densityUnit);
    }
    if (data::concentrationFamily(p.concentrationUnit[kDesired]) == ConcentrationFamily::Unknown)
        return result;
    toMassConcentration(p, kDesired);

    const double c0 = p.concentrationStd[kDesired];
    const double v0 = p.volumeL[kDesired];
    const int mode = problemMode(compound);
    switch (mode) {
    case 0:
        p.solidMass = c0 * v0 * mh / m;
        p.volumeL[kSecond] = waterVolume(p, compound);
        if (p.solidMass == 0)
            break;
        correctForPurity(p);
        p.mass = p.solidMass / data::massFactor(p.massUnit);
        p.volume[kSecond] = p.volumeL[kSecond] / data::volumeFactor(p.volumeUnit[kSecond]);
        result.first = text::format("%.5g", p.mass);
        result.second = waterVolumeText(p.volume[kSecond]);
        break;
    case 1:
        toMassConcentration(p, kSource);
        if (p.concentrationStd[kSource] == 0)
            break;
        p.volumeL[kSource] = c0 * v0 / p.concentrationStd[kSource];
        p.volumeL[kSecond] = v0 - p.volumeL[kSource];
        break;
    case 4:
        toMassConcentration(p, kSecond);
        p.volumeL[kSecond] = v0;
        p.solidMass = (c0 * v0 - p.concentrationStd[kSecond] * v0) * mh / m;
        if (p.concentrationStd[kSecond] == 0)
            break;
        correctForPurity(p);
        p.mass = p.solidMass / data::massFactor(p.massUnit);
        p.volume[kSecond] = p.volumeL[kSecond] / data::volumeFactor(p.volumeUnit[kSecond]);
        result.first = text::format("%.5g", p.mass);
        result.second = text::format("%.5g", p.volume[kSecond]);
        break;
    case 5:
        toMassConcentration(p, kSource);
        toMassConcentration(p, kSecond);
        // Two solutions of one concentration cannot make another one; without new volumes the fields
        // stay empty rather than repeat the volumes of an earlier problem.
        if (p.concentrationStd[kSource] == p.concentrationStd[kSecond])
            break;
        p.volumeL[kSource] =
            (c0 - p.concentrationStd[kSecond]) / (p.concentrationStd[kSource] - p.concentrationStd[kSecond]) * v0;
        p.volumeL[kSecond] = v0 - p.volumeL[kSource];
        break;
    default:
        break;
    }
    if ((mode == 1 && p.concentrationStd[kSource] != 0) ||
        (mode == 5 && p.concentrationStd[kSource] != p.concentrationStd[kSecond])) {
        p.volume[kSource] = p.volumeL[kSource] / data::volumeFactor(p.volumeUnit[kSource]);
        p.volume[kSecond] = p.volumeL[kSecond] / data::volumeFactor(p.volumeUnit[kSecond]);
        result.first = text::format("%.5g", p.volume[kSource]);
        result.second = text::format("%.5g", p.volume[kSecond]);
    }
    result.first = trimExponent(std::move(result.first));
    result.second = trimExponent(std::move(result.second));
    return result;
}

} // namespace calc
