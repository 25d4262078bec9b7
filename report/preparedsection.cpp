/*
 * Writes the AS PREPARED section in Windows-1252 with CR LF line ends. It first states the
 * recorded amount: a weighed mass for modes that calc::recordsMass accepts, otherwise a measured
 * volume of the source solution. Then result.status decides what follows: either a single sentence
 * explaining why nothing is computed, or the actual concentration, its deviation from the target,
 * the expanded uncertainty and one budget line per entry. The helpers above it name the unit
 * family's letter, write the formula with its hydrate water and format budget lines.
 * composeMinimumWeightNote only wraps calc::minimumWeightWarning as a warning line.
 */
#include "report/preparedsection.h"

#include "data/units.h"
#include "text/format.h"

namespace report {

namespace {

using calc::AsPreparedStatus;
using calc::kDesired;
using calc::kSource;

// The letter the report's title gives the desired unit's family.
char familyLetter(int unit)
{
    // Any family other than the three listed is written as amount concentration, 'c'.
    switch (data::concentrationFamily(unit)) {
    case data::ConcentrationFamily::MassFraction:
        return 'w';
    case data::ConcentrationFamily::Molality:
        return 'b';
    case data::ConcentrationFamily::MassConcentration:
        return 'y';
    default:
        return 'c';
    }
}

// The formula as the report writes the form on hand: "CuSO4×5H2O", "CuSO4×H2O".
std::string formulaText(const data::CompoundRecord& compound)
{
    const std::string formula = compound.formula.str();
    // Hydrate water is counted in tenths. 10 is written with no number (×H2O), 50 gives ×5H2O and
    // 5 gives ×0.5H2O, because %g drops a trailing .0.
    if (compound.hydrateTenths == 10)
        return text::format("%s\xD7H2O", formula);
    if (compound.hydrateTenths != 0)
        return text::format("%s\xD7%gH2O", formula, compound.hydrateTenths / 10.0);
    return formula;
}

std::string_view distributionName(calc::Distribution distribution)
{
    switch (distribution) {
    case calc::Distribution::Rectangular:
        return "rectangular";
    case calc::Distribution::Triangular:
        return "triangular";
    case calc::Distribution::Normal:
        return "standard deviation";
    }
    // This line is reached only for a value outside the three enumerators. The distribution column
    // is then left empty.
    return "";
}

std::string budgetLine(const calc::BudgetEntry& entry)
{
    // A half-width of 0.1 in mL with basis "class A" gives "±0.1 mL (class A)". The bracket is
    // left out when the basis is empty.
    std::string limit = text::format("\xB1%g %s", entry.halfWidth, entry.unit);
    if (!entry.basis.empty())
        limit += text::format(" (%s)", entry.basis);
    // An entry with value 100, unit mL, no basis, rectangular distribution, u 0.0577 and share
    // 12.3 gives a line ending in "100 mL, ±0.1 mL, rectangular, u = 0.0577 mL, share 12.3 %". The
    // %% writes a literal percent sign.
    return text::format("    %s: %g %s, %s, %s, u = %.3g %s, share %.3g %%\r\n", entry.label, entry.value, entry.unit,
                        limit, distributionName(entry.distribution), entry.standardUncertainty, entry.unit,
                        entry.sharePercent);
}

} // namespace

std::string composeAsPreparedSection(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                                     const calc::AsPreparedInput& input, const calc::AsPreparedResult& result)
{
    // With these two statuses the report gets no heading at all, so the composer can append the
    // result unconditionally.
    if (result.status == AsPreparedStatus::NothingRecorded || result.status == AsPreparedStatus::NoSolute)
        return {};

    std::string out = "\r\n\r\nAS PREPARED:\r\n-------------\r\n";
    const std::string formula = formulaText(compound);
    // The amount line is written before the status is examined. The statuses below that stop early
    // therefore still show what was entered.
    if (calc::recordsMass(problem.mode())) {
        out += text::format("    m(%s) weighed = %g %s\r\n", formula, input.actualAmount,
                            abbreviation(data::massUnit(input.actualMassUnit)));
    } else {
        // A volume line also names the source solution's concentration, its unit and the formula
        // with its hydrate water.
        out += text::format("    V1 measured = %g %s of %g %s %s\r\n", input.actualAmount,
                            abbreviation(data::volumeUnit(input.actualVolumeUnit)), problem.concentration[kSource],
                            abbreviation(data::concentrationUnit(problem.concentrationUnit[kSource])), formula);
    }

    // Unit and letter come from result.concentrationUnit, not from the problem.
    const std::string_view unit = abbreviation(data::concentrationUnit(result.concentrationUnit));
    const char letter = familyLetter(result.concentrationUnit);
    // Only Ok continues to the figures. Three statuses end the section after one sentence. Any
    // other status returns an empty string, which drops the amount line as well.
    switch (result.status) {
    case AsPreparedStatus::Ok:
        break;
    case AsPreparedStatus::NoCalculation:
        out += "    The problem calls for no amount to compare with: the concentration prepared is not computed.\r\n";
        return out;
    case AsPreparedStatus::InvalidAmount:
        out += "    This amount cannot have been used (a volume of the first solution above the final volume, or a "
               "balance without readability): the concentration prepared is not computed.\r\n";
        return out;
    case AsPreparedStatus::NotExpressible:
        // The value is given in g/L because result.concentration has none in the chosen unit.
        // Here, as in the lines below, the formula is written without its hydrate water.
        out += text::format("    %c(%s) actual = %g g/L, which has no value in %s.\r\n", letter, compound.formula.str(),
                            result.concentrationGPerL, unit);
        return out;
    default:
        return {};
    }

    out += text::format("    %c(%s) actual = %g %s\r\n", letter, compound.formula.str(), result.concentration, unit);
    // %+ forces a sign, so -0.4567 prints as -0.457 % and 1.2 prints as +1.2 %.
    out += text::format("    Deviation from %g %s: %+.3g %%\r\n", result.targetConcentration, unit,
                        result.deviationPercent);
    out += text::format("    U (k = %g) = %.3g %s (%.3g %%)\r\n", result.coverageFactor, result.expandedUncertainty,
                        unit, result.relativeExpandedPercent);

    out += "\r\nUncertainty budget (GUM, JCGM 100): each input with its value, its limit, the distribution assumed, "
           "its standard uncertainty u and its share of the combined variance.\r\n\r\n";
    for (const calc::BudgetEntry& entry : result.budget)
        out += budgetLine(entry);
    out += text::format("    u_c = %.3g %s\r\n", result.combinedUncertainty, unit);
    // With a coverage factor of 2, this reads "U = 2 u_c".
    out += text::format("\r\nMolar masses are taken as exact. U = %g u_c covers about 95 %% of the values the "
                        "concentration may have.\r\n",
                        result.coverageFactor);
    // Each warning is printed on its own line, after a blank line.
    for (const calc::Warning& warning : result.warnings)
        out += text::format("\r\nWarning: %s\r\n", warning.text);
    return out;
}

std::string composeMinimumWeightNote(const calc::MinimumWeight& check, const calc::SolutionProblem& problem)
{
    const std::string warning = calc::minimumWeightWarning(check, problem);
    // An empty warning yields an empty string, so the caller can append the result
    // unconditionally.
    return warning.empty() ? std::string() : text::format("\r\nWarning: %s\r\n", warning);
}

} // namespace report
