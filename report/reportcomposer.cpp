/*
 * Builds the report text: a banner, then the date centred beneath it. A problem with a zero
 * formula weight stops there, and complete is not set to true. Otherwise ReportSections appends
 * its sections in a fixed order, with the AS PREPARED section inserted between the calculation and
 * the procedure. The three-argument overload passes a default-constructed input and result.
 * molalityNote and reportDate are standalone helpers.
 */
#include "report/reportcomposer.h"

#include "calc/quantity.h"
#include "data/units.h"
#include "report/preparedsection.h"
#include "report/reportsections.h"
#include "text/format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace report {

namespace {

using calc::kDesired;

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

} // namespace

std::string molalityNote(const calc::SolutionProblem& p, const data::CompoundRecord& c)
{
    const calc::MolalityCheck check = calc::checkMolality(p, c);
    // When the check is noteworthy, the note either gives the solute mass per kilogram of water
    // or, if an exact figure exists, that figure converted from grams into the problem's mass
    // unit.
    if (!check.noteworthy)
        return {};
    const std::string desired = text::format("%g %s", p.concentration[kDesired],
                                             abbreviation(data::concentrationUnit(p.concentrationUnit[kDesired])));
    std::string note = "Note: molality counts the solute per kilogram of water, while the calculation above takes "
                       "the water as the whole volume. ";
    if (!check.exact)
        return note + text::format("For exactly %s dissolve %.5g g of %s in each kilogram of water.", desired,
                                   check.soluteGPerKgWater, c.formula.view());
    const std::string_view massUnit = abbreviation(data::massUnit(p.massUnit));
    // Only the magnitude of the difference is printed, and its sign chooses the wording: -1.5
    // reads "1.5 % less".
    return note + text::format("A solution of exactly %s (density %.4g g/mL) needs m(%s) = %.5g %s, %.2g %% %s than "
                               "above.",
                               desired, check.densityGPerML, soluteFormula(c),
                               check.exactMassG / data::massFactor(p.massUnit), massUnit,
                               std::fabs(check.differencePercent), check.differencePercent < 0 ? "less" : "more");
}

std::string reportDate(const std::tm& when)
{
    // An out-of-range month is clamped into 0..11 so that it still indexes the name table.
    const int month = std::clamp(when.tm_mon, 0, 11);
    return text::format("%s %02d, %d  %02d:%02d:%02d", kMonths[static_cast<std::size_t>(month)], when.tm_mday,
                        when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
}

ComposedReport ComposeReport(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const std::tm& when)
{
    return ComposeReport(problem, compound, when, calc::AsPreparedInput{}, calc::AsPreparedResult{});
}

ComposedReport ComposeReport(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const std::tm& when, const calc::AsPreparedInput& input,
                             const calc::AsPreparedResult& result)
{
    ComposedReport report;
    report.text = "\r\n                    == Brevant - Laboratory Report ==\r\n";
    const std::string date = reportDate(when) + "\r\n\r\n";
    // Centred over the banner; a date too long for the banner starts at column 30.
    const int length = static_cast<int>(date.size());
    // The length includes the four CR LF bytes. With a four-digit year it is the month name's
    // length plus 23, so a three-letter month gives 26 and an indent of 25, and a nine-letter
    // month gives 32 and an indent of 22.
    const int indent = length > 37 ? 30 : std::min(30, (37 - length) / 2 + 20);
    report.text += std::string(static_cast<std::size_t>(indent), ' ') + date;
    if (problem.formulaWeight == 0)
        return report;

    ReportSections sections(problem, compound);
    sections.title();
    sections.task();
    sections.source();
    sections.calculation();
    // The AS PREPARED section is empty when nothing was recorded, so this report then matches one
    // composed without it.
    sections.append(composeAsPreparedSection(problem, compound, input, result));
    sections.procedure();
    sections.safetyNotes();
    sections.disclaimer();
    report.text += sections.text();
    report.complete = true;
    return report;
}

} // namespace report
