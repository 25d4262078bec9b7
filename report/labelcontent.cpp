#include "report/labelcontent.h"

#include "data/compoundtable.h"
#include "data/strings.h"
#include "data/units.h"
#include "report/reportsections.h"
#include "text/format.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace report {

namespace {

using data::ConcentrationFamily;

std::string unitText(int concentrationUnit)
{
    const data::UnitEntry* unit = data::concentrationUnit(concentrationUnit);
    std::string text(unit ? unit->abbreviation : std::string_view());
    // The plain mass fraction's abbreviation is a blank.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string quantityText(const std::string& number, const std::string& unit)
{
    return unit.empty() ? number : number + " " + unit;
}

// The concentration in the family the user did not choose: g/L (mg/L below 0.1 g/L) for an amount
// concentration, mol/L (mmol/L below 0.1 mol/L) for a mass concentration. `gPerL` and `uncertaintyGPerL`
// are of the anhydrous solute; an uncertainty of 0 prints the value alone.
std::string otherFamilyText(ConcentrationFamily family, double gPerL, double uncertaintyGPerL, double molarMass,
                            bool withUncertainty)
{
    double value = 0;
    double uncertainty = 0;
    std::string unit;
    if (family == ConcentrationFamily::AmountConcentration) {
        value = gPerL;
        uncertainty = uncertaintyGPerL;
        unit = "g/L";
        if (value < 0.1) {
            value *= 1000;
            uncertainty *= 1000;
            unit = "mg/L";
        }
    } else if (family == ConcentrationFamily::MassConcentration) {
        value = gPerL / molarMass;
        uncertainty = uncertaintyGPerL / molarMass;
        unit = "mol/L";
        if (value < 0.1) {
            value *= 1000;
            uncertainty *= 1000;
            unit = "mmol/L";
        }
    } else {
        return {};
    }
    if (!std::isfinite(value) || value <= 0)
        return {};
    const std::string number = withUncertainty ? valueWithUncertainty(value, uncertainty) : text::format("%.5g", value);
    return "= " + number + " " + unit;
}

// A line of the label is one line: a tab or line break typed into a setting becomes a blank.
std::string oneLine(std::string_view text)
{
    std::string out(text);
    for (char& ch : out) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            ch = ' ';
    }
    return out;
}

std::string upper(std::string text)
{
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return text;
}

std::string digit(int rating)
{
    return text::format("%d", rating);
}

} // namespace

std::string isoDate(const std::tm& when)
{
    return text::format("%04d-%02d-%02d", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday);
}

std::string isoDateAfter(const std::tm& when, int days)
{
    using namespace std::chrono;
    const int month = std::clamp(when.tm_mon, 0, 11) + 1;
    const int dayOfMonth = std::clamp(when.tm_mday, 1, 31);
    // A day past the month's end (31 April) counts on into the next month, as the calendar does.
    const sys_days start = sys_days(year(when.tm_year + 1900) / std::chrono::month(unsigned(month)) / 1) +
                           std::chrono::days(dayOfMonth - 1);
    const year_month_day end(start + std::chrono::days(days));
    std::tm out{};
    out.tm_year = int(end.year()) - 1900;
    out.tm_mon = int(unsigned(end.month())) - 1;
    out.tm_mday = int(unsigned(end.day()));
    return isoDate(out);
}

std::string valueWithUncertainty(double value, double uncertainty)
{
    if (!std::isfinite(value) || !std::isfinite(uncertainty) || uncertainty <= 0)
        return text::format("%g", value);
    int exponent = static_cast<int>(std::floor(std::log10(uncertainty)));
    // Rounding may carry into the next decade (0.0000996 -> 0.00010): two digits from there on.
    if (std::round(uncertainty / std::pow(10.0, exponent - 1)) >= 100)
        ++exponent;
    const int decimals = std::max(0, 1 - exponent);
    if (decimals > 12 || std::fabs(value) >= 1e9)
        return text::format("%.6g \xB1 %.2g", value, uncertainty);
    return text::format("%.*f \xB1 %.*f", decimals, value, decimals, uncertainty);
}

LabelResult makeLabelContent(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const calc::AsPreparedResult* asPrepared, const std::tm& prepared,
                             const LabelSettings& settings)
{
    LabelResult result;
    if (!(problem.formulaWeight > 0) || !std::isfinite(problem.formulaWeight)) {
        result.status = LabelStatus::NoSolute;
        return result;
    }
    const int unit = problem.concentrationUnit[calc::kDesired];
    const double target = problem.concentration[calc::kDesired];
    const ConcentrationFamily family = data::concentrationFamily(unit);
    if (!(target > 0) || !std::isfinite(target) || family == ConcentrationFamily::Unknown) {
        result.status = LabelStatus::NoConcentration;
        return result;
    }
    if (settings.useWithinDays < 0 || settings.useWithinDays > kMaxUseWithinDays) {
        result.status = LabelStatus::BadSetting;
        return result;
    }

    LabelContent& label = result.content;
    const SoluteNames names = soluteNames(compound);
    label.formula = compound.formula.str();
    // A bottle marked "UNKNOWN COMPOUND" would say its contents are unknown: a formula the table does not
    // know names the solution itself. A name that only repeats the formula is written once.
    const bool unknown = compound.name.view() == data::LoadString(data::kUnknownCompoundString).value_or("");
    label.title = names.upperName.empty() || unknown ? label.formula : names.upperName;
    if (label.formula == label.title || upper(label.formula) == label.title)
        label.formula.clear();

    const std::string letter = text::format("%c = ", familyLetter(unit));
    const std::string unitName = unitText(unit);
    const double molarMass = problem.formulaWeight;
    const bool actual = asPrepared != nullptr && asPrepared->status == calc::AsPreparedStatus::Ok;
    if (actual) {
        const calc::AsPreparedResult& r = *asPrepared;
        label.asPrepared = true;
        label.concentration =
            letter + quantityText(valueWithUncertainty(r.concentration, r.expandedUncertainty), unitName);
        const double perUnit = r.concentration != 0 ? r.concentrationGPerL / r.concentration : 0;
        label.otherConcentration =
            otherFamilyText(family, r.concentrationGPerL, r.expandedUncertainty * perUnit, molarMass, true);
    } else {
        label.concentration = letter + quantityText(text::format("%g", target), unitName);
        const double gPerL = target * data::concentrationFactor(unit) *
                             (family == ConcentrationFamily::AmountConcentration ? molarMass : 1);
        label.otherConcentration = otherFamilyText(family, gPerL, 0, molarMass, false);
        const bool recorded = asPrepared != nullptr && asPrepared->status != calc::AsPreparedStatus::NothingRecorded &&
                              asPrepared->status != calc::AsPreparedStatus::NoSolute;
        if (recorded)
            label.warnings.push_back("The concentration actually prepared could not be computed from the amount "
                                     "recorded: the label gives the concentration asked for.");
    }

    if (problem.secondSolution()) {
        const double c2 = problem.concentration[calc::kSecond];
        label.solvent = "in " +
                        quantityText(text::format("%g", c2), unitText(problem.concentrationUnit[calc::kSecond])) + " " +
                        label.formula;
    } else {
        label.solvent = "in water";
    }

    label.prepared = "Prepared " + isoDate(prepared);
    if (!settings.preparer.empty())
        label.prepared += " by " + oneLine(settings.preparer);
    if (settings.useWithinDays > 0)
        label.useBefore = "Use before " + isoDateAfter(prepared, settings.useWithinDays);
    label.note = oneLine(settings.note);

    // The report lists ratings only for a compound of the table; a name and molar mass typed by hand carry
    // none, and a diamond of zeros would claim a safety nobody checked.
    label.hasHazards = !compound.cas.empty();
    if (label.hasHazards) {
        label.hazards.health = digit(compound.health);
        label.hazards.flammability = digit(compound.flammability);
        label.hazards.instability = digit(compound.instability);
        label.hazards.special = std::string(data::specialHazardCode(compound.special));
        label.hazards.waterStruck = compound.special == 2 || compound.special == 3;
    }
    return result;
}

} // namespace report
