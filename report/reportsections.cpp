// The report's sections around the calculation: title, task, source, procedure, safety notes, disclaimer.
#include "report/reportsections.h"

#include "brevant/config.h"
#include "calc/quantity.h"
#include "data/compoundtable.h"
#include "data/strings.h"

namespace report {

namespace {

using calc::kDesired;
using calc::kSecond;
using calc::kSource;

// Passes the compound's hydrate number through only when calc::isHydrateTenths accepts it. Any
// other value becomes 0, so every section that reads it treats the solute as the anhydrous salt.
int acceptedHydrateTenths(const data::CompoundRecord& compound)
{
    return calc::isHydrateTenths(compound.hydrateTenths) ? compound.hydrateTenths : 0;
}

} // namespace

// Appends the waters of crystallisation as tenths divided by ten with %g. For example, 10 gives
// "×H2O" with no count, 50 gives "×5H2O" and 5 gives "×0.5H2O"; 0 returns the formula unchanged.
std::string soluteFormula(const data::CompoundRecord& compound)
{
    const int tenths = acceptedHydrateTenths(compound);
    const std::string formula = compound.formula.str();
    if (tenths == 10)
        return text::format("%s\xD7H2O", formula);
    if (tenths != 0)
        return text::format("%s\xD7%gH2O", formula, tenths / 10.0);
    return formula;
}

// Upper-cases only ASCII a to z, byte by byte, so Windows-1252 letters above 0x7F keep their case
// in upperName.
SoluteNames soluteNames(const data::CompoundRecord& compound)
{
    SoluteNames names;
    const std::string_view name = compound.name.view();
    for (char ch : name)
        names.upperName += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    // "Sodium chloride" reads "sodium chloride" in the sentence; "EDTA" or "pH buffer" stay as they are.
    std::string& lower = names.lowerName;
    lower = std::string(name);
    // Lowers the first letter only when it is an upper-case ASCII letter followed by a lower-case
    // one. "Sodium chloride" becomes "sodium chloride", while "EDTA" (second letter upper-case)
    // and a one-letter name stay as they are.
    if (lower.size() > 1 && lower[1] >= 'a' && lower[1] <= 'z' && lower[0] >= 'A' && lower[0] <= 'Z')
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    names.formulaText = soluteFormula(compound);
    return names;
}

// Maps the unit's family to its symbol letter; amount concentration and an unknown family leave
// the switch and share the fallback 'c'.
char familyLetter(int concentrationUnit)
{
    switch (data::concentrationFamily(concentrationUnit)) {
    case data::ConcentrationFamily::MassFraction:
        return 'w';
    case data::ConcentrationFamily::Molality:
        return 'b';
    case data::ConcentrationFamily::MassConcentration:
        return 'y';
    case data::ConcentrationFamily::AmountConcentration:
    case data::ConcentrationFamily::Unknown:
        break;
    }
    return 'c';
}

// m_cas reads m_hydrateTenths, which is declared before it and so is already initialised;
// reordering the members would make it read an uninitialised value.
ReportSections::ReportSections(const calc::SolutionProblem& problem, const data::CompoundRecord& compound)
    : m_problem(problem), m_compound(compound), m_molarMass(problem.formulaWeight),
      m_hydrateMolarMass(problem.hydrateFormulaWeight), m_hydrateTenths(acceptedHydrateTenths(compound)),
      m_formula(compound.formula.str()), m_solute(soluteFormula(compound)),
      m_cas(m_hydrateTenths != 0 ? compound.hydrateCas.str() : compound.cas.str())
{
    // A refused hydrate number is not the form on hand: the report names the anhydrous salt.
    if (m_hydrateTenths != compound.hydrateTenths || m_hydrateMolarMass < m_molarMass)
        m_hydrateMolarMass = m_molarMass;
    // The formulaText of soluteNames is dropped here because m_solute already holds the same
    // soluteFormula() result.
    SoluteNames names = soluteNames(compound);
    m_upperName = std::move(names.upperName);
    m_lowerName = std::move(names.lowerName);
}

// Each unit accessor reads the unit code the problem stores for the role (kDesired, kSource or
// kSecond) and returns its abbreviation, so the report writes the units the user chose.
std::string_view ReportSections::concentrationUnit(int role) const
{
    return abbreviation(data::concentrationUnit(m_problem.concentrationUnit[role]));
}

std::string_view ReportSections::volumeUnit(int role) const
{
    return abbreviation(data::volumeUnit(m_problem.volumeUnit[role]));
}

std::string_view ReportSections::massUnit() const
{
    return abbreviation(data::massUnit(m_problem.massUnit));
}

double ReportSections::concentrationFactor(int role) const
{
    return data::concentrationFactor(m_problem.concentrationUnit[role]);
}

data::ConcentrationFamily ReportSections::family(int role) const
{
    return data::concentrationFamily(m_problem.concentrationUnit[role]);
}

// Divides the calculation's standard concentration by the anhydrous M, e.g. 5.844 / 58.44 g/mol =
// 0.1 mol/L; the hydrate's Mh never enters here.
double ReportSections::molarConcentration(int role) const
{
    return m_problem.concentrationStd[role] / m_molarMass;
}

// The entered purity scaled by its unit's factor: with a factor of 0.01, an entered 99 gives 0.99.
double ReportSections::purity() const
{
    return m_problem.concentration[kSource] * concentrationFactor(kSource);
}

// Multiplies back by the stored purity, undoing the calculation's division: 1.476 g of impure
// solid at 0.99 gives 1.461 g. A purity of 0 leaves the mass as it is, matching a calculation that
// did not divide.
double ReportSections::pureMassG() const
{
    const double purity = m_problem.concentrationStd[kSource];
    return purity != 0 ? m_problem.solidMass * purity : m_problem.solidMass;
}

std::string ReportSections::desiredConcentration() const
{
    return text::format("%g %s", m_problem.concentration[kDesired], concentrationUnit(kDesired));
}

void ReportSections::title()
{
    add("%s\r\n", m_upperName);
    // The letter follows the desired unit's family, e.g. "c(NaCl) = 0.1 mol/L".
    add("%c(%s) = %s\r\n", familyLetter(m_problem.concentrationUnit[kDesired]), m_formula, desiredConcentration());
    add("=======================\r\n");
}

void ReportSections::task()
{
    // A result that was not computed leaves no number behind: one line says what is missing instead.
    if (const std::string_view missing = calc::missingText(m_problem.missing); !missing.empty()) {
        add("%s\r\n", missing);
        return;
    }
    const auto& p = m_problem;
    add("To prepare %g %s of a %s solution of %s ", p.volume[kDesired], volumeUnit(kDesired), desiredConcentration(),
        m_lowerName);
    // The mode chooses the middle of the sentence; every branch leaves the sentence open so that
    // the shared final-volume clause below completes it.
    switch (p.mode()) {
    case calc::Mode::Dilution:
        add("we will need to dilute %g %s ", p.volume[kSource], volumeUnit(kSource));
        add("of %g %s %s ", p.concentration[kSource], concentrationUnit(kSource), m_solute);
        break;
    case calc::Mode::SolidInWater:
    case calc::Mode::SolidInSolution:
        add("we have to dissolve %g %s of %s ", p.mass, massUnit(), m_solute);
        // Compares the entered value, in the source's own unit, with 100, so the purity phrase is
        // left out when the user entered 100.
        if (p.concentration[kSource] < 100)
            add("(%g %s purity) ", p.concentration[kSource], concentrationUnit(kSource));
        // Solid in water ends the clause directly; solid in solution first adds the second
        // solution's volume and concentration before the dilution.
        if (p.mode() == calc::Mode::SolidInWater) {
            add("in deionized or distilled water, and then dilute the solution ");
        } else {
            add("in deionized or distilled water, ");
            add("add %g %s ", p.volume[kSecond], volumeUnit(kSecond));
            add("of %g %s %s, and then dilute the solution ", p.concentration[kSecond], concentrationUnit(kSecond),
                m_solute);
        }
        break;
    case calc::Mode::Mixing:
        add("we will need to mix %g %s ", p.volume[kSource], volumeUnit(kSource));
        add("of %g %s %s ", p.concentration[kSource], concentrationUnit(kSource), m_solute);
        add("and %g %s ", p.volume[kSecond], volumeUnit(kSecond));
        add("%g %s %s and dilute the solution ", p.concentration[kSecond], concentrationUnit(kSecond), m_formula);
        break;
    }
    add("to a final volume of %g %s ", p.volume[kDesired], volumeUnit(kDesired));
    add("with deionized (distilled) water.\r\n");
}

void ReportSections::source()
{
    add("\r\n\r\nSOURCE:\r\n-------------\r\n");
    // A hydrate number with no name gives an empty word, and a long name is cut to 29 bytes. The
    // name and the word are joined by a space even when the word is empty.
    std::string hydrateWord(data::hydrateName(m_hydrateTenths).value_or(std::string_view()));
    if (hydrateWord.size() > 29)
        hydrateWord.resize(29);
    add("    Name: %s %s\r\n", m_compound.name.view(), hydrateWord);
    add("    Formula: %s\r\n", m_solute);
    // Prints Mh, the molar mass of the form on hand, to five significant digits, e.g. 18.01528 as
    // 18.015.
    add("    Formula weight: %.5g g/mol\r\n", m_hydrateMolarMass);
    // The CAS number and NFPA ratings appear only when the form on hand has a CAS number. With an
    // accepted hydrate that is the hydrate's number, so a hydrate without one loses the NFPA line
    // too.
    if (!m_cas.empty()) {
        add("    CAS Number: %s \r\n", m_cas);
        add("    NFPA: Health %d, Flammability %d, ", m_compound.health, m_compound.flammability);
        add("Instability %d, Special %s\r\n", m_compound.instability, data::specialHazardCode(m_compound.special));
    }
}

void ReportSections::procedure()
{
    add("\r\n\r\nPROCEDURE:\r\n-------------\r\n");
    // A solid source gets the weighing and dissolving steps; a liquid source gets the pipetting
    // steps instead.
    if (m_problem.solidSource()) {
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
    // The degree sign is a separate literal before "C": written as "\xB0C", the hex escape would
    // swallow the C, which is itself a hex digit.
    add("Allow the solution to reach room temperature because a volumetric flask is only accurate at the "
        "temperature at which it has been calibrated (usually 20 \xB0"
        "C). Very carefully fill the flask to the mark on the neck of the flask, using a dropping pipette to add "
        "the last few milliliters of liquid. Mix your solution thoroughly, by inverting the flask and shaking. "
        "NEVER hold large volumetric flasks by the neck alone - provide support at the bottom.\r\n\r\n");
    add("Transfer the prepared solution to a clean, dry storage bottle and label it. NEVER store solutions in a "
        "volumetric flask.\r\n");
}

void ReportSections::safetyNotes()
{
    add("\r\n\r\nSAFETY NOTES:\r\n-------------\r\n");
    add("- When making chemical solutions, always use the appropriate safety equipment.\r\n");
    // The rule about adding the more concentrated solution is written only when the source is a
    // liquid.
    if (!m_problem.solidSource())
        add("- As a general rule, always add the more concentrated solution to the less concentrated "
            "solution.\r\n");
    add("- All chemicals that you are unfamiliar with should be treated with extreme care and assumed to be "
        "highly flammable and toxic.\r\n");
}

void ReportSections::disclaimer()
{
    add("\r\n\r\nDISCLAIMER:\r\n-------------\r\n");
    add("Use Brevant at your own risk! If you don't understand the results, DON'T use them.\r\n");
    add("\r\n=======================\r\n");
    // The report ends with the home page from config, after the closing rule.
    add("%s\r\n", config::kHomeUrl);
}

} // namespace report
