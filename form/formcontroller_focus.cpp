// The keyboard focus chain behind Enter, Tab and Shift+Tab, which depends on the problem's state.
#include "form/formcontroller.h"

#include "data/units.h"
#include "form/formcontrols.h"

namespace form {

// Gives the control that Tab (forward) or Shift+Tab (backward) moves to, following the rows of the
// problem. Controls off the chain give None.
Control FormController::nextFocus(Control focused, bool backward) const
{
    const auto& p = m_problem;
    const bool solid = p.solidSource();
    const bool water = !p.secondSolution();
    // The density edit of a mass-fraction row that has no density yet, or where the chain goes otherwise.
    const auto densityOr = [&](int role, Control otherwise) {
        return data::isMassFraction(p.concentrationUnit[role]) && p.density[role] == 0 ? densityEdit(role) : otherwise;
    };
    // With water as the diluent, the second solution's row is skipped.
    const Control afterSource = water ? Control::ShowReportButton : Control::Concentration2;

    if (!backward) {
        switch (focused) {
        case Control::InputLine:
            return Control::Volume0;
        case Control::Volume0:
            return Control::VolumeUnit0;
        case Control::VolumeUnit0:
            return Control::Concentration0;
        case Control::Concentration0:
            return Control::ConcentrationUnit0;
        case Control::ConcentrationUnit0:
            return densityOr(0, Control::Concentration1);
        case Control::Density0:
            return Control::DensityUnit0;
        case Control::DensityUnit0:
        case Control::HydrateEdit:
            return Control::Concentration1;
        // A solid source uses the purity box in place of the source's concentration unit box. So
        // with water as the diluent the path runs Concentration1 → PurityUnit → ShowReportButton.
        case Control::Concentration1:
            return solid ? Control::PurityUnit : Control::ConcentrationUnit1;
        case Control::PurityUnit:
            return afterSource;
        case Control::ConcentrationUnit1:
            return densityOr(1, afterSource);
        case Control::Density1:
            return Control::DensityUnit1;
        case Control::DensityUnit1:
            return water ? Control::ShowReportButton : Control::ConcentrationUnit2;
        case Control::Concentration2:
            return Control::ConcentrationUnit2;
        case Control::ConcentrationUnit2:
            return densityOr(2, Control::ShowReportButton);
        case Control::Density2:
            return Control::DensityUnit2;
        case Control::DensityUnit2:
            return Control::ShowReportButton;
        case Control::ShowReportButton:
            return Control::Volume1;
        case Control::Volume1:
            return solid ? Control::MassUnit : Control::VolumeUnit1;
        // The mass unit box stands where the first result's volume unit box stands with a solid source.
        case Control::VolumeUnit1:
        case Control::MassUnit:
            return Control::Volume2;
        case Control::Volume2:
            return Control::VolumeUnit2;
        // The forward chain wraps from the last result back to the input line.
        case Control::VolumeUnit2:
            return Control::InputLine;
        case Control::Temperature:
            return Control::TemperatureUnit;
        case Control::TemperatureUnit:
            return Control::ShowReportButton;
        default:
            return Control::None;
        }
    }
    // The backward chain is not the exact reverse of the forward one. Concentration1 steps back to
    // HydrateEdit, which goes to ConcentrationUnit0 and skips Density0. The input line steps to
    // the database button, and controls such as ShowReportButton, Temperature and Volume1 give
    // None.
    switch (focused) {
    case Control::InputLine:
        return Control::ShowDatabaseButton;
    case Control::Volume0:
        return Control::InputLine;
    case Control::VolumeUnit0:
        return Control::Volume0;
    case Control::Concentration0:
        return Control::VolumeUnit0;
    case Control::ConcentrationUnit0:
        return Control::Concentration0;
    case Control::Concentration1:
        return Control::HydrateEdit;
    case Control::HydrateEdit:
        return Control::ConcentrationUnit0;
    case Control::ConcentrationUnit1:
    case Control::PurityUnit:
        return Control::Concentration1;
    case Control::Concentration2:
        return Control::ConcentrationUnit1;
    case Control::ConcentrationUnit2:
        return Control::Concentration2;
    case Control::DensityUnit0:
        return Control::Density0;
    case Control::DensityUnit1:
        return Control::Density1;
    case Control::DensityUnit2:
        return Control::Density2;
    case Control::Density1:
        return Control::ConcentrationUnit1;
    case Control::Density2:
        return Control::ConcentrationUnit2;
    case Control::VolumeUnit1:
    case Control::MassUnit:
    case Control::Volume2:
        return Control::Volume1;
    case Control::VolumeUnit2:
        return Control::Volume2;
    default:
        return Control::None;
    }
}

// Leaving an empty input line zeroes the weight and asks for the molar-mass dialog, and focus
// still moves on. Text is selected only when there is a next control.
Effects FormController::tab(Control focused)
{
    Effects effects;
    if (focused == Control::InputLine && at(Control::InputLine).text.empty()) {
        m_problem.formulaWeight = 0;
        effects.openMolarMassDialog = true;
    }
    effects.focus = nextFocus(focused, false);
    effects.selectAll = effects.focus != Control::None;
    return effects;
}

Effects FormController::backTab(Control focused)
{
    Effects effects;
    effects.focus = nextFocus(focused, true);
    effects.selectAll = effects.focus != Control::None;
    return effects;
}

// Runs the action of the focused button or line and accepts an open name list. It then advances
// like Tab from wherever the action put focus. An empty input line stops Enter from advancing.
Effects FormController::enter(Control focused)
{
    Effects effects;
    if (focused == Control::ShowReportButton)
        effects = toggleReport();
    else if (focused == Control::ShowDatabaseButton)
        effects = toggleDatabase();
    else if (focused == Control::InputLine)
        effects = evaluateInput(focused);
    if (at(Control::NameChoiceList).visible)
        merge(effects, acceptNameList());
    if (!at(Control::InputLine).text.empty()) {
        const Control current = effects.focus != Control::None ? effects.focus : focused;
        merge(effects, tab(current));
    }
    return effects;
}

// A later focus also replaces the earlier selectAll, and a negative selectDatabaseRow means no
// row.
void merge(Effects& into, const Effects& later)
{
    if (later.focus != Control::None) {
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
    // A later report change cancels an earlier clear, and a later clear always wins. For example,
    // an earlier clear followed by a change with no clear gives false.
    into.reportCleared = (into.reportCleared && !later.reportChanged) || later.reportCleared;
}

} // namespace form
