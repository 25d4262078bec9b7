// The form controller's field events: typed numbers, unit boxes, radio buttons.
#include "form/formcontroller.h"

#include "calc/densities.h"
#include "data/strings.h"
#include "data/units.h"
#include "form/formcontrols.h"
#include "text/format.h"
#include "text/numbers.h"

#include <algorithm>
#include <cmath>

namespace form {

namespace {

double readField(const std::string& text)
{
    return text::readNumber(std::string_view(text).substr(0, std::min(text.size(), kReadLength)));
}

bool isNumberEdit(Control edit)
{
    switch (edit) {
    case Control::Volume0:
    case Control::Concentration0:
    case Control::Concentration1:
    case Control::Concentration2:
    case Control::Density0:
    case Control::Density1:
    case Control::Density2:
    case Control::Temperature:
    case Control::HydrateEdit:
        return true;
    default:
        return false;
    }
}

} // namespace

// Takes the text of a number edit over into the problem, as each change notification does.
void FormController::takeOver(Control edit)
{
    ControlState& field = at(edit);
    const double value = readField(field.text);
    field.modified = false;
    auto& p = m_problem;
    switch (edit) {
    case Control::Volume0:
        p.volume[0] = value;
        break;
    case Control::Concentration0:
    case Control::Concentration1:
    case Control::Concentration2: {
        const int role = roleOf(edit);
        p.concentration[role] = value;
        if (const auto shown = calc::deriveDensity(p, m_compound, role))
            at(densityEdit(role)).text = *shown;
        break;
    }
    case Control::Density0:
    case Control::Density1:
    case Control::Density2:
        // Typed densities are stored negative: the user's value, never replaced by a derived one.
        p.density[roleOf(edit)] = -value;
        break;
    case Control::Temperature:
        calc::setWaterTemperature(p, value);
        showWaterDensity();
        break;
    case Control::HydrateEdit:
        calc::setHydrateNumber(p, m_compound, value);
        setDensityToolTips(true);
        break;
    default:
        return;
    }
}

// While the second solution has no concentration, its density edit shows that of water.
void FormController::showWaterDensity()
{
    if (m_problem.concentration[2] == 0) {
        at(Control::Density2).text = text::format("%.4f", m_problem.waterDensity);
        at(Control::DensityLabel2).text = "Density of H2O =";
    }
}

Effects FormController::typeText(Control edit, std::string_view text)
{
    ControlState& field = at(edit);
    field.text = std::string(text);
    field.modified = true;
    if (edit == Control::InputLine) {
        // A new formula ends the choice among candidates: it is looked up afresh.
        if (m_compound.tableIndex < 0)
            m_compound.tableIndex += m_table.count();
        return {};
    }
    if (!isNumberEdit(edit)) {
        field.modified = false;
        return {};
    }
    takeOver(edit);
    refreshForm();
    return calculate();
}

Effects FormController::leaveEdit(Control edit, Control newFocus)
{
    ControlState& field = at(edit);
    if (edit == Control::InputLine) {
        if (!field.modified)
            return {};
        field.modified = false;
        return evaluateInput(newFocus != Control::None ? newFocus : Control::InputLine);
    }
    if (!isNumberEdit(edit))
        return {};
    Effects effects;
    if (field.modified) {
        takeOver(edit);
        refreshForm();
        effects = calculate();
    }
    if (edit != Control::HydrateEdit || field.text.size() > 2) {
        const auto comma = field.text.find(',');
        if (comma != std::string::npos)
            field.text[comma] = '.';
    }
    if (edit == Control::HydrateEdit && m_compound.hydrateTenths == 0) {
        field.text.clear();
        at(Control::HydrateTimesLabel).enabled = false;
        at(Control::HydrateWaterLabel).enabled = false;
    }
    return effects;
}

Effects FormController::selectUnit(Control box, int index)
{
    ControlState& field = at(box);
    if (index < 0 || index >= static_cast<int>(field.items.size()) || index == field.selection)
        return {};
    field.selection = index;
    auto& p = m_problem;
    Effects effects;
    switch (box) {
    case Control::VolumeUnit0:
        p.volumeUnit[0] = index;
        at(Control::Volume0).toolTip = description(data::volumeUnit(index));
        break;
    case Control::VolumeUnit1:
    case Control::VolumeUnit2:
        // The two result volumes share one unit.
        p.volumeUnit[1] = p.volumeUnit[2] = index;
        at(Control::VolumeUnit1).selection = at(Control::VolumeUnit2).selection = index;
        at(Control::Volume2).toolTip = description(data::volumeUnit(index));
        break;
    case Control::ConcentrationUnit0:
    case Control::ConcentrationUnit1:
    case Control::ConcentrationUnit2:
    case Control::PurityUnit: {
        const int role = roleOf(box);
        p.concentrationUnit[role] = index;
        if (box == Control::PurityUnit)
            m_purityUnitSelection = index;
        else if (role == 1)
            m_sourceUnitSelection = index;
        at(concentrationEdit(role)).toolTip = description(data::concentrationUnit(index));
        // The number now means a value in the new unit: read it again, which derives the density anew.
        if (role > 0 && !data::isMassFraction(index))
            at(densityEdit(role)).text.clear();
        takeOver(concentrationEdit(role));
        setUnitToolTips();
        refreshForm();
        return calculate();
    }
    case Control::DensityUnit0:
    case Control::DensityUnit1:
    case Control::DensityUnit2:
        calc::setDensityUnit(p, index);
        for (int role = 0; role < 3; ++role) {
            at(densityBox(role)).selection = index;
            if (p.density[role] > 0)
                at(densityEdit(role)).text = text::format("%.4g", p.density[role]);
        }
        setUnitToolTips();
        return effects; // the physical values did not change: no recalculation
    case Control::MassUnit:
        p.massUnit = index;
        break;
    case Control::TemperatureUnit:
        calc::setTemperatureUnit(p, index);
        at(Control::Temperature).text = text::format("%.4g", p.waterTemperature);
        setUnitToolTips();
        setDensityToolTips(false);
        return effects;
    default:
        return effects;
    }
    setUnitToolTips();
    return calculate();
}

// The radio button's own effects; the focus it asks for is left in `effects`.
void FormController::applyRadio(Control radio, Effects& effects)
{
    auto& p = m_problem;
    auto& c = m_compound;
    switch (radio) {
    case Control::SolidRadio:
    case Control::Solution1Radio: {
        const bool solid = radio == Control::SolidRadio;
        p.source = solid ? calc::SourceKind::Solid : calc::SourceKind::Solution;
        at(Control::SolidRadio).checked = solid;
        at(Control::Solution1Radio).checked = !solid;
        at(Control::Concentration1).toolTip = std::string(data::LoadString(solid ? 10004 : 10005).value_or(""));
        // The unit box the user now sees decides the unit of the first concentration.
        p.concentrationUnit[1] = solid ? m_purityUnitSelection : m_sourceUnitSelection;
        ControlState& edit = at(Control::Concentration1);
        if (solid) {
            p.concentration[1] = 100;
            edit.text = "100";
        } else {
            edit.text = text::format("%g", calc::hydrateLimit(p, c));
        }
        edit.modified = true;
        setUnitToolTips();
        refreshForm();
        merge(effects, calculate());
        // The edit takes the focus, and with it its text is read.
        takeOver(Control::Concentration1);
        refreshForm();
        merge(effects, calculate());
        effects.focus = Control::Concentration1;
        effects.selectAll = true;
        break;
    }
    case Control::WaterRadio:
        p.diluent = calc::DiluentKind::Water;
        at(Control::WaterRadio).checked = true;
        at(Control::Solution2Radio).checked = false;
        at(Control::Concentration2).text = "0";
        at(Control::Density2).text = text::format("%.4f", p.waterDensity);
        at(Control::DensityLabel2).text = "Density of H2O =";
        refreshForm();
        merge(effects, calculate());
        break;
    case Control::Solution2Radio: {
        p.diluent = calc::DiluentKind::Solution;
        at(Control::WaterRadio).checked = false;
        at(Control::Solution2Radio).checked = true;
        ControlState& edit = at(Control::Concentration2);
        if (p.concentration[2] == 0) {
            edit.text = "0";
            at(Control::Density2).text = text::format("%.4f", p.waterDensity);
        } else {
            edit.text = text::format("%g", p.concentration[2]);
            at(Control::Density2).text = calc::densityText(std::fabs(p.density[2]));
        }
        at(Control::DensityLabel2).text = "Density =";
        edit.modified = true;
        refreshForm();
        merge(effects, calculate());
        takeOver(Control::Concentration2);
        refreshForm();
        merge(effects, calculate());
        effects.focus = Control::Concentration2;
        effects.selectAll = true;
        break;
    }
    default:
        break;
    }
}

Effects FormController::clickRadio(Control radio)
{
    Effects effects;
    applyRadio(radio, effects);
    return effects;
}

Effects FormController::openNameList()
{
    at(Control::CompoundLine).visible = false;
    // The field starts with the current name, so that opening the list and leaving it changes nothing.
    at(Control::NameChoiceList).text = m_compound.name.str();
    at(Control::NameChoiceList).visible = true;
    Effects effects;
    effects.focus = Control::NameChoiceList;
    return effects;
}

Effects FormController::acceptNameList()
{
    // The field's text is taken over here, not only when the list loses the focus afterwards: the move of the
    // focus hides the list, and a name that depended on that order was lost on Enter.
    Effects effects;
    if (at(Control::NameChoiceList).visible)
        effects = chooseName(std::string(at(Control::NameChoiceList).text));
    effects.focus = Control::ShowReportButton;
    return effects;
}

} // namespace form
