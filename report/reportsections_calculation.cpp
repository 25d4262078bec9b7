// The report's CALCULATION section: the data in base units, the concentrations in mol/L, the derivation of
// the problem's mode, the purity correction and the results in the units the user chose.
#include "report/reportsections.h"

#include "calc/quantity.h"
#include "report/reportcomposer.h"

#include <cmath>

namespace report {

namespace {

using calc::kDesired;
using calc::kSecond;
using calc::kSource;
using data::ConcentrationFamily;

} // namespace

// Writes the section in a fixed order: the data in base units, c0 in mol/L, the mode's derivation,
// the purity correction of the pure mass, the conversions to the chosen units and, last, a
// non-empty molality note. A problem with something missing gets its one line and nothing else.
void ReportSections::calculation()
{
    add("\r\n\r\nCALCULATION:\r\n-------------\r\n");
    if (const std::string_view missing = calc::missingText(m_problem.missing); !missing.empty()) {
        add("%s\r\n", missing);
        return;
    }
    baseUnits();
    desiredMolarConcentration();
    switch (m_problem.mode()) {
    case calc::Mode::Dilution:
        dilution();
        break;
    case calc::Mode::SolidInWater:
        solidInWater();
        break;
    case calc::Mode::SolidInSolution:
        solidInSecondSolution();
        break;
    case calc::Mode::Mixing:
        mixing();
        break;
    }
    purityCorrection();
    conversions();
    if (const std::string note = molalityNote(m_problem, m_compound); !note.empty())
        add("\r\n%s\r\n", note);
}

// The key concept, and every given quantity in one system of units.
void ReportSections::baseUnits()
{
    const auto& p = m_problem;
    // A solid source ends the key sentence at once; a liquid source adds the comparison with the
    // source solution and what a concentration is.
    add("The key concept is that the amount of solute in the desired solution must be equal to the amount of "
        "solute");
    if (p.solidSource())
        add(".\r\n");
    else
        add(" in the source solution. Remember, the concentration is the amount of a solute divided by the volume "
            "of the solution.\r\n");
    add("\r\nBefore we make any calculations we have to make sure that we only use one system and one unit of "
        "measurement. DO NOT mix measurement systems and units.\r\n\r\n");

    add("    Desired solution:\r\n");
    const double v0Factor = data::volumeFactor(p.volumeUnit[kDesired]);
    std::string prefix;
    // The conversion is written only when the unit's factor is not 1. For example, 250 mL with a
    // factor of 0.001 reads "250 mL * (1 L)/(1000 mL) = 0.25 L". The final number is the
    // calculation's volumeL, not a product computed here.
    if (v0Factor != 1)
        prefix = text::format("%g %s * (1 L)/(%g %s) = ", p.volume[kDesired], volumeUnit(kDesired), 1 / v0Factor,
                              volumeUnit(kDesired));
    add("    V0 = %s%g L\r\n", prefix, p.volumeL[kDesired]);
    dataLines(kDesired);
    // Purity lines appear only for an impure solid source. An entered 99 with a factor of 0.01
    // reads "99 * 1/100 = 0.99".
    if (impure()) {
        add("    Purity of solute:\r\n");
        const double factor = concentrationFactor(kSource);
        prefix.clear();
        if (factor != 1)
            prefix = text::format("%g %s = %g * 1/%g = ", p.concentration[kSource], concentrationUnit(kSource),
                                  p.concentration[kSource], 1 / factor);
        add("    w1 = %s%g\r\n", prefix, purity());
    }
    // A liquid source lists its own data. A solid dissolved in a second solution lists only the
    // second one, since the solid itself has no concentration line.
    if (!p.solidSource() || p.secondSolution()) {
        add("    Source solutions:\r\n");
        if (!p.solidSource())
            dataLines(kSource);
        if (p.secondSolution())
            dataLines(kSecond);
    }
    add("    --------------------------------\r\n");
}

// The concentration of one solution in its base unit (and a mass fraction's density in g/L).
void ReportSections::dataLines(int role)
{
    const auto& p = m_problem;
    const double value = p.concentration[role];
    const double factor = concentrationFactor(role);
    const std::string_view unit = concentrationUnit(role);
    // The symbol's digit is the role number itself, so w0, c1 or b2 name the solution the line
    // belongs to; an unknown family writes nothing.
    switch (family(role)) {
    case ConcentrationFamily::MassFraction: {
        std::string prefix;
        if (factor != 1)
            prefix = text::format("%g %s = %g * 1/%g = ", value, unit, value, 1 / factor);
        add("    w%d = %s%g\r\n", role, prefix, value * factor);
        const double densityFactor = data::densityFactor(p.densityUnit);
        const std::string_view densityUnit = abbreviation(data::densityUnit(p.densityUnit));
        prefix.clear();
        // The density is printed as a magnitude, both as entered and in g/L, with a conversion
        // step only when its unit's factor is not 1.
        if (densityFactor != 1)
            prefix = text::format("%g %s * (1 g/L)/(%g %s) = ", std::fabs(p.density[role]), densityUnit,
                                  1 / densityFactor, densityUnit);
        add("    d%d = %s%g g/L\r\n", role, prefix, std::fabs(p.density[role] * densityFactor));
        break;
    }
    case ConcentrationFamily::AmountConcentration: {
        const std::string prefix =
            factor != 1 ? text::format("%g %s * (1 mol/L)/(%g %s) = ", value, unit, 1 / factor, unit) : std::string();
        add("    c%d = %s%g mol/L\r\n", role, prefix, value * factor);
        break;
    }
    case ConcentrationFamily::Molality: {
        // This step writes mol/kg and 1000 literally rather than the unit's abbreviation and
        // reciprocal. With a factor of 0.001, 2 reads "2 mol/kg * (1 mol/g)/(1000 mol/kg) = 0.002
        // mol/g".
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

// The desired concentration in mol/L, unless it was given so.
void ReportSections::desiredMolarConcentration()
{
    const auto& p = m_problem;
    const ConcentrationFamily desired = family(kDesired);
    // A desired value already in mol/L needs no step, and an unknown family has no formula to
    // show, so both return before the heading.
    if (desired == ConcentrationFamily::AmountConcentration || desired == ConcentrationFamily::Unknown)
        return;
    add("\r\nFirst, we calculate the concentration of the desired solution\r\n\r\n");
    switch (desired) {
    case ConcentrationFamily::MassFraction:
        add("    c0 = d(solution) * w(%s) / M(%s)\r\n", m_formula, m_formula);
        // Mass fraction is density times fraction over M, e.g. 1071 g/L * 0.1 / 58.44 g/mol =
        // 1.833 mol/L.
        add("    c0 = %g g/L * %g / %g g/mol\r\n", p.densityStd[kDesired],
            p.concentration[kDesired] * concentrationFactor(kDesired), m_molarMass);
        break;
    case ConcentrationFamily::Molality:
        add("    c0 = b(%s) * d(H2O)\r\n", m_formula);
        // The molality shown is derived back from the standard concentration as c0 divided by
        // d(H2O). The product on this line therefore equals the c0 printed below rather than being
        // recomputed from the entered value.
        add("    c0 = %g mol/g * %g g/L\r\n", p.concentrationStd[kDesired] / (p.waterDensityStd * m_molarMass),
            p.waterDensityStd);
        break;
    // Only mass concentration reaches the default, since the other families either returned above
    // or have their own case.
    default:
        add("    c0 = y(%s) /  M(%s)\r\n", m_formula, m_formula);
        add("    c0 = %g g/L / %g g/mol\r\n", p.concentration[kDesired] * concentrationFactor(kDesired), m_molarMass);
        break;
    }
    // The result line comes from molarConcentration, the standard value over M, whichever formula
    // precedes it.
    add("    c0 = %g mol/L\r\n", molarConcentration(kDesired));
}

// A source's concentration in mol/L. The calculation counts a source's concentration per mole of the
// anhydrous solute (M), so these lines do too, also for a hydrate.
void ReportSections::sourceMolarConcentration(int role)
{
    const auto& p = m_problem;
    const double value = p.concentration[role];
    switch (family(role)) {
    case ConcentrationFamily::MassFraction:
        add("    c%d = d(%s) * w(%s) / M(%s)\r\n", role, m_solute, m_solute, m_formula);
        add("    c%d = %g g/L * %g / %g g/mol\r\n", role, p.densityStd[role], value * concentrationFactor(role),
            m_molarMass);
        break;
    case ConcentrationFamily::Molality:
        add("    c%d = b(%s) * d(H2O)\r\n", role, m_solute);
        add("    c%d = %g mol/g * %g g/L\r\n", role, value / 1000, p.waterDensityStd);
        break;
    case ConcentrationFamily::MassConcentration:
        add("    c%d = y(%s) / M(%s)\r\n", role, m_solute, m_solute);
        add("    c%d = %g g/L / %g g/mol\r\n", role, p.concentrationStd[role], m_molarMass);
        break;
    case ConcentrationFamily::AmountConcentration:
    // A source already in mol/L, or of unknown family, writes no lines at all, not even the result
    // line.
    case ConcentrationFamily::Unknown:
        return;
    }
    add("    c%d = %g mol/L\r\n", role, molarConcentration(role));
}

void ReportSections::dilution()
{
    const auto& p = m_problem;
    // A stock already in mol/L skips its derivation and goes straight to the dilution formula.
    if (!isAmount(kSource)) {
        add("\r\nThen, we determine the concentration of the source (stock) solution\r\n\r\n");
        sourceMolarConcentration(kSource);
    }
    add("\r\nSince the total amount of solute is the same before and after dilution, the volume of stock "
        "solution needed is\r\n\r\n");
    add("    V1 = V0 * c0 / c1\r\n");
    add("    V1 = %g L * %g mol/L / %g mol/L\r\n", p.volumeL[kDesired], molarConcentration(kDesired),
        molarConcentration(kSource));
    // V1 is the calculation's stored result, not recomputed from the line above: 0.25 L * 0.1
    // mol/L / 1 mol/L gives 0.025 L.
    add("    V1 = %g L\r\n", p.volumeL[kSource]);
}

void ReportSections::solidInWater()
{
    add("\r\nNow that we know the concentration of the desired solution, ");
    add("we can calculate the needed mass of the %s needed.", m_solute);
    // Only an accepted hydrate gets the note; its sentence supplies the line break that the
    // anhydrous branch writes alone.
    if (m_hydrateTenths != 0)
        add(" Note that the available form of %s is the hydrated salt.\r\n\r\n", m_lowerName);
    else
        add("\r\n\r\n");
    add("    m(%s) = c(%s) * V(solution) * M(%s)\r\n", m_solute, m_formula, m_solute);
    // The molar mass here is Mh of the form on hand, so the weighed hydrate carries its water: 0.1
    // mol/L * 0.25 L * 249.68 g/mol gives 6.242 g.
    add("    m(%s) = %g mol/L * %g L * %g g/mol\r\n", m_solute, molarConcentration(kDesired),
        m_problem.volumeL[kDesired], m_hydrateMolarMass);
    // The result is pureMassG, the mass before any purity correction, to five significant digits.
    add("    m(%s) = %.5g g\r\n", m_solute, pureMassG());
}

void ReportSections::solidInSecondSolution()
{
    // The mass lines use the second solution in mol/L; say where that number comes from.
    if (!isAmount(kSecond)) {
        add("\r\nThen, we determine the concentration of the second solution\r\n\r\n");
        sourceMolarConcentration(kSecond);
    }
    add("\r\nThe amount of solute in the desired solution must be equal ");
    add("to sum amounts of %s from both sources.\r\n\r\n", m_formula);
    // The solid supplies what the second solution does not: c0·V0 minus c2·V2 moles, times Mh. For
    // example, (0.1 mol/L * 1 L - 0.5 mol/L * 0.1 L) * 58.44 g/mol = 2.922 g.
    add("    m(%s) = (c0 * V0 - c2 * V2) * M(%s)\r\n", m_solute, m_formula);
    add("    m(%s) = (%g mol/L * %g L - ", m_solute, molarConcentration(kDesired), m_problem.volumeL[kDesired]);
    add("%g mol/L * %g L) * %g g/mol\r\n", molarConcentration(kSecond), m_problem.volumeL[kSecond], m_hydrateMolarMass);
    add("    m(%s) = %g g\r\n", m_solute, pureMassG());
}

void ReportSections::mixing()
{
    const auto& p = m_problem;
    // If only the second solution is not in mol/L, only it is derived. If the first is not, it is
    // derived, and the second follows when it also needs it. When both are in mol/L, no derivation
    // is shown.
    if (isAmount(kSource) && !isAmount(kSecond)) {
        add("\r\nWe known concentration of the solution 1 but we must determine the concentration of the "
            "solution 2\r\n\r\n");
        sourceMolarConcentration(kSecond);
    } else if (!isAmount(kSource)) {
        add("\r\nThen, we determine the concentration of the source solutions\r\n\r\n");
        sourceMolarConcentration(kSource);
        if (!isAmount(kSecond)) {
            add("\r\n");
            sourceMolarConcentration(kSecond);
        }
    }
    const double c0 = molarConcentration(kDesired);
    const double c1 = molarConcentration(kSource);
    const double c2 = molarConcentration(kSecond);
    add("\r\nWhen the two solutions are mixed, the final concentration of the resulting solution can be "
        "determined by using the formula\r\n\r\n");
    add("    c0 * V0 = c1 * V1 + c2 * V2\r\n");
    add("\r\nBy substituting V2 = V0-V1 into the above equation, we obtain\r\n\r\n");
    // V1 follows from the two balances. With c0 0.5, c1 1 and c2 0.1 mol/L and V0 1 L, V1 =
    // 0.4/0.9 * 1 L = 0.4444 L and V2 = 0.5556 L. Both printed volumes are the calculation's
    // results.
    add("    V1 = (c0 - c2) / (c1 - c2) * V0\r\n");
    add("    V1 = (%g mol/L - %g mol/L) / ", c0, c2);
    add("(%g mol/L - %g mol/L) * %g L\r\n", c1, c2, p.volumeL[kDesired]);
    add("    V1 = %g L\r\n", p.volumeL[kSource]);
    add("    V2 = %g L - %g L\r\n", p.volumeL[kDesired], p.volumeL[kSource]);
    add("    V2 = %g L\r\n", p.volumeL[kSecond]);
}

// A purity of 0 was not applied by the calculation, so it is not shown either.
void ReportSections::purityCorrection()
{
    // Nothing is shown for a pure solid, a liquid source, or a purity that is not above 0; the
    // negated comparison also skips a NaN purity.
    if (!impure() || !(purity() > 0))
        return;
    add("\r\nAs we do not have pure compound, we need correction for the difference between the pure "
        "substance and the material on hand.\r\n\r\n");
    add("    m(impure %s) = m(pure %s) / w(%s) in impure soil\r\n", m_solute, m_solute, m_solute);
    // Pure mass over purity: 1.461 g / 0.99 gives 1.476 g. The result line prints the
    // calculation's stored solidMass.
    add("    m(impure %s) = %g g / %g\r\n", m_solute, pureMassG(), purity());
    add("    m(impure %s) = %g g\r\n", m_solute, m_problem.solidMass);
}

// The results in the units the user chose, where those are not the base units.
void ReportSections::conversions()
{
    const auto& p = m_problem;
    // Shared with conversionLine by reference, so the heading is written once before the first
    // conversion, whichever function writes it.
    bool headingWritten = false;
    if (p.solidSource()) {
        const double factor = data::massFactor(p.massUnit);
        if (factor != 1) {
            add("\r\nTo convert the result into a desired unit we will use dimensional analysis again\r\n\r\n");
            headingWritten = true;
            // The reciprocal of the mass factor gives the chosen unit per gram. With a factor of
            // 0.001, 1.476 g reads "1.476 g * (1000 unit)/(1 g) = 1476 unit", where the last
            // number is p.mass.
            const std::string conversion = text::format("%g g * (%g %s)/(1 g) =", p.solidMass, 1 / factor, massUnit());
            add("    m(%s) = %s %g %s\r\n", m_solute, conversion, p.mass, massUnit());
        }
        // For a solid in a second solution, the second volume is converted on its own unit's
        // factor, independent of the mass unit.
        if (p.secondSolution() && data::volumeFactor(p.volumeUnit[kSecond]) != 1)
            conversionLine(kSecond, headingWritten);
    } else if (data::volumeFactor(p.volumeUnit[kSource]) != 1) {
        // The first result's unit decides for both volumes.
        conversionLine(kSource, headingWritten);
        // The second volume is written in its own unit, even though the first volume's factor
        // decided whether any line appears.
        if (p.secondSolution())
            conversionLine(kSecond, headingWritten);
    }
}

// The conversion line of a result volume; the caller decides whether the conversion is shown.
void ReportSections::conversionLine(int role, bool& headingWritten)
{
    const auto& p = m_problem;
    const double factor = data::volumeFactor(p.volumeUnit[role]);
    if (!headingWritten) {
        add("\r\nTo convert the result into a desired unit we will use dimensional analysis again\r\n\r\n");
        headingWritten = true;
    }
    const std::string_view unit = volumeUnit(role);
    const std::string conversion = text::format("%g L * (%g %s)/(1 L) =", p.volumeL[role], 1 / factor, unit);
    // The volume is labelled by its solution's entered concentration, e.g. "V(1 mol/L NaCl) =
    // 0.025 L * (1000 mL)/(1 L) = 25 mL". The last number is the calculation's volume in the
    // chosen unit.
    add("    V(%g %s %s) = %s %g %s\r\n", p.concentration[role], concentrationUnit(role), m_solute, conversion,
        p.volume[role], unit);
}

} // namespace report
