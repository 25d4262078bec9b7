/*
 * Checks the name, description and invalid flag that form::accessibleText derives from the form's
 * state for each control. The Accessible fixture drives a FormController with a fixed clock and
 * reads a control's text from the current state, so each expectation follows the typing, clicks
 * and unit choices made just before it. Names come from the selected unit, the label a result
 * field is tied to, or the mode set by the radio buttons. A field shown red is reported invalid,
 * with the reason as its description.
 */
#include "form/accessibletext.h"

#include "calc/quantity.h"

#include <gtest/gtest.h>

namespace {

using form::Control;
using form::ControlKind;
using form::FormController;

// Returns the same time on every call, so the controller's clock never changes what the tests
// read.
std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    return when;
}

struct Accessible : ::testing::Test {
    // The controller takes fixedTime as its clock.
    FormController form{fixedTime};

    form::AccessibleText of(Control control) const { return form::accessibleText(control, form.state()); }
    // Typing alone leaves the formula unevaluated; the Enter key evaluates it and fills the form.
    void enterFormula(std::string_view formula)
    {
        form.typeText(Control::InputLine, formula);
        form.enter(Control::InputLine);
    }
};

// Every control the user operates has a name in each of the four modes, and no two say the same, so that a
// screen reader never reads a field as just "edit" or confuses two of them.
TEST_F(Accessible, EveryOperableControlHasItsOwnNameInEveryMode)
{
    enterFormula("HCl");
    // The four combinations of source and diluent, each set by clicking its two radio buttons.
    const std::pair<Control, Control> modes[] = {{Control::SolidRadio, Control::WaterRadio},
                                                 {Control::Solution1Radio, Control::WaterRadio},
                                                 {Control::SolidRadio, Control::Solution2Radio},
                                                 {Control::Solution1Radio, Control::Solution2Radio}};
    for (const auto& [source, diluent] : modes) {
        form.clickRadio(source);
        form.clickRadio(diluent);
        // Maps each name to the first control that had it; a failed emplace means a second control
        // shares the name, and the message names both.
        std::map<std::string, Control> seen;
        for (const form::ControlRow& row : form::controlTable()) {
            // Labels and group boxes are not operated by the user, so they need no name of their
            // own.
            if (row.kind == ControlKind::Label || row.kind == ControlKind::GroupBox)
                continue;
            const std::string name = of(row.control).name;
            EXPECT_FALSE(name.empty()) << row.objectName;
            const auto [it, added] = seen.emplace(name, row.control);
            EXPECT_TRUE(added) << row.objectName << " is named like " << form::objectNameOf(it->second) << ": " << name;
        }
    }
}

TEST_F(Accessible, UnitBoxesNameTheirQuantityAndTheUnitSelected)
{
    EXPECT_EQ(of(Control::VolumeUnit0).name, "Final volume unit, mL");
    EXPECT_EQ(of(Control::ConcentrationUnit0).name, "Desired concentration unit, mol/L");
    EXPECT_EQ(of(Control::TemperatureUnit).name, "Water temperature unit, \xB0"
                                                 "C");
    form.selectUnit(Control::ConcentrationUnit0, 0); // the plain mass fraction, abbreviated by a blank
    EXPECT_EQ(of(Control::ConcentrationUnit0).name, "Desired concentration unit, fraction");
    form.selectUnit(Control::VolumeUnit0, 2);
    // Compared with the box's own item text, so the test does not depend on how that unit is
    // spelled.
    EXPECT_EQ(of(Control::VolumeUnit0).name, "Final volume unit, " + form.state()[Control::VolumeUnit0].items[2]);
    // The description is the unit's own, as the tooltip gives it.
    EXPECT_EQ(of(Control::VolumeUnit0).description, form.state()[Control::VolumeUnit0].toolTip);
    EXPECT_FALSE(of(Control::VolumeUnit0).description.empty());
}

TEST_F(Accessible, ResultFieldsAreNamedByTheirLabels)
{
    EXPECT_EQ(form::labelOf(Control::Volume1), Control::FirstResultLabel);
    EXPECT_EQ(form::labelOf(Control::Volume2), Control::SecondResultLabel);
    EXPECT_EQ(form::labelOf(Control::Density2), Control::DensityLabel2);
    EXPECT_EQ(form::labelOf(Control::InputLine), Control::None);

    enterFormula("NaCl");
    EXPECT_EQ(of(Control::Volume1).name, "m (NaCl) =");
    EXPECT_EQ(of(Control::Volume2).name, "V (H2O) approx. =");
    // With a solution as the source the first result names a volume, and its accessible name
    // follows the label's text.
    form.clickRadio(Control::Solution1Radio);
    EXPECT_EQ(of(Control::Volume1).name, form.state()[Control::FirstResultLabel].text);
    EXPECT_EQ(of(Control::Volume1).name.substr(0, 3), "V (");
}

TEST_F(Accessible, FieldsThatChangeMeaningWithTheModeChangeTheirName)
{
    EXPECT_EQ(of(Control::Concentration1).name, "Purity of solid compound");
    EXPECT_EQ(of(Control::Density2).name, "Density of water");
    form.clickRadio(Control::Solution1Radio);
    form.clickRadio(Control::Solution2Radio);
    EXPECT_EQ(of(Control::Concentration1).name, "Concentration of the first solution");
    EXPECT_EQ(of(Control::Density2).name, "Density of the second solution");
    // Only the first 35 characters are fixed; whatever follows them is left open.
    EXPECT_EQ(of(Control::DensityUnit2).name.substr(0, 35), "Density unit of the second solution");
}

// A field shown red says so, and why; back in range it is valid again and describes its unit or hint.
TEST_F(Accessible, RedFieldsReportThemselvesInvalidWithTheReason)
{
    enterFormula("NaCl");
    EXPECT_FALSE(of(Control::Concentration1).invalid);
    form.typeText(Control::Concentration1, "150");
    EXPECT_TRUE(of(Control::Concentration1).invalid);
    EXPECT_EQ(of(Control::Concentration1).description, "Invalid: " + std::string(calc::kPurityRange));
    form.typeText(Control::Concentration1, "98");
    EXPECT_FALSE(of(Control::Concentration1).invalid);

    enterFormula("HCl");
    form.typeText(Control::Concentration0, "20"); // mol/L: more than the stock solution holds
    // ASSERT stops the test here, because the checks after it only make sense for a field shown
    // red.
    ASSERT_EQ(form.state()[Control::Volume2].colour, form::TextColour::Red);
    EXPECT_TRUE(of(Control::Volume2).invalid);
    EXPECT_EQ(of(Control::Volume2).description,
              "Invalid: The volume is negative: the desired solution cannot be made this way");

    form.typeText(Control::Concentration0, "1");
    EXPECT_FALSE(of(Control::Volume2).invalid);
    form.selectUnit(Control::ConcentrationUnit0, 1); // %: above the density model's 40 % at 41
    form.typeText(Control::Concentration0, "41");
    ASSERT_EQ(form.state()[Control::Density0].colour, form::TextColour::Red);
    EXPECT_TRUE(of(Control::Density0).invalid);
    EXPECT_NE(of(Control::Density0).description.find("Invalid: Concentration above the range of the density model"),
              std::string::npos);
    // The description carries the reason and also the field's tooltip.
    EXPECT_NE(of(Control::Density0).description.find(form.state()[Control::Density0].toolTip), std::string::npos);
    form.typeText(Control::Concentration0, "40");
    EXPECT_FALSE(of(Control::Density0).invalid);
}

} // namespace
