// What a screen reader hears of each control of the form: its name (the field's meaning), a description
// (the unit or the hint its tooltip gives) and whether the field is shown red as invalid, with the reason.
// Derived from the form state alone, so that the window only hands it to the accessibility interface.
#pragma once

#include "form/formcontroller.h"

#include <string>

namespace form {

struct AccessibleText {
    std::string name; // Windows-1252; never empty for a control the user can operate
    std::string
        description;      // "Invalid: " and the reason when invalid, else the tooltip when it says more than the name
    bool invalid = false; // the field is shown red: a value outside what the form can use
    bool operator==(const AccessibleText&) const = default;
};

// The accessible texts of a control of the form in the form state `form`:
// - unit boxes: the quantity and the unit selected ("Final volume unit, mL");
// - the result fields: their label's text ("m (NaCl) ="), the label that names them (labelOf);
// - the purity or first solution's concentration, and the third row's density, by the mode chosen;
// - labels: their own text.
// Empty for a control that is not in the form's table.
AccessibleText accessibleText(Control control, const FormState& form);

// The label that names a field beside it (the result labels, the density labels), or Control::None.
Control labelOf(Control field);

} // namespace form
