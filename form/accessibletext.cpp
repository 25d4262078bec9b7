/*
 * Builds what a screen reader reports for a form control: its name, its description and an invalid
 * flag, using the control table and the current form state. The name is the table's accessible
 * name, which some controls replace depending on the checked radio button or on a neighbouring
 * label. When the table gives no name, the control's own trimmed text is used. Unit boxes add
 * their selected unit. The description is the reason when an enabled field is red; otherwise it is
 * the tooltip, unless the tooltip only repeats the name.
 */
#include "form/accessibletext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace form {

namespace {

std::string trimmed(std::string_view text)
{
    // Only spaces are trimmed; a text made only of spaces gives an empty string instead of a
    // substring taken from npos.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool checked(const FormState& form, Control radio)
{
    // A radio button that is missing from the form state counts as unchecked.
    const auto it = form.controls.find(radio);
    return it != form.controls.end() && it->second.checked;
}

std::string nameInMode(Control control, const FormState& form, std::string_view fromTable)
{
    // The table names Concentration1 as the solid's purity and Density2 and DensityUnit2 as
    // water's. When a solution radio button is checked, those names are swapped for the
    // solution's.
    const bool solution1 = checked(form, Control::Solution1Radio);
    const bool solution2 = checked(form, Control::Solution2Radio);
    switch (control) {
    case Control::Concentration1:
        return solution1 ? "Concentration of the first solution" : std::string(fromTable);
    case Control::Density2:
        return solution2 ? "Density of the second solution" : std::string(fromTable);
    case Control::DensityUnit2:
        return solution2 ? "Density unit of the second solution" : std::string(fromTable);
    case Control::Volume1:
    case Control::Volume2: {
        // Read with its label, which names the solute and what is measured: "m (NaCl) =".
        const auto label = form.controls.find(labelOf(control));
        if (label != form.controls.end() && !trimmed(label->second.text).empty())
            return trimmed(label->second.text);
        return std::string(fromTable);
    }
    default:
        return std::string(fromTable);
    }
}

// Why a field is red.
std::string invalidReason(Control control, const ControlState& state)
{
    // The density fields put a fixed range message before their tooltip, and Volume2 gets a fixed
    // text in place of its tooltip.
    switch (control) {
    case Control::Density0:
    case Control::Density1:
    case Control::Density2:
        return "Concentration above the range of the density model. " + state.toolTip;
    case Control::Volume2:
        return "The volume is negative: the desired solution cannot be made this way";
    default:
        // A refused purity or hydrate number: its tooltip says what is allowed.
        return state.toolTip;
    }
}

} // namespace

Control labelOf(Control field)
{
    // This is a linear search of five pairs; any other field, labels included, gives
    // Control::None.
    static constexpr std::array<std::pair<Control, Control>, 5> kLabels = {{
        {Control::Volume1, Control::FirstResultLabel},
        {Control::Volume2, Control::SecondResultLabel},
        {Control::Density0, Control::DensityLabel0},
        {Control::Density1, Control::DensityLabel1},
        {Control::Density2, Control::DensityLabel2},
    }};
    const auto* found =
        std::find_if(kLabels.begin(), kLabels.end(), [field](const auto& p) { return p.first == field; });
    return found == kLabels.end() ? Control::None : found->second;
}

AccessibleText accessibleText(Control control, const FormState& form)
{
    AccessibleText result;
    const ControlRow* row = findControlRow(control);
    const auto it = form.controls.find(control);
    // A control that is outside the table or missing from the state gives empty texts with invalid
    // set to false.
    if (row == nullptr || it == form.controls.end())
        return result;
    const ControlState& state = it->second;

    // Rows with no accessible name in the table (the labels) are read by their own trimmed text.
    if (row->accessibleName.empty()) {
        result.name = trimmed(state.text);
    } else {
        result.name = nameInMode(control, form, row->accessibleName);
    }
    // The selection is checked against the item list, so a box with no selection (a negative
    // index) or an index past the end adds nothing to the name.
    if (row->kind == ControlKind::UnitBox && state.selection >= 0 &&
        static_cast<std::size_t>(state.selection) < state.items.size()) {
        // The plain mass fraction's abbreviation is a blank.
        const std::string unit = trimmed(state.items[static_cast<std::size_t>(state.selection)]);
        // For example, ConcentrationUnit0 with a blank item selected is read as "Desired
        // concentration unit, fraction".
        result.name += ", " + (unit.empty() ? std::string("fraction") : unit);
    }

    // A disabled field is never reported as invalid, even while it is still shown red.
    result.invalid = state.enabled && state.colour == TextColour::Red;
    if (result.invalid)
        result.description = "Invalid: " + invalidReason(control, state);
    else if (state.toolTip != result.name)
        result.description = state.toolTip;
    return result;
}

} // namespace form
