// The keyboard focus chain behind Enter, Tab and Shift+Tab, which depends on the problem's state.
#include "form/formcontroller.h"

#include "data/units.h"
#include "form/formcontrols.h"

namespace form {

int FormController::nextFocus(int focused, bool backward) const
{
    const auto& p = m_problem;
    const bool solid = m_compound.sourceKind == calc::kSolidSource;
    const bool water = m_compound.diluentKind != calc::kSolutionDiluent;
    const auto id = [](Control control) { return static_cast<int>(control); };
    // The density edit of a mass-fraction row that has no density yet, or where the chain goes otherwise.
    const auto densityOr = [&](int role, Control otherwise) {
        return data::isMassFraction(p.concentrationUnit[role]) && p.density[role] == 0 ? id(densityEdit(role))
                                                                                       : id(otherwise);
    };
    const Control afterSource = water ? Control::ShowReportButton : Control::Concentration2;

    if (!backward) {
        switch (static_cast<Control>(focused)) {
        case Control::InputLine:
            return id(Control::Volume0);
        case Control::Volume0:
            return id(Control::VolumeUnit0);
        case Control::VolumeUnit0:
            return id(Control::Concentration0);
        case Control::Concentration0:
            return id(Control::ConcentrationUnit0);
        case Control::ConcentrationUnit0:
            return densityOr(0, Control::Concentration1);
        case Control::Density0:
            return id(Control::DensityUnit0);
        case Control::DensityUnit0:
        case Control::HydrateEdit:
            return id(Control::Concentration1);
        case Control::Concentration1:
            return id(solid ? Control::PurityUnit : Control::ConcentrationUnit1);
        case Control::PurityUnit:
            return id(afterSource);
        case Control::ConcentrationUnit1:
            return densityOr(1, afterSource);
        case Control::Density1:
            return id(Control::DensityUnit1);
        case Control::DensityUnit1:
            return id(water ? Control::ShowReportButton : Control::ConcentrationUnit2);
        case Control::Concentration2:
            return id(Control::ConcentrationUnit2);
        case Control::ConcentrationUnit2:
            return densityOr(2, Control::ShowReportButton);
        case Control::Density2:
            return id(Control::DensityUnit2);
        case Control::DensityUnit2:
            return id(Control::ShowReportButton);
        case Control::ShowReportButton:
            return id(Control::Volume1);
        case Control::Volume1:
            return id(solid ? Control::MassUnit : Control::VolumeUnit1);
        // The mass unit box stands where the first result's volume unit box stands with a solid source.
        case Control::VolumeUnit1:
        case Control::MassUnit:
            return id(Control::Volume2);
        case Control::Volume2:
            return id(Control::VolumeUnit2);
        case Control::VolumeUnit2:
            return id(Control::InputLine);
        case Control::Temperature:
            return id(Control::TemperatureUnit);
        case Control::TemperatureUnit:
            return id(Control::ShowReportButton);
        default:
            return 0;
        }
    }
    switch (static_cast<Control>(focused)) {
    case Control::InputLine:
        return id(Control::ShowDatabaseButton);
    case Control::Volume0:
        return id(Control::InputLine);
    case Control::VolumeUnit0:
        return id(Control::Volume0);
    case Control::Concentration0:
        return id(Control::VolumeUnit0);
    case Control::ConcentrationUnit0:
        return id(Control::Concentration0);
    case Control::Concentration1:
        return id(Control::HydrateEdit);
    case Control::HydrateEdit:
        return id(Control::ConcentrationUnit0);
    case Control::ConcentrationUnit1:
    case Control::PurityUnit:
        return id(Control::Concentration1);
    case Control::Concentration2:
        return id(Control::ConcentrationUnit1);
    case Control::ConcentrationUnit2:
        return id(Control::Concentration2);
    case Control::DensityUnit0:
        return id(Control::Density0);
    case Control::DensityUnit1:
        return id(Control::Density1);
    case Control::DensityUnit2:
        return id(Control::Density2);
    case Control::Density1:
        return id(Control::ConcentrationUnit1);
    case Control::Density2:
        return id(Control::ConcentrationUnit2);
    case Control::VolumeUnit1:
    case Control::MassUnit:
    case Control::Volume2:
        return id(Control::Volume1);
    case Control::VolumeUnit2:
        return id(Control::Volume2);
    default:
        return 0;
    }
}

Effects FormController::tab(int focused)
{
    Effects effects;
    if (focused == static_cast<int>(Control::InputLine) && at(Control::InputLine).text.empty()) {
        m_problem.formulaWeight = 0;
        effects.openMolarMassDialog = true;
    }
    effects.focus = nextFocus(focused, false);
    effects.selectAll = effects.focus != 0;
    return effects;
}

Effects FormController::backTab(int focused)
{
    Effects effects;
    effects.focus = nextFocus(focused, true);
    effects.selectAll = effects.focus != 0;
    return effects;
}

Effects FormController::enter(int focused)
{
    Effects effects;
    if (focused == static_cast<int>(Control::ShowReportButton))
        effects = toggleReport();
    else if (focused == static_cast<int>(Control::ShowDatabaseButton))
        effects = toggleDatabase();
    else if (focused == static_cast<int>(Control::InputLine))
        effects = evaluateInput(focused);
    if (at(Control::NameChoiceList).visible)
        merge(effects, acceptNameList());
    if (!at(Control::InputLine).text.empty()) {
        const int current = effects.focus != 0 ? effects.focus : focused;
        merge(effects, tab(current));
    }
    return effects;
}

void merge(Effects& into, const Effects& later)
{
    if (later.focus != 0) {
        into.focus = later.focus;
        into.selectAll = later.selectAll;
    }
    into.openMolarMassDialog |= later.openMolarMassDialog;
    if (later.showCandidates) {
        into.showCandidates = true;
        into.candidateCount = later.candidateCount;
    }
    into.restoreDatabaseList |= later.restoreDatabaseList;
    if (later.selectDatabaseRow >= 0)
        into.selectDatabaseRow = later.selectDatabaseRow;
    into.reportChanged |= later.reportChanged;
    into.reportCleared = (into.reportCleared && !later.reportChanged) || later.reportCleared;
}

} // namespace form
