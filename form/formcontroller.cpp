// The form's state: building it, the source panel refresh, colours, tooltips, the report and the shell's
// companion windows.
#include "form/formcontroller.h"

#include "form/formcontrols.h"

#include "calc/densities.h"
#include "calc/quantity.h"
#include "data/strings.h"
#include "data/units.h"
#include "report/reportcomposer.h"
#include "report/reportfile.h"
#include "text/format.h"

#include <algorithm>
#include <cmath>

namespace form {

namespace {

// Gives a numbered text from data::LoadString, or an empty string when it has none, so callers can
// format or assign the result without checking.
std::string loadString(int id)
{
    return std::string(data::LoadString(id).value_or(std::string_view()));
}

} // namespace

// The problem and the empty compound are set before buildForm runs, because buildForm reads both
// to choose the units, the radio buttons, the enabling and the colours.
FormController::FormController(report::Clock clock) : m_clock(std::move(clock)), m_problem(calc::startupProblem())
{
    m_engine.tokenStyle = 1;
    m_engine.digits = 2;
    m_compound = data::emptyCompoundRecord();
    buildForm();
}

// Must run before any use of at() or FormState::operator[]: both use std::map::at, which throws
// std::out_of_range for a control without an entry.
void FormController::buildForm()
{
    // What the control table gives: texts, starting tooltips, the units each box lists.
    for (const ControlRow& row : controlTable()) {
        // operator[] creates the entry, so this loop is what gives every control of the table its
        // state; controls outside the table, such as ReportHideButton and DatabaseNameList, never
        // get one.
        ControlState& state = m_form.controls[row.control];
        state.text = std::string(row.text);
        state.toolTip = startingToolTip(row);
        state.items = unitAbbreviations(row.units);
    }
    // What follows from the problem: the units selected, the mode's radio buttons, enabling, colours.
    const auto& p = m_problem;
    // All three density boxes take the one p.densityUnit, while volume and concentration units are
    // chosen per row.
    for (int role = 0; role < 3; ++role) {
        at(concentrationBox(role)).selection = p.concentrationUnit[role];
        at(volumeBox(role)).selection = p.volumeUnit[role];
        at(densityBox(role)).selection = p.densityUnit;
    }
    // The purity box shows the controller's own selection, which starts at 1, not a unit stored in
    // the problem.
    at(Control::PurityUnit).selection = m_purityUnitSelection;
    at(Control::TemperatureUnit).selection = p.temperatureUnit;
    at(Control::MassUnit).selection = p.massUnit;
    at(Control::SolidRadio).checked = p.solidSource();
    at(Control::Solution1Radio).checked = !p.solidSource();
    at(Control::WaterRadio).checked = !p.secondSolution();
    at(Control::Solution2Radio).checked = p.secondSolution();
    // The list stays hidden until openNameList shows it in place of the compound line.
    at(Control::NameChoiceList).visible = false;
    // Tooltips come before colours: updateColours may refuse a field and then saves its current
    // tooltip in m_acceptedTips, which must already be the unit's description.
    setUnitToolTips();
    applyEnabling();
    updateColours();
}

// The tooltips that describe the unit selected in each unit box; the edits with a fixed text keep it.
void FormController::setUnitToolTips()
{
    const auto& p = m_problem;
    for (int role = 0; role < 3; ++role) {
        at(volumeBox(role)).toolTip = description(data::volumeUnit(p.volumeUnit[role]));
        at(concentrationBox(role)).toolTip = description(data::concentrationUnit(p.concentrationUnit[role]));
        at(densityBox(role)).toolTip = description(data::densityUnit(p.densityUnit));
        // Only the density edits of the source and second rows copy their box's tooltip; the
        // desired row's density edit keeps whatever it was given.
        if (role > 0)
            at(densityEdit(role)).toolTip = at(densityBox(role)).toolTip;
    }
    // Under a solid source the first result is a mass, so its tooltip describes the mass unit
    // instead of the volume unit.
    at(Control::Volume1).toolTip =
        p.solidSource() ? description(data::massUnit(p.massUnit)) : description(data::volumeUnit(p.volumeUnit[1]));
    at(Control::MassUnit).toolTip = description(data::massUnit(p.massUnit));
    at(Control::PurityUnit).toolTip = description(data::concentrationUnit(m_purityUnitSelection));
    at(Control::Concentration2).toolTip = at(Control::ConcentrationUnit2).toolTip;
    at(Control::Temperature).toolTip = description(data::temperatureUnit(p.temperatureUnit));
    at(Control::TemperatureUnit).toolTip = at(Control::Temperature).toolTip;
}

// Each density edit gets one of three texts: a range from text 10024 when the record has a density
// limit, text 10025 when it has a reagent percent and a first coefficient, otherwise text 10026.
void FormController::setDensityToolTips(bool fromHydrate)
{
    const auto& c = m_compound;
    const auto& p = m_problem;
    const std::string_view unit = abbreviation(data::temperatureUnit(p.temperatureUnit));
    // The record's temperature is kept in Celsius and is converted to the unit the form shows.
    const double recordTemperature = data::fromCelsius(c.densityTemperature, p.temperatureUnit);
    for (int role = 0; role < 3; ++role) {
        std::string tip;
        if (c.densityLimit > 0) {
            double limit = c.densityLimit;
            double temperature = recordTemperature;
            // For the source and second rows of a hydrate the limit comes from calc::hydrateLimit,
            // and after a hydrate change the water temperature replaces the record's.
            if (role > 0 && c.hydrateTenths != 0) {
                limit = calc::hydrateLimit(p, c);
                if (fromHydrate)
                    temperature = p.waterTemperature;
            }
            tip = text::format(loadString(10024), limit, temperature, unit);
        } else if (c.reagentPercent != 0 && c.densityCoefficients[0] != 0) {
            tip = text::format(loadString(10025), c.reagentPercent, recordTemperature, unit);
        } else {
            tip = loadString(10026);
        }
        at(densityEdit(role)).toolTip = tip;
    }
}

void FormController::applyEnabling()
{
    const auto& p = m_problem;
    const bool solid = p.solidSource();
    const bool water = !p.secondSolution();
    const auto enableDensityRow = [&](int role, bool enabled) {
        // Disabling a density row through this lambda also clears its text; the solid-source and
        // water branches below disable without clearing.
        if (!enabled)
            at(densityEdit(role)).text.clear();
        at(densityEdit(role)).enabled = enabled;
        at(densityBox(role)).enabled = enabled;
        at(densityLabel(role)).enabled = enabled;
    };
    // A density row is enabled only while its concentration unit is a mass fraction.
    enableDensityRow(0, data::isMassFraction(p.concentrationUnit[0]));

    at(Control::PurityUnit).visible = solid;
    at(Control::MassUnit).visible = solid;
    at(Control::ConcentrationUnit1).visible = !solid;
    at(Control::VolumeUnit1).visible = !solid;
    at(Control::Concentration1).enabled = true;
    if (solid) {
        at(Control::Density1).enabled = false;
        at(Control::DensityUnit1).enabled = false;
        at(Control::DensityLabel1).enabled = false;
    } else {
        enableDensityRow(1, data::isMassFraction(p.concentrationUnit[1]));
    }

    at(Control::Temperature).enabled = water;
    at(Control::TemperatureUnit).enabled = water;
    at(Control::Concentration2).enabled = !water;
    at(Control::ConcentrationUnit2).enabled = !water;
    if (water) {
        at(Control::Density2).enabled = false;
        at(Control::DensityUnit2).enabled = false;
        at(Control::DensityLabel2).enabled = false;
    } else {
        enableDensityRow(2, data::isMassFraction(p.concentrationUnit[2]));
    }

    // Uses the raw hydrate number, so a refused nonzero number still enables the two labels,
    // unlike refreshForm.
    const bool hydrate = m_compound.hydrateTenths != 0;
    at(Control::HydrateTimesLabel).enabled = hydrate;
    at(Control::HydrateWaterLabel).enabled = hydrate;
}

Effects FormController::refreshForm()
{
    const auto& c = m_compound;
    const auto& p = m_problem;
    // A refused hydrate number names no hydrate; its field shows it red.
    const int tenths = calc::isHydrateTenths(c.hydrateTenths) ? c.hydrateTenths : 0;
    const double n = tenths / 10.0;

    // Example: a name with tenths 0 gives two spaces, the name and a space; with tenths 15 and no
    // word from data::hydrateName it gives the name followed by "1.5 hydrate ".
    std::string line;
    if (!c.name.empty()) {
        if (tenths == 0)
            line = text::format("  %s ", c.name.view());
        else if (const auto word = data::hydrateName(tenths))
            line = text::format("  %s %s ", c.name.view(), *word);
        else
            line = text::format("  %s %g hydrate ", c.name.view(), n);
    }
    at(Control::CompoundLine).text = line;

    // n is written with %g, so tenths 50 shows as 5 and tenths 15 as 1.5.
    const std::string solute =
        tenths != 0 ? text::format("%s\xD7%gH2O) =", c.formula.view(), n) : text::format("%s) =", c.formula.view());
    // Example: a solution source of concentration 0.5 gives "V (0.5", the unit's abbreviation, a
    // space and the solute text; %.3g keeps at most three significant digits.
    if (p.solidSource())
        at(Control::FirstResultLabel).text = "m (" + solute;
    else
        at(Control::FirstResultLabel).text = text::format(
            "V (%.3g%s %s", p.concentration[1], abbreviation(data::concentrationUnit(p.concentrationUnit[1])), solute);
    if (p.secondSolution())
        at(Control::SecondResultLabel).text = text::format(
            "V (%.3g%s %s", p.concentration[2], abbreviation(data::concentrationUnit(p.concentrationUnit[2])), solute);
    else
        at(Control::SecondResultLabel).text = "V (H2O) approx. =";

    applyEnabling();
    updateColours();
    // Only form state changes; no focus or window effect is asked for.
    return {};
}

void FormController::updateColours()
{
    const auto& c = m_compound;
    const auto& p = m_problem;
    const auto paint = [&](Control control, TextColour colour, Background background) {
        at(control).colour = colour;
        at(control).background = background;
    };
    paint(Control::InputLine, TextColour::Blue, Background::White);
    paint(Control::Volume0, TextColour::Blue, Background::White);
    paint(Control::Concentration0, TextColour::Blue, Background::White);
    paint(Control::CompoundLine, TextColour::Blue, Background::ButtonFace);
    for (int role = 0; role < 3; ++role) {
        const Control edit = densityEdit(role);
        // A typed density is stored negative, so it keeps its plain blue look; so does any density
        // when the compound has no density polynomial.
        if (!c.hasDensityPolynomial() || p.density[role] < 0) {
            paint(edit, TextColour::Blue, Background::White);
            continue;
        }
        // Red: the concentration lies above the range in which the density model holds.
        const double w = p.concentration[role] * data::concentrationFactor(p.concentrationUnit[role]) * 100;
        if (w > calc::hydrateLimit(p, c))
            paint(edit, TextColour::Red, Background::White);
        else
            paint(edit, TextColour::Default, Background::Default);
    }
    // Set by evaluateAsPrepared, which calculate runs before it paints.
    const calc::MinimumWeight& minimum = m_asPrepared.minimumWeight;
    if (minimum.applies && minimum.below)
        paint(Control::Volume1, TextColour::Red, Background::White);
    else
        paint(Control::Volume1, TextColour::Default, Background::Default);
    if (p.volume[2] < 0)
        paint(Control::Volume2, TextColour::Red, Background::White);
    else
        paint(Control::Volume2, TextColour::Default, Background::Default);

    // A purity or hydrate number the form cannot take: red, and the tooltip says what is allowed.
    const auto refuse = [&](Control edit, bool refused, std::string_view allowed) {
        // The accepted tooltip is saved only while the tip differs from the allowed text, so a
        // second refusal in a row does not overwrite it with the range text.
        std::string& tip = at(edit).toolTip;
        if (refused) {
            paint(edit, TextColour::Red, Background::White);
            if (tip != allowed) {
                m_acceptedTips[edit] = tip;
                tip = std::string(allowed);
            }
            return;
        }
        paint(edit, TextColour::Default, Background::Default);
        // Given back only when the tip still holds the range text; a tooltip set in between stays.
        if (tip == allowed)
            tip = m_acceptedTips[edit];
    };
    refuse(Control::Concentration1, p.missing == calc::Missing::Purity, calc::kPurityRange);
    refuse(Control::HydrateEdit, p.missing == calc::Missing::Hydrate, calc::kHydrateRange);
}

std::vector<std::string> FormController::warnings() const
{
    std::vector<std::string> found;
    const auto& p = m_problem;
    // Nothing is warned while the problem has no formula weight or lacks an input.
    if (p.formulaWeight == 0 || p.missing != calc::Missing::Nothing)
        return found;
    const auto& form = m_form;
    static constexpr const char* kRoles[3] = {"the desired solution", "the first solution", "the second solution"};
    for (int role = 0; role < 3; ++role) {
        // Reads the colours updateColours painted, so the list follows the last painting of the
        // form.
        const ControlState& edit = form[densityEdit(role)];
        if (!edit.enabled || edit.colour != TextColour::Red)
            continue;
        // The desired row uses the record's own limit; the source and second rows use the hydrate
        // limit, as the tooltips do.
        const double limit = role > 0 ? calc::hydrateLimit(p, m_compound) : m_compound.densityLimit;
        const std::string range =
            text::format(loadString(10024), limit, data::fromCelsius(m_compound.densityTemperature, p.temperatureUnit),
                         abbreviation(data::temperatureUnit(p.temperatureUnit)));
        found.push_back(
            text::format("the density %s of %s is extrapolated beyond its model (%s)", edit.text, kRoles[role], range));
    }
    if (p.volume[2] < 0) {
        // The line quotes the label and the result exactly as the form shows them, followed by the
        // unit's abbreviation.
        const Control label = Control::SecondResultLabel;
        found.push_back(text::format("%s %s %s is negative: the desired solution cannot be made this way",
                                     form[label].text, form[Control::Volume2].text,
                                     abbreviation(data::volumeUnit(p.volumeUnit[2]))));
    }
    return found;
}

Effects FormController::calculate()
{
    Effects effects;
    const calc::QuantityResult result = calc::CalculateQuantity(m_problem, m_compound);
    // Runs even when the calculation did not run, keeping the as-prepared result in step with the
    // problem.
    evaluateAsPrepared();
    if (!result.ran)
        return effects;
    at(Control::Volume1).text = result.first;
    at(Control::Volume2).text = result.second;
    // The first result's tooltip describes its unit, and tells when a molality far from dilute makes the
    // mass several percent off.
    at(Control::Volume1).toolTip = m_problem.solidSource() ? description(data::massUnit(m_problem.massUnit))
                                                           : description(data::volumeUnit(m_problem.volumeUnit[1]));
    // Each note goes on its own line after the unit's description.
    if (const std::string note = report::molalityNote(m_problem, m_compound); !note.empty())
        at(Control::Volume1).toolTip += "\n" + note;
    // A mass below the balance's minimum weight is said at once, beside the result (the report says it only
    // with the amount weighed: a report without one stays as it always was).
    if (const std::string warning = calc::minimumWeightWarning(m_asPrepared.minimumWeight, m_problem); !warning.empty())
        at(Control::Volume1).toolTip += "\n" + warning;
    // A hidden report is only marked stale; currentReport composes it when it is needed.
    if (m_form.reportShown) {
        composeReport();
        effects.reportChanged = true;
    } else {
        m_reportCurrent = false;
    }
    updateColours();
    return effects;
}

void FormController::composeReport()
{
    const report::ComposedReport composed =
        report::ComposeReport(m_problem, m_compound, m_clock(), m_asPreparedInput, m_asPrepared);
    // The text is always replaced, but it counts as current only when complete, so an incomplete
    // report is composed again by currentReport.
    m_report = composed.text;
    if (composed.complete)
        m_reportCurrent = true;
}

std::string FormController::reportFileName() const
{
    // Reads the clock on each call, so the proposed name follows the date at the time of asking.
    return report::defaultFileName(m_compound.formula.view(), m_clock());
}

const std::string& FormController::currentReport()
{
    if (!m_reportCurrent)
        composeReport();
    return m_report;
}

Effects FormController::toggleReport()
{
    Effects effects;
    // Hiding asks for nothing more; showing composes first so that the window has a text to show.
    if (m_form.reportShown) {
        m_form.reportShown = false;
        return effects;
    }
    composeReport();
    effects.reportChanged = true;
    m_form.reportShown = true;
    // Only one companion window is shown at a time: showing the report hides the database, and
    // toggleDatabase does the reverse.
    m_form.databaseShown = false;
    effects.focus = Control::ReportHideButton;
    return effects;
}

Effects FormController::toggleDatabase()
{
    Effects effects;
    if (m_form.databaseShown) {
        m_form.databaseShown = false;
        return effects;
    }
    // Unlike the report, the database window needs no text composed before it is shown.
    m_form.databaseShown = true;
    m_form.reportShown = false;
    effects.focus = Control::DatabaseNameList;
    return effects;
}

void FormController::hideReport()
{
    // Only the flag changes: the window has already hidden itself, so no effects are returned.
    m_form.reportShown = false;
}

void FormController::hideDatabase()
{
    m_form.databaseShown = false;
}

} // namespace form
