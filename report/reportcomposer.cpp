#include "report/reportcomposer.h"

#include "brevant/config.h"
#include "calc/quantity.h"
#include "data/compoundtable.h"
#include "data/strings.h"
#include "data/units.h"
#include "text/format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace report {

namespace {

using calc::kDesired;
using calc::kSecond;
using calc::kSource;
using data::ConcentrationFamily;

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

std::string_view abbreviation(const data::UnitEntry* unit)
{
    return unit ? unit->abbreviation : std::string_view();
}

class Composer {
public:
    Composer(const calc::SolutionProblem& problem, const data::CompoundRecord& compound)
        : p(problem), c(compound), m(problem.formulaWeight), mh(problem.hydrateFormulaWeight),
          hydrateTenths(calc::isHydrateTenths(compound.hydrateTenths) ? compound.hydrateTenths : 0)
    {
        // A refused hydrate number is not the form on hand: the report names the anhydrous salt.
        if (hydrateTenths != compound.hydrateTenths || mh < m)
            mh = m;
        const std::string_view name = c.name.view();
        for (char ch : name)
            upperName += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        lowerName = std::string(name);
        if (lowerName.size() > 1 && lowerName[1] >= 'a' && lowerName[1] <= 'z' && lowerName[0] >= 'A' &&
            lowerName[0] <= 'Z')
            lowerName[0] = static_cast<char>(lowerName[0] - 'A' + 'a');
        formula = c.formula.str();
        if (hydrateTenths == 10)
            formulaText = text::format("%s\xD7H2O", formula);
        else if (hydrateTenths != 0)
            formulaText = text::format("%s\xD7%gH2O", formula, hydrateTenths / 10.0);
        else
            formulaText = formula;
        cas = hydrateTenths != 0 ? c.hydrateCas.str() : c.cas.str();
    }

    template <typename... Args>
    void add(std::string_view pattern, const Args&... args)
    {
        out += text::format(pattern, args...);
    }

    void compose();
    std::string out;
    std::string formulaText; // the formula with its water of crystallisation, as the report names the solute

private:
    std::string_view concentrationAbbreviation(int role) const
    {
        return abbreviation(data::concentrationUnit(p.concentrationUnit[role]));
    }
    std::string_view volumeAbbreviation(int role) const { return abbreviation(data::volumeUnit(p.volumeUnit[role])); }
    double concentrationFactor(int role) const { return data::concentrationFactor(p.concentrationUnit[role]); }
    ConcentrationFamily family(int role) const { return data::concentrationFamily(p.concentrationUnit[role]); }
    bool solidSource() const { return p.solidSource(); }
    bool secondSolution() const { return p.secondSolution(); }
    double purity() const { return p.concentration[kSource] * concentrationFactor(kSource); }
    bool impure() const { return solidSource() && purity() < 1; }
    // The mass before the purity correction (the calculation divides only by a purity that is not 0).
    double pureMass() const
    {
        return p.concentrationStd[kSource] != 0 ? p.solidMass * p.concentrationStd[kSource] : p.solidMass;
    }

    void sourceDataLines(int role);
    void molarLines(int role);
    void resultLine(int role, bool& headingWritten);
    void taskSentence(calc::Mode mode);
    void calculation(calc::Mode mode);
    void closing();

    const calc::SolutionProblem& p;
    const data::CompoundRecord& c;
    double m;
    double mh;
    int hydrateTenths;
    std::string upperName;
    std::string lowerName;
    std::string formula;
    std::string cas;
};

void Composer::sourceDataLines(int role)
{
    const double value = p.concentration[role];
    const double factor = concentrationFactor(role);
    const std::string_view unit = concentrationAbbreviation(role);
    switch (family(role)) {
    case ConcentrationFamily::MassFraction: {
        std::string prefix;
        if (factor != 1)
            prefix = text::format("%g %s = %g * 1/%g = ", value, unit, value, 1 / factor);
        add("    w%d = %s%g\r\n", role, prefix, value * factor);
        const double densityFactor = data::densityFactor(p.densityUnit);
        const std::string_view densityUnit = abbreviation(data::densityUnit(p.densityUnit));
        prefix.clear();
        if (densityFactor != 1)
            prefix = text::format("%g %s * (1 g/L)/(%g %s) = ", std::fabs(p.density[role]), densityUnit,
                                  1 / densityFactor, densityUnit);
        add("    d%d = %s%g g/L\r\n", role, prefix, std::fabs(p.density[role] * densityFactor));
        break;
    }
    case ConcentrationFamily::AmountConcentration: {
        const std::string prefix =
            factor != 1 ? text::format("%g mmol/L * (1 mol/L)/(1000 mmol/L) = ", value) : std::string();
        add("    c%d = %s%g mol/L\r\n", role, prefix, value * factor);
        break;
    }
    case ConcentrationFamily::Molality: {
        const std::string prefix =
            factor != 1 ? text::format("%g mol/kg * (1 mol/g)/(1000 mol/kg) = ", value) : std::string();
        add("    b%d = %s%g mol/g\r\n", role, prefix, value * factor);
        break;
    }
    case ConcentrationFamily::MassConcentration: {
        const std::string prefix =
            factor != 1 ? text::format("%g %s * (1 g/L)/(%g %s) = ", value, unit, 1 / factor, unit) : std::string();
        add("    y%d = %s%g g/L\r\n", role, prefix, value * factor);
        break;
    }
    case ConcentrationFamily::Unknown:
        break;
    }
}

// The source's concentration in mol/L. The calculation counts a source's concentration per mole of the
// anhydrous solute (M), so these lines do too, also for a hydrate.
void Composer::molarLines(int role)
{
    const double value = p.concentration[role];
    const double massConcentration = p.concentrationStd[role];
    switch (family(role)) {
    case ConcentrationFamily::MassFraction:
        add("    c%d = d(%s) * w(%s) / M(%s)\r\n", role, formulaText, formulaText, formula);
        add("    c%d = %g g/L * %g / %g g/mol\r\n", role, p.densityStd[role], value * concentrationFactor(role), m);
        break;
    case ConcentrationFamily::Molality:
        add("    c%d = b(%s) * d(H2O)\r\n", role, formulaText);
        add("    c%d = %g mol/g * %g g/L\r\n", role, value / 1000, p.waterDensityStd);
        break;
    case ConcentrationFamily::MassConcentration:
        add("    c%d = y(%s) / M(%s)\r\n", role, formulaText, formulaText);
        add("    c%d = %g g/L / %g g/mol\r\n", role, massConcentration, m);
        break;
    case ConcentrationFamily::AmountConcentration:
    case ConcentrationFamily::Unknown:
        return;
    }
    add("    c%d = %g mol/L\r\n", role, massConcentration / m);
}

// The conversion line of a result volume; the caller decides whether the conversion is shown.
void Composer::resultLine(int role, bool& headingWritten)
{
    const double factor = data::volumeFactor(p.volumeUnit[role]);
    if (!headingWritten) {
        add("\r\nTo convert the result into a desired unit we will use dimensional analysis again\r\n\r\n");
        headingWritten = true;
    }
    const std::string_view unit = volumeAbbreviation(role);
    const std::string conversion = text::format("%g L * (%g %s)/(1 L) =", p.volumeL[role], 1 / factor, unit);
    add("    V(%g %s %s) = %s %g %s\r\n", p.concentration[role], concentrationAbbreviation(role), formulaText,
        conversion, p.volume[role], unit);
}

void Composer::compose()
{
    const calc::Mode mode = p.mode();
    const std::string desired = text::format("%g %s", p.concentration[kDesired], concentrationAbbreviation(kDesired));

    // Title.
    char letter = 'c';
    switch (family(kDesired)) {
    case ConcentrationFamily::MassFraction:
        letter = 'w';
        break;
    case ConcentrationFamily::Molality:
        letter = 'b';
        break;
    case ConcentrationFamily::MassConcentration:
        letter = 'y';
        break;
    default:
        break;
    }
    add("%s\r\n", upperName);
    add("%c(%s) = %s\r\n", letter, formula, desired);
    add("=======================\r\n");

    // A result that was not computed leaves no number behind: one line says what is missing instead.
    const std::string_view missing = calc::missingText(p.missing);
    if (missing.empty())
        taskSentence(mode);
    else
        add("%s\r\n", missing);

    // Source data of the compound.
    add("\r\n\r\nSOURCE:\r\n-------------\r\n");
    std::string hydrateWord(data::hydrateName(hydrateTenths).value_or(std::string_view()));
    if (hydrateWord.size() > 29)
        hydrateWord.resize(29);
    add("    Name: %s %s\r\n", c.name.view(), hydrateWord);
    add("    Formula: %s\r\n", formulaText);
    add("    Formula weight: %.5g g/mol\r\n", mh);
    if (!cas.empty()) {
        add("    CAS Number: %s \r\n", cas);
        add("    NFPA: Health %d, Flammability %d, ", c.health, c.flammability);
        add("Instability %d, Special %s\r\n", c.instability, data::specialHazardCode(c.special));
    }

    add("\r\n\r\nCALCULATION:\r\n-------------\r\n");
    if (missing.empty())
        calculation(mode);
    else
        add("%s\r\n", missing);
    closing();
}

void Composer::taskSentence(calc::Mode mode)
{
    const std::string_view massUnit = abbreviation(data::massUnit(p.massUnit));
    const std::string desired = text::format("%g %s", p.concentration[kDesired], concentrationAbbreviation(kDesired));
    add("To prepare %g %s of a %s solution of %s ", p.volume[kDesired], volumeAbbreviation(kDesired), desired,
        lowerName);
    switch (mode) {
    case calc::Mode::Dilution:
        add("we will need to dilute %g %s ", p.volume[kSource], volumeAbbreviation(kSource));
        add("of %g %s %s ", p.concentration[kSource], concentrationAbbreviation(kSource), formulaText);
        break;
    case calc::Mode::SolidInWater:
    case calc::Mode::SolidInSolution:
        add("we have to dissolve %g %s of %s ", p.mass, massUnit, formulaText);
        if (p.concentration[kSource] < 100)
            add("(%g %s purity) ", p.concentration[kSource], concentrationAbbreviation(kSource));
        if (mode == calc::Mode::SolidInWater) {
            add("in deionized or distilled water, and then dilute the solution ");
        } else {
            add("in deionized or distilled water, ");
            add("add %g %s ", p.volume[kSecond], volumeAbbreviation(kSecond));
            add("of %g %s %s, and then dilute the solution ", p.concentration[kSecond],
                concentrationAbbreviation(kSecond), formulaText);
        }
        break;
    case calc::Mode::Mixing:
        add("we will need to mix %g %s ", p.volume[kSource], volumeAbbreviation(kSource));
        add("of %g %s %s ", p.concentration[kSource], concentrationAbbreviation(kSource), formulaText);
        add("and %g %s ", p.volume[kSecond], volumeAbbreviation(kSecond));
        add("%g %s %s and dilute the solution ", p.concentration[kSecond], concentrationAbbreviation(kSecond), formula);
        break;
    default:
        break;
    }
    add("to a final volume of %g %s ", p.volume[kDesired], volumeAbbreviation(kDesired));
    add("with deionized (distilled) water.\r\n");
}

void Composer::calculation(calc::Mode mode)
{
    const std::string_view massUnit = abbreviation(data::massUnit(p.massUnit));
    add("The key concept is that the amount of solute in the desired solution must be equal to the amount of "
        "solute");
    if (solidSource())
        add(".\r\n");
    else
        add(" in the source solution. Remember, the concentration is the amount of a solute divided by the volume "
            "of the solution.\r\n");
    add("\r\nBefore we make any calculations we have to make sure that we only use one system and one unit of "
        "measurement. DO NOT mix measurement systems and units.\r\n\r\n");

    // Data in base units.
    add("    Desired solution:\r\n");
    const double v0Factor = data::volumeFactor(p.volumeUnit[kDesired]);
    std::string prefix;
    if (v0Factor != 1)
        prefix = text::format("%g %s * (1 L)/(%g %s) = ", p.volume[kDesired], volumeAbbreviation(kDesired),
                              1 / v0Factor, volumeAbbreviation(kDesired));
    add("    V0 = %s%g L\r\n", prefix, p.volumeL[kDesired]);
    sourceDataLines(kDesired);
    if (impure()) {
        add("    Purity of solute:\r\n");
        const double factor = concentrationFactor(kSource);
        prefix.clear();
        if (factor != 1)
            prefix = text::format("%g %s = %g * 1/%g = ", p.concentration[kSource], concentrationAbbreviation(kSource),
                                  p.concentration[kSource], 1 / factor);
        add("    w1 = %s%g\r\n", prefix, purity());
    }
    if (!solidSource() || secondSolution()) {
        add("    Source solutions:\r\n");
        if (!solidSource())
            sourceDataLines(kSource);
        if (secondSolution())
            sourceDataLines(kSecond);
    }
    add("    --------------------------------\r\n");

    // The desired concentration in mol/L.
    if (family(kDesired) != ConcentrationFamily::AmountConcentration &&
        family(kDesired) != ConcentrationFamily::Unknown) {
        add("\r\nFirst, we calculate the concentration of the desired solution\r\n\r\n");
        switch (family(kDesired)) {
        case ConcentrationFamily::MassFraction:
            add("    c0 = d(solution) * w(%s) / M(%s)\r\n", formula, formula);
            add("    c0 = %g g/L * %g / %g g/mol\r\n", p.densityStd[kDesired],
                p.concentration[kDesired] * concentrationFactor(kDesired), m);
            break;
        case ConcentrationFamily::Molality:
            add("    c0 = b(%s) * d(H2O)\r\n", formula);
            add("    c0 = %g mol/g * %g g/L\r\n", p.concentrationStd[kDesired] / (p.waterDensityStd * m),
                p.waterDensityStd);
            break;
        default:
            add("    c0 = y(%s) /  M(%s)\r\n", formula, formula);
            add("    c0 = %g g/L / %g g/mol\r\n", p.concentration[kDesired] * concentrationFactor(kDesired), m);
            break;
        }
        add("    c0 = %g mol/L\r\n", p.concentrationStd[kDesired] / m);
    }

    // Derivation by mode.
    const double c0 = p.concentrationStd[kDesired] / m;
    const double c1 = p.concentrationStd[kSource] / m;
    const double c2 = p.concentrationStd[kSecond] / m;
    const auto isAmount = [&](int role) { return family(role) == ConcentrationFamily::AmountConcentration; };
    switch (mode) {
    case calc::Mode::Dilution:
        if (!isAmount(kSource)) {
            add("\r\nThen, we determine the concentration of the source (stock) solution\r\n\r\n");
            molarLines(kSource);
        }
        add("\r\nSince the total amount of solute is the same before and after dilution, the volume of stock "
            "solution needed is\r\n\r\n");
        add("    V1 = V0 * c0 / c1\r\n");
        add("    V1 = %g L * %g mol/L / %g mol/L\r\n", p.volumeL[kDesired], c0, c1);
        add("    V1 = %g L\r\n", p.volumeL[kSource]);
        break;
    case calc::Mode::SolidInWater:
        add("\r\nNow that we know the concentration of the desired solution, ");
        add("we can calculate the needed mass of the %s needed.", formulaText);
        if (hydrateTenths != 0)
            add(" Note that the available form of %s is the hydrated salt.\r\n\r\n", lowerName);
        else
            add("\r\n\r\n");
        add("    m(%s) = c(%s) * V(solution) * M(%s)\r\n", formulaText, formula, formulaText);
        add("    m(%s) = %g mol/L * %g L * %g g/mol\r\n", formulaText, c0, p.volumeL[kDesired], mh);
        add("    m(%s) = %.5g g\r\n", formulaText, pureMass());
        break;
    case calc::Mode::SolidInSolution:
        // The mass lines use the second solution in mol/L; say where that number comes from.
        if (!isAmount(kSecond)) {
            add("\r\nThen, we determine the concentration of the second solution\r\n\r\n");
            molarLines(kSecond);
        }
        add("\r\nThe amount of solute in the desired solution must be equal ");
        add("to sum amounts of %s from both sources.\r\n\r\n", formula);
        add("    m(%s) = (c0 * V0 - c2 * V2) * M(%s)\r\n", formulaText, formula);
        add("    m(%s) = (%g mol/L * %g L - ", formulaText, c0, p.volumeL[kDesired]);
        add("%g mol/L * %g L) * %g g/mol\r\n", c2, p.volumeL[kSecond], mh);
        add("    m(%s) = %g g\r\n", formulaText, pureMass());
        break;
    case calc::Mode::Mixing:
        if (isAmount(kSource) && !isAmount(kSecond)) {
            add("\r\nWe known concentration of the solution 1 but we must determine the concentration of the "
                "solution 2\r\n\r\n");
            molarLines(kSecond);
        } else if (!isAmount(kSource)) {
            add("\r\nThen, we determine the concentration of the source solutions\r\n\r\n");
            molarLines(kSource);
            if (!isAmount(kSecond)) {
                add("\r\n");
                molarLines(kSecond);
            }
        }
        add("\r\nWhen the two solutions are mixed, the final concentration of the resulting solution can be "
            "determined by using the formula\r\n\r\n");
        add("    c0 * V0 = c1 * V1 + c2 * V2\r\n");
        add("\r\nBy substituting V2 = V0-V1 into the above equation, we obtain\r\n\r\n");
        add("    V1 = (c0 - c2) / (c1 - c2) * V0\r\n");
        add("    V1 = (%g mol/L - %g mol/L) / ", c0, c2);
        add("(%g mol/L - %g mol/L) * %g L\r\n", c1, c2, p.volumeL[kDesired]);
        add("    V1 = %g L\r\n", p.volumeL[kSource]);
        add("    V2 = %g L - %g L\r\n", p.volumeL[kDesired], p.volumeL[kSource]);
        add("    V2 = %g L\r\n", p.volumeL[kSecond]);
        break;
    default:
        break;
    }

    // Purity correction; a purity of 0 was not applied by the calculation, so it is not shown either.
    if (impure() && purity() > 0) {
        add("\r\nAs we do not have pure compound, we need correction for the difference between the pure "
            "substance and the material on hand.\r\n\r\n");
        add("    m(impure %s) = m(pure %s) / w(%s) in impure soil\r\n", formulaText, formulaText, formulaText);
        add("    m(impure %s) = %g g / %g\r\n", formulaText, pureMass(), purity());
        add("    m(impure %s) = %g g\r\n", formulaText, p.solidMass);
    }

    // Results in the chosen units.
    bool headingWritten = false;
    if (solidSource()) {
        const double factor = data::massFactor(p.massUnit);
        if (factor != 1) {
            add("\r\nTo convert the result into a desired unit we will use dimensional analysis again\r\n\r\n");
            headingWritten = true;
            const std::string conversion = text::format("%g g * (%g %s)/(1 g) =", p.solidMass, 1 / factor, massUnit);
            add("    m(%s) = %s %g %s\r\n", formulaText, conversion, p.mass, massUnit);
        }
        if (secondSolution() && data::volumeFactor(p.volumeUnit[kSecond]) != 1)
            resultLine(kSecond, headingWritten);
    } else if (data::volumeFactor(p.volumeUnit[kSource]) != 1) {
        // The first result's unit decides for both volumes.
        resultLine(kSource, headingWritten);
        if (secondSolution())
            resultLine(kSecond, headingWritten);
    }
    const std::string note = molalityNote(p, c);
    if (!note.empty())
        add("\r\n%s\r\n", note);
}

void Composer::closing()
{

    add("\r\n\r\nPROCEDURE:\r\n-------------\r\n");
    if (solidSource()) {
        add("Weigh the calculated amount of substance in a clean dry weighing bottle.\r\n\r\n");
        add("Transfer the weighed substance into a beaker or Erlenmeyer flask in case the solid must be heated or "
            "crushed in order to be dissolved. Add approximately half of needed deionized water to the vessel "
            "containing the solid and using a glass rod, stir the contents. After the solid is completely "
            "dissolved, pour the liquid into the clean volumetric flask using a funnel and use the solvent to "
            "rinse all of the solution from the vessel into the flask.\r\n\r\n");
        add("Exceptionally, if the substance is known to be very soluble, the solute may be added directly to the "
            "flask. NEVER heat a solution in a volumetric flask.\r\n\r\n");
    } else {
        add("First of all, fill the volumetric flask about halfway with deionized water to avoid violent "
            "reactions. NEVER add water to concentrated acid.\r\n\r\n");
        add("Choose a clean pipette of suitable size and transfer the liquid to the volumetric flask. When the "
            "whole solution has been drained, touch the tip of the pipette to the side of the volumetric flask to "
            "allow the last of the liquid to drain out. DO NOT blow out the remaining solution.\r\n\r\n");
    }
    add("Allow the solution to reach room temperature because a volumetric flask is only accurate at the "
        "temperature at which it has been calibrated (usually 20 \xB0"
        "C). Very carefully fill the flask to the mark on the neck of the flask, using a dropping pipette to add "
        "the last few milliliters of liquid. Mix your solution thoroughly, by inverting the flask and shaking. "
        "NEVER hold large volumetric flasks by the neck alone - provide support at the bottom.\r\n\r\n");
    add("Transfer the prepared solution to a clean, dry storage bottle and label it. NEVER store solutions in a "
        "volumetric flask.\r\n");

    add("\r\n\r\nSAFETY NOTES:\r\n-------------\r\n");
    add("- When making chemical solutions, always use the appropriate safety equipment.\r\n");
    if (!solidSource())
        add("- As a general rule, always add the more concentrated solution to the less concentrated "
            "solution.\r\n");
    add("- All chemicals that you are unfamiliar with should be treated with extreme care and assumed to be "
        "highly flammable and toxic.\r\n");

    add("\r\n\r\nDISCLAIMER:\r\n-------------\r\n");
    add("Use Brevant at your own risk! If you don't understand the results, DON'T use them.\r\n");
    add("\r\n=======================\r\n");
    add("%s\r\n", config::kHomeUrl);
}

} // namespace

std::string molalityNote(const calc::SolutionProblem& p, const data::CompoundRecord& c)
{
    const calc::MolalityCheck check = calc::checkMolality(p, c);
    if (!check.noteworthy)
        return {};
    const std::string desired = text::format("%g %s", p.concentration[kDesired],
                                             abbreviation(data::concentrationUnit(p.concentrationUnit[kDesired])));
    std::string note = "Note: molality counts the solute per kilogram of water, while the calculation above takes "
                       "the water as the whole volume. ";
    if (!check.exact)
        return note + text::format("For exactly %s dissolve %.5g g of %s in each kilogram of water.", desired,
                                   check.soluteGPerKgWater, c.formula.view());
    const Composer names(p, c);
    const std::string_view massUnit = abbreviation(data::massUnit(p.massUnit));
    return note + text::format("A solution of exactly %s (density %.4g g/mL) needs m(%s) = %.5g %s, %.2g %% %s than "
                               "above.",
                               desired, check.densityGPerML, names.formulaText,
                               check.exactMassG / data::massFactor(p.massUnit), massUnit,
                               std::fabs(check.differencePercent), check.differencePercent < 0 ? "less" : "more");
}

std::string reportDate(const std::tm& when)
{
    const int month = std::clamp(when.tm_mon, 0, 11);
    return text::format("%s %02d, %d  %02d:%02d:%02d", kMonths[static_cast<std::size_t>(month)], when.tm_mday,
                        when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
}

ComposedReport ComposeReport(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const std::tm& when)
{
    ComposedReport report;
    report.text = "\r\n                    == Brevant - Laboratory Report ==\r\n";
    const std::string date = reportDate(when) + "\r\n\r\n";
    // Centred over the banner; a date too long for the banner starts at column 30.
    const int length = static_cast<int>(date.size());
    const int indent = length > 37 ? 30 : std::min(30, (37 - length) / 2 + 20);
    report.text += std::string(static_cast<std::size_t>(indent), ' ') + date;
    if (problem.formulaWeight == 0)
        return report;

    Composer composer(problem, compound);
    composer.compose();
    report.text += composer.out;
    report.complete = true;
    return report;
}

} // namespace report
