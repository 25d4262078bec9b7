/*
 * Drives form::FormController as a user would, typing, pressing Enter and Tab, clicking radio
 * buttons, choosing units and database rows, and checks the control states, the problem the form
 * builds and the Effects each action returns. The Form fixture owns a controller with a fixed
 * clock. enterFormula types into the input line and presses Enter, which looks the formula up and
 * recalculates. The tests cover the default problem, lookup by formula and from the database, the
 * molar mass dialog, modes, units, focus order, the report, the name list and refused values. A
 * robustness test feeds absurd numbers to every field in every mode.
 */
#include "form/formcontroller.h"

#include "calc/quantity.h"
#include "data/density.h"
#include "data/units.h"
#include "text/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace form {

// A control in a failed expectation reads as its object name.
void PrintTo(Control control, std::ostream* out)
{
    // GoogleTest finds this overload by argument-dependent lookup, which is why it sits in
    // namespace form. Three controls are spelled out as phrases and the rest print their object
    // name.
    const std::string_view name = objectNameOf(control);
    *out << (control == Control::None               ? "no control"
             : control == Control::ReportHideButton ? "the report window's Hide button"
             : control == Control::DatabaseNameList ? "the database window's name list"
                                                    : name);
}

} // namespace form

namespace {

using form::Control;
using form::FormController;

// Returns the same time on every call, so the reports composed by the form do not vary between
// runs.
std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    return when;
}

// Searches the table for a row whose name matches exactly. With no match it records a non-fatal
// failure and returns -1, so the test goes on with an index that names no row.
int rowNamed(const FormController& form, std::string_view name)
{
    for (int i = 0; i < form.table().count(); ++i) {
        if (form.table().row(i).name.view() == name)
            return i;
    }
    ADD_FAILURE() << "no row " << name;
    return -1;
}

struct Form : ::testing::Test {
    FormController form{fixedTime};

    // Same as at(); both read the current state of one control.
    const form::ControlState& operator[](Control control) const { return form.state()[control]; }
    form::Effects enterFormula(std::string_view formula)
    {
        form.typeText(Control::InputLine, formula);
        // The Effects of Enter are returned so that tests can check focus, database selection and
        // dialogs.
        return form.enter(Control::InputLine);
    }
    const form::ControlState& at(Control control) const { return form.state()[control]; }
};

TEST_F(Form, StartsWithTheDefaultProblem)
{
    EXPECT_EQ(at(Control::Volume0).text, "1000");
    EXPECT_EQ(at(Control::VolumeUnit0).selection, 1);
    EXPECT_EQ(at(Control::Concentration0).text, "0.1");
    // Unit 5 of the concentration box is the one the default problem starts with.
    EXPECT_EQ(at(Control::ConcentrationUnit0).selection, 5);
    EXPECT_TRUE(at(Control::SolidRadio).checked);
    EXPECT_TRUE(at(Control::WaterRadio).checked);
    EXPECT_EQ(at(Control::Temperature).text, "20");
    EXPECT_EQ(at(Control::Density2).text, "0.9982");
    // The purity field shows a hint while the problem already holds 100 %.
    EXPECT_EQ(at(Control::Concentration1).text, "Purity of ...");
    EXPECT_DOUBLE_EQ(form.problem().concentration[1], 100);
    EXPECT_DOUBLE_EQ(form.problem().density[0], 0.9982);
    // With a solid made up with water, no density is typed and the second concentration is unused,
    // so these controls stay disabled.
    for (Control c : {Control::Density0, Control::Density1, Control::Density2, Control::DensityUnit0,
                      Control::DensityLabel1, Control::Concentration2})
        EXPECT_FALSE(at(c).enabled) << form::objectNameOf(c);
    EXPECT_TRUE(at(Control::PurityUnit).visible);
    EXPECT_FALSE(at(Control::ConcentrationUnit1).visible);
    EXPECT_FALSE(at(Control::VolumeUnit1).visible);
    EXPECT_EQ(at(Control::PurityUnit).items.size(), 4u);
}

TEST_F(Form, TypedNumbersAreTakenOverAtOnceAndTidiedOnLeaving)
{
    // Typed text reaches the problem at once, with the comma read as a decimal point; the field
    // keeps what was typed until it is left, then shows the number with a point.
    form.typeText(Control::Volume0, "12,5");
    EXPECT_DOUBLE_EQ(form.problem().volume[0], 12.5);
    EXPECT_EQ(at(Control::Volume0).text, "12,5");
    form.leaveEdit(Control::Volume0);
    EXPECT_EQ(at(Control::Volume0).text, "12.5");

    // Reading stops at the second separator, so "1,2,3" gives 1.2, and text that is no number
    // gives 0.
    form.typeText(Control::Concentration0, "1,2,3");
    EXPECT_DOUBLE_EQ(form.problem().concentration[0], 1.2);
    form.typeText(Control::Concentration0, "abc");
    EXPECT_DOUBLE_EQ(form.problem().concentration[0], 0);
}

TEST_F(Form, FormulaFromTheTable)
{
    // 0.1 mol/L in 1000 mL of a solute of about 58.44 g/mol gives 5.8443 g to weigh.
    const auto effects = enterFormula("NaCl");
    EXPECT_EQ(form.compound().name.view(), "Sodium chloride");
    EXPECT_EQ(at(Control::Volume1).text, "5.8443");
    EXPECT_EQ(at(Control::Volume2).text, "992");
    EXPECT_EQ(at(Control::FirstResultLabel).text, "m (NaCl) =");
    EXPECT_EQ(at(Control::SecondResultLabel).text, "V (H2O) approx. =");
    EXPECT_EQ(at(Control::CompoundLine).text, "  Sodium chloride ");
    EXPECT_EQ(at(Control::Concentration1).text, "100");
    // The effects ask the view to select the database row of the compound found.
    EXPECT_EQ(effects.selectDatabaseRow, rowNamed(form, "Sodium chloride"));
    EXPECT_FALSE(effects.openMolarMassDialog);
    // Enter moves on like Tab.
    EXPECT_EQ(effects.focus, Control::Volume0);
    const auto& names = at(Control::NameChoiceList).items;
    EXPECT_NE(std::find(names.begin(), names.end(), "Common salt"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Sodium chloride"), names.end());
}

TEST_F(Form, HydrateFromTheTableAndTypedWithAStar)
{
    // The table gives five waters, held as 50 tenths, and the hydrate's weight adds 5 x 18.01528
    // to the formula weight.
    enterFormula("CuSO4");
    EXPECT_EQ(form.compound().hydrateTenths, 50);
    EXPECT_EQ(at(Control::HydrateEdit).text, "5");
    EXPECT_NEAR(form.problem().hydrateFormulaWeight, form.problem().formulaWeight + 5 * 18.01528, 1e-9);
    EXPECT_EQ(at(Control::FirstResultLabel).text, "m (CuSO4\xD7"
                                                  "5H2O) =");
    EXPECT_EQ(at(Control::CompoundLine).text, "  Copper(II) sulfate pentahydrate ");
    EXPECT_TRUE(at(Control::HydrateTimesLabel).enabled);

    // The star joins the water to the formula: its mass counts, and no table row has that weight.
    enterFormula("CuSO4*5H2O");
    // In the input line '*' becomes '+', so the water is summed into the formula weight and no
    // table row matches that weight any more.
    EXPECT_EQ(at(Control::InputLine).text, "CuSO4+5H2O");
    EXPECT_NEAR(form.problem().formulaWeight, 159.609 + 5 * 18.015, 0.01);
    EXPECT_EQ(form.compound().name.view(), "Unknown compound");
    EXPECT_EQ(form.compound().hydrateTenths, 0);
    EXPECT_EQ(at(Control::HydrateEdit).text, "");
}

TEST_F(Form, HydrochloricAcidFromTheDatabaseDilutedWithWater)
{
    // The database row brings HCl as a 37.2 % solution: the source switches to the first solution
    // and the database window closes.
    const auto effects = form.insertDatabaseRow(rowNamed(form, "Hydrochloric acid"));
    EXPECT_EQ(effects.focus, Control::Volume0);
    EXPECT_FALSE(form.state().databaseShown);
    EXPECT_EQ(at(Control::InputLine).text, "HCl");
    EXPECT_TRUE(at(Control::Solution1Radio).checked);
    EXPECT_EQ(at(Control::Concentration1).text, "37.2");
    EXPECT_TRUE(at(Control::ConcentrationUnit1).visible);
    EXPECT_TRUE(at(Control::Density1).enabled);
    const auto& hcl = form.compound();
    const double density = data::SolutionDensity(37.2, hcl.densityCoefficients);
    EXPECT_EQ(at(Control::Density1).text, text::format("%.4f", density));
    EXPECT_EQ(at(Control::FirstResultLabel).text, "V (37.2% HCl) =");
    // c x M gives grams of HCl per litre of the final solution. Dividing by 0.372 x density x
    // 1000, the grams per litre of stock, gives litres of stock per litre, and x 1000 gives mL for
    // the 1000 mL made. The water is the rest of the volume.
    const double v1 = 0.1 * form.problem().formulaWeight / (0.372 * density * 1000) * 1000;
    EXPECT_EQ(at(Control::Volume1).text, text::format("%.5g", v1));
    EXPECT_EQ(at(Control::Volume2).text, text::format("%.5g", 1000 - v1));
    EXPECT_GE(hcl.tableIndex, 0);
}

TEST_F(Form, AmbiguousFormulaOffersCandidatesUntilOneIsChosen)
{
    // C4H10O matches three table rows, so the database opens with the candidates and focus, and no
    // table row is taken until one is chosen.
    const auto effects = enterFormula("C4H10O");
    EXPECT_TRUE(effects.showCandidates);
    EXPECT_EQ(effects.candidateCount, 3);
    EXPECT_EQ(effects.focus, Control::DatabaseNameList);
    EXPECT_TRUE(form.state().databaseShown);
    EXPECT_LT(form.compound().tableIndex, 0);

    const auto chosen = form.insertDatabaseRow(rowNamed(form, "Ethyl ether"));
    // Choosing a candidate asks the view to restore the full database list.
    EXPECT_TRUE(chosen.restoreDatabaseList);
    EXPECT_EQ(form.compound().name.view(), "Ethyl ether");
    EXPECT_EQ(at(Control::InputLine).text, "C4H10O");
    EXPECT_GE(form.compound().tableIndex, 0);
}

TEST_F(Form, NewFormulaAfterCandidatesIsLookedUpAfresh)
{
    // A formula entered after the candidates is looked up in the whole table, not among the
    // candidates left over.
    enterFormula("C4H10O");
    enterFormula("NaCl");
    EXPECT_EQ(form.compound().name.view(), "Sodium chloride");
}

TEST_F(Form, UnknownFormulaAsksForAMolarMass)
{
    // A formula with no known weight leaves the weight at 0 and asks for a molar mass.
    const auto effects = enterFormula("Xx");
    EXPECT_TRUE(effects.openMolarMassDialog);
    EXPECT_DOUBLE_EQ(form.problem().formulaWeight, 0);

    // Each refused entry returns its own status; 31 characters are already too long.
    const struct {
        const char* mass;
        form::MolarMassStatus status;
    } refused[] = {{"", form::MolarMassStatus::MassEmpty},
                   {"0.5", form::MolarMassStatus::MassStartsWithZero},
                   {"abc", form::MolarMassStatus::MassNotANumber},
                   {"1234567890123456789012345678901", form::MolarMassStatus::MassTooLong}};
    for (const auto& row : refused)
        EXPECT_EQ(form.acceptMolarMass("EDTA", row.mass).status, row.status) << row.mass;

    // With 292.24 g/mol, 0.1 mol/L in 1 L needs 29.224 g. The name goes into the name list once.
    const auto accepted = form.acceptMolarMass("EDTA", "292.24");
    EXPECT_EQ(accepted.status, form::MolarMassStatus::Accepted);
    EXPECT_EQ(accepted.massText, "292.24");
    EXPECT_DOUBLE_EQ(form.problem().formulaWeight, 292.24);
    EXPECT_EQ(at(Control::InputLine).text, "EDTA");
    EXPECT_EQ(at(Control::CompoundLine).text, "  EDTA ");
    EXPECT_EQ(std::count(at(Control::NameChoiceList).items.begin(), at(Control::NameChoiceList).items.end(), "EDTA"),
              1);
    EXPECT_EQ(at(Control::Volume1).text, "29.224");

    // A product stays a product.
    form.acceptMolarMass("Salt2", "2*58.44");
    EXPECT_DOUBLE_EQ(form.problem().formulaWeight, 116.88);
}

TEST_F(Form, NewClearsTheCompoundAndTheDesiredDensity)
{
    enterFormula("NaCl");
    form.toggleReport();
    // New clears the compound, the results and the desired density, resets the first label to "m
    // =", and leaves the report to be composed again.
    const auto effects = form.newProblem();
    EXPECT_TRUE(effects.reportCleared);
    EXPECT_EQ(effects.focus, Control::InputLine);
    EXPECT_DOUBLE_EQ(form.problem().density[0], 0);
    EXPECT_DOUBLE_EQ(form.problem().formulaWeight, 0);
    EXPECT_EQ(form.compound().name.view(), "");
    EXPECT_EQ(at(Control::InputLine).text, "");
    EXPECT_EQ(at(Control::Volume1).text, "");
    EXPECT_EQ(at(Control::FirstResultLabel).text, "m =");
    EXPECT_EQ(at(Control::Density0).text, "");
    EXPECT_TRUE(at(Control::NameChoiceList).items.empty());
    EXPECT_FALSE(form.reportCurrent());
}

TEST_F(Form, RadioButtons)
{
    enterFormula("NaCl");
    // A purity of 50 % doubles the mass: 5.8443 / 0.5 shows as 11.689.
    form.typeText(Control::Concentration1, "50");
    EXPECT_EQ(at(Control::Volume1).text, "11.689");
    form.clickRadio(Control::Solution1Radio);
    EXPECT_EQ(at(Control::Concentration1).text, "26"); // the top of the density model's range
    // Back to a solid, the purity returns to 100 and the focus goes to the purity field.
    const auto solid = form.clickRadio(Control::SolidRadio);
    EXPECT_EQ(solid.focus, Control::Concentration1);
    EXPECT_EQ(at(Control::Concentration1).text, "100");
    EXPECT_DOUBLE_EQ(form.problem().concentration[1], 100);

    // With a second solution as diluent its concentration is enabled and the temperature is not,
    // and the density label names no water.
    form.clickRadio(Control::Solution2Radio);
    EXPECT_TRUE(at(Control::Concentration2).enabled);
    EXPECT_FALSE(at(Control::Temperature).enabled);
    EXPECT_EQ(at(Control::DensityLabel2).text, "Density =");
    EXPECT_EQ(at(Control::SecondResultLabel).text, "V (0% NaCl) =");
    form.clickRadio(Control::WaterRadio);
    EXPECT_TRUE(at(Control::Temperature).enabled);
    EXPECT_EQ(at(Control::DensityLabel2).text, "Density of H2O =");
}

// The radio buttons are the problem's mode; a compound chosen brings the form it is supplied in and is made
// up with water again, whatever the buttons said before.
TEST_F(Form, ACompoundChosenComesAsSuppliedAndMadeUpWithWater)
{
    enterFormula("NaCl");
    form.clickRadio(Control::Solution1Radio);
    form.clickRadio(Control::Solution2Radio);
    // Solution as source and second solution as diluent give Mixing.
    EXPECT_EQ(form.problem().mode(), calc::Mode::Mixing);

    enterFormula("HCl"); // supplied as a solution
    EXPECT_EQ(form.problem().mode(), calc::Mode::Dilution);
    EXPECT_TRUE(at(Control::Solution1Radio).checked);
    EXPECT_TRUE(at(Control::WaterRadio).checked);

    form.clickRadio(Control::Solution2Radio);
    form.insertDatabaseRow(rowNamed(form, "Sodium chloride")); // supplied as a solid
    EXPECT_EQ(form.problem().mode(), calc::Mode::SolidInWater);
    EXPECT_TRUE(at(Control::SolidRadio).checked);
    EXPECT_FALSE(at(Control::Solution2Radio).checked);

    // Only the diluent is changed here, so the solid stays and the mode becomes SolidInSolution;
    // New goes back to water.
    form.clickRadio(Control::Solution2Radio);
    EXPECT_EQ(form.problem().mode(), calc::Mode::SolidInSolution);
    form.newProblem();
    EXPECT_EQ(form.problem().mode(), calc::Mode::SolidInWater);
    EXPECT_TRUE(at(Control::WaterRadio).checked);
}

TEST_F(Form, PurityIsReadInTheUnitThePurityBoxShows)
{
    // The purity box and the first solution's unit box both set concentrationUnit[1]. Leaving the
    // solution for a solid resets it to the purity box's unit, so the mass stays 5.8443 g.
    enterFormula("NaCl");
    form.clickRadio(Control::Solution1Radio);
    form.selectUnit(Control::ConcentrationUnit1, 5); // mol/L for the first solution
    form.clickRadio(Control::SolidRadio);
    EXPECT_EQ(form.problem().concentrationUnit[1], 1); // "%", as the purity box shows
    EXPECT_EQ(at(Control::Volume1).text, "5.8443");
}

TEST_F(Form, DensityColours)
{
    // Above 40 % the density comes from outside the model and turns red; at 40 it is in range
    // again.
    enterFormula("HCl"); // density model up to 40 %
    form.selectUnit(Control::ConcentrationUnit0, 1);
    form.typeText(Control::Concentration0, "41");
    EXPECT_EQ(at(Control::Density0).colour, form::TextColour::Red);
    form.typeText(Control::Concentration0, "40");
    EXPECT_EQ(at(Control::Density0).colour, form::TextColour::Default);
    // A density typed by hand is held negated in the problem, and the field turns blue.
    form.typeText(Control::Density0, "1.19");
    EXPECT_DOUBLE_EQ(form.problem().density[0], -1.19);
    EXPECT_EQ(at(Control::Density0).colour, form::TextColour::Blue);
}

TEST_F(Form, NegativeWaterVolumeIsRed)
{
    enterFormula("HCl");
    // The water volume shown starts with a minus and is red.
    form.typeText(Control::Concentration0, "20"); // mol/L: more than the stock solution holds
    EXPECT_EQ(at(Control::Volume2).text.front(), '-');
    EXPECT_EQ(at(Control::Volume2).colour, form::TextColour::Red);
}

TEST_F(Form, UnitBoxes)
{
    enterFormula("NaCl");
    // In mg the 5.8443 g show as 5844.3.
    form.selectUnit(Control::MassUnit, 1); // mg
    EXPECT_EQ(at(Control::Volume1).text, "5844.3");
    // Choosing litres in one volume result box sets the other as well.
    form.selectUnit(Control::VolumeUnit2, 2); // L: both result boxes
    EXPECT_EQ(at(Control::VolumeUnit1).selection, 2);
    EXPECT_EQ(at(Control::Volume2).text, "0.99");

    // g/L in one density box sets all three, and the water density is scaled by 1000.
    form.selectUnit(Control::DensityUnit0, 1); // g/L, all three boxes
    EXPECT_EQ(at(Control::DensityUnit2).selection, 1);
    EXPECT_DOUBLE_EQ(form.problem().waterDensity, 1000 * data::WaterDensity(20));

    // The temperature is stored in kelvin as 293.16 and shown to one decimal; back in the first
    // unit it shows 20 again.
    form.selectUnit(Control::TemperatureUnit, 1);
    EXPECT_DOUBLE_EQ(form.problem().waterTemperature, 293.16);
    EXPECT_EQ(at(Control::Temperature).text, "293.2");
    form.selectUnit(Control::TemperatureUnit, 0);
    EXPECT_EQ(at(Control::Temperature).text, "20");
}

// The units added after the first sixteen sit at the end of the concentration boxes and behave as their
// family: an amount concentration needs no density, a mass fraction does, % w/v is grams per 100 mL.
TEST_F(Form, AddedConcentrationUnits)
{
    // The concentration boxes have twenty units and the purity box four.
    EXPECT_EQ(at(Control::ConcentrationUnit0).items.size(), 20u);
    EXPECT_EQ(at(Control::ConcentrationUnit0).items[16], "\xB5mol/L");
    EXPECT_EQ(at(Control::PurityUnit).items.size(), 4u);
    enterFormula("NaCl");
    struct Row {
        int unit;
        const char* value;
        const char* mass;
        bool densityUsed;
        const char* tip;
    };
    // Examples: 100 micromole per litre is a thousandth of 0.1 mol/L, giving 0.0058443 g. 0.9 %
    // w/v is 0.9 g per 100 mL, giving 9 g in 1000 mL. 20 ppb of 998.17 g of solution is 1.9963e-5
    // g, which is why that unit turns the density on.
    const Row rows[] = {
        {16, "100", "0.0058443", false, "Amount concentration - micromole per liter (= micromole per cubic decimeter)"},
        {17, "100", "5.8443e-6", false, "Amount concentration - nanomole per liter (= nanomole per cubic decimeter)"},
        {19, "0.9", "9", false, "Mass concentration - percent weight per volume (= gram per deciliter)"},
        {18, "20", "1.9963e-5", true, "Mass fraction in parts per billion"}, // at 0.99817 kg/L
    };
    for (const Row& row : rows) {
        form.selectUnit(Control::ConcentrationUnit0, row.unit);
        form.typeText(Control::Concentration0, row.value);
        EXPECT_EQ(at(Control::Volume1).text, row.mass) << row.unit;
        EXPECT_EQ(at(Control::Density0).enabled, row.densityUsed) << row.unit;
        EXPECT_EQ(at(Control::Concentration0).toolTip, row.tip) << row.unit;
    }
}

// A saved solid whose purity unit is no purity box unit (ppb is a mass fraction) leaves the purity box on
// one of its own units instead of a position it does not have.
TEST_F(Form, RestoredPurityUnitStaysInThePurityBox)
{
    enterFormula("NaCl");
    calc::SolutionProblem problem = form.problem();
    // Unit 18 is ppb, which the four-item purity box does not have; the box is expected on its
    // second item.
    problem.concentrationUnit[1] = 18;
    form.restore(form.compound(), problem);
    EXPECT_EQ(at(Control::PurityUnit).selection, 1);
}

TEST_F(Form, FocusChain)
{
    enterFormula("NaCl");
    // Tab order from a control, forward or backward.
    const auto next = [&](Control from, bool backward = false) { return form.nextFocus(from, backward); };
    EXPECT_EQ(next(Control::ConcentrationUnit0), Control::Concentration1);
    EXPECT_EQ(next(Control::Concentration1), Control::PurityUnit);
    EXPECT_EQ(next(Control::PurityUnit), Control::ShowReportButton);
    EXPECT_EQ(next(Control::Volume1), Control::MassUnit);
    EXPECT_EQ(next(Control::VolumeUnit2), Control::InputLine);
    EXPECT_EQ(next(Control::InputLine, true), Control::ShowDatabaseButton);
    EXPECT_EQ(next(Control::Density2, true), Control::ConcentrationUnit2);
    // A radio button is not in the chain, so no next control is given.
    EXPECT_EQ(form.nextFocus(Control::SolidRadio, false), Control::None);

    form.selectUnit(Control::ConcentrationUnit0, 1); // a mass fraction...
    form.typeText(Control::Density0, "0");           // ...with no density yet
    // With a mass fraction and no density yet, Tab stops at the density instead of passing over
    // it.
    EXPECT_EQ(next(Control::ConcentrationUnit0), Control::Density0);
    form.clickRadio(Control::Solution1Radio);
    form.clickRadio(Control::Solution2Radio);
    // In mixing mode the first solution's unit box and the second concentration join the chain, as
    // does the first result's unit box.
    EXPECT_EQ(next(Control::Concentration1), Control::ConcentrationUnit1);
    EXPECT_EQ(next(Control::ConcentrationUnit1), Control::Concentration2);
    EXPECT_EQ(next(Control::Volume1), Control::VolumeUnit1);

    // Tab from an empty input line asks for a molar mass.
    form.typeText(Control::InputLine, "");
    EXPECT_TRUE(form.tab(Control::InputLine).openMolarMassDialog);
}

TEST_F(Form, ReportFollowsTheProblemWhileShown)
{
    enterFormula("NaCl");
    // Before the report is first shown it is not current.
    EXPECT_FALSE(form.reportCurrent());
    const auto shown = form.toggleReport();
    EXPECT_TRUE(shown.reportChanged);
    EXPECT_EQ(shown.focus, Control::ReportHideButton);
    EXPECT_TRUE(form.state().reportShown);
    EXPECT_NE(form.report().find("5.8443"), std::string::npos);

    // While the report is shown, each change recomposes it and says so in the effects.
    EXPECT_TRUE(form.typeText(Control::Volume0, "500").reportChanged);
    EXPECT_NE(form.report().find("To prepare 500 mL"), std::string::npos);

    form.toggleDatabase(); // hides the report
    EXPECT_FALSE(form.state().reportShown);
    form.typeText(Control::Volume0, "250");
    // Hidden, the report is left stale; currentReport composes it anew and makes it current again.
    EXPECT_FALSE(form.reportCurrent());
    EXPECT_NE(form.currentReport().find("To prepare 250 mL"), std::string::npos);
    EXPECT_TRUE(form.reportCurrent());
}

TEST_F(Form, NameChoiceList)
{
    // Opening the name list hides the compound line, shows the list and takes the focus; with no
    // compound the list has no names.
    EXPECT_EQ(form.openNameList().focus, Control::NameChoiceList);
    EXPECT_FALSE(at(Control::CompoundLine).visible);
    EXPECT_TRUE(at(Control::NameChoiceList).visible);
    EXPECT_TRUE(at(Control::NameChoiceList).items.empty());
    // A chosen name is shown on the compound line, closes the list, and becomes the list's only
    // entry.
    form.chooseName("My salt");
    EXPECT_EQ(at(Control::CompoundLine).text, "  My salt ");
    EXPECT_TRUE(at(Control::CompoundLine).visible);
    EXPECT_FALSE(at(Control::NameChoiceList).visible);
    EXPECT_EQ(at(Control::NameChoiceList).items, std::vector<std::string>{"My salt"});
    // The record's name field holds 61 characters.
    form.chooseName(std::string(80, 'x'));
    EXPECT_EQ(form.compound().name.view().size(), 61u);
}

TEST_F(Form, NameChoiceListOpensWithTheNameAndEnterKeepsWhatWasTyped)
{
    enterFormula("CH3COOH");
    form.toggleReport();
    // The acetic acid row has a name in the table, which the test needs.
    const std::string tableName = form.compound().name.str();
    ASSERT_FALSE(tableName.empty());

    // Opening the list and leaving it with what its field shows changes nothing.
    form.openNameList();
    EXPECT_EQ(at(Control::NameChoiceList).text, tableName);
    form.chooseName(at(Control::NameChoiceList).text);
    EXPECT_EQ(form.compound().name.view(), tableName);

    // A typed (or picked) name and Enter: the name is taken, the line and the report show it.
    form.openNameList();
    form.typeText(Control::NameChoiceList, "My vinegar");
    // Enter in the list takes the typed text as the name, like choosing it.
    const form::Effects effects = form.enter(Control::NameChoiceList);
    EXPECT_EQ(form.compound().name.view(), "My vinegar");
    EXPECT_EQ(at(Control::CompoundLine).text, "  My vinegar ");
    EXPECT_TRUE(at(Control::CompoundLine).visible);
    EXPECT_FALSE(at(Control::NameChoiceList).visible);
    EXPECT_TRUE(effects.reportChanged);
    EXPECT_NE(form.report().find("Name: My vinegar"), std::string::npos);
    // Enter moves on from the "Show Lab Report" button, where the accepted list sends the focus.
    EXPECT_EQ(effects.focus, form.nextFocus(Control::ShowReportButton, false));

    // Without a compound the list opens empty.
    form.newProblem();
    form.openNameList();
    EXPECT_EQ(at(Control::NameChoiceList).text, "");
}

TEST_F(Form, InputLineTooLong)
{
    // A line too long for the engine is replaced by the message, and no formula weight is set.
    form.typeText(Control::InputLine, "NaCl+NaCl+NaCl+NaCl+NaCl+NaCl+K"); // 31 characters
    form.evaluateInput();
    EXPECT_EQ(at(Control::InputLine).text, "Expression is too long !");
    EXPECT_DOUBLE_EQ(form.problem().formulaWeight, 0);
}

} // namespace

namespace {

// Absurd numbers in every field and every mode must neither hang nor hit undefined behaviour (the sanitizer
// build runs this too).
// The engine repairs the letter case of the line; the line, the record, every label and the report then
// carry the repaired formula (nacl used to stay "nacl" in all of them).
TEST_F(Form, CaseRepairIsShownEverywhere)
{
    // The report is shown first, so it is composed with the formula as repaired.
    form.toggleReport();
    enterFormula("nacl");
    EXPECT_EQ(at(Control::InputLine).text, "NaCl");
    EXPECT_EQ(form.compound().formula.view(), "NaCl");
    EXPECT_EQ(at(Control::HydrateFormulaLabel).text, "NaCl");
    EXPECT_EQ(at(Control::FirstResultLabel).text, "m (NaCl) =");
    for (const char* line : {"c(NaCl) = 0.1 mol/L", "    Formula: NaCl\r\n", " g of NaCl "})
        EXPECT_NE(form.report().find(line), std::string::npos) << line;
    EXPECT_EQ(form.report().find("nacl"), std::string::npos);

    // Only the case changes: the joined water and the blanks of a hyphenated formula stay as prepared.
    enterFormula("cuso4*5h2o");
    EXPECT_EQ(at(Control::InputLine).text, "CuSO4+5H2O");
    // Hyphens become blanks, and the repaired formula is still found in the table as Ethanol.
    enterFormula("ch3-ch2-oh");
    EXPECT_EQ(at(Control::InputLine).text, "CH3 CH2 OH");
    EXPECT_EQ(form.compound().name.view(), "Ethanol");
}

// A purity no solid can have, or a negative hydrate number: the field turns red, its tooltip says what
// is allowed, the results stay empty; a possible value brings everything back.
TEST_F(Form, ImpossiblePurityOrHydrateIsRefusedInItsField)
{
    enterFormula("NaCl");
    const std::string purityTip = at(Control::Concentration1).toolTip;
    // Each row: the field, a value out of its range, a value in range, and the range text the
    // tooltip must show while it is red.
    const struct {
        Control edit;
        const char* refused;
        const char* accepted;
        std::string_view allowed;
    } cases[] = {
        {Control::Concentration1, "-50", "98", calc::kPurityRange},
        {Control::Concentration1, "0", "100", calc::kPurityRange},
        {Control::Concentration1, "150", "100", calc::kPurityRange},
        {Control::HydrateEdit, "-1", "2", calc::kHydrateRange},
        {Control::HydrateEdit, "1e308", "0", calc::kHydrateRange},
    };
    // The refused value makes the field red with the range as tooltip and empties both results,
    // without changing the compound line or the label. The accepted value brings back the normal
    // tooltip and a result.
    for (const auto& row : cases) {
        const std::string normalTip = at(row.edit).toolTip;
        form.typeText(row.edit, row.refused);
        EXPECT_EQ(at(row.edit).colour, form::TextColour::Red) << row.refused;
        EXPECT_EQ(at(row.edit).toolTip, row.allowed) << row.refused;
        EXPECT_EQ(at(Control::Volume1).text, "") << row.refused;
        EXPECT_EQ(at(Control::Volume2).text, "") << row.refused;
        EXPECT_EQ(at(Control::CompoundLine).text, "  Sodium chloride ") << "no hydrate named for " << row.refused;
        EXPECT_EQ(at(Control::FirstResultLabel).text, "m (NaCl) =") << row.refused;

        form.typeText(row.edit, row.accepted);
        EXPECT_NE(at(row.edit).colour, form::TextColour::Red) << row.accepted;
        EXPECT_EQ(at(row.edit).toolTip, normalTip) << row.accepted;
        EXPECT_FALSE(at(Control::Volume1).text.empty()) << row.accepted;
    }
    // After all rows the purity field has the tooltip it had at the start.
    EXPECT_EQ(at(Control::Concentration1).toolTip, purityTip);
}

// Conditions shown in red that still give results, as lines for the command line.
TEST_F(Form, WarningsNameWhatTheFormShowsInRed)
{
    enterFormula("HCl");
    // HCl with the default problem gives results with nothing shown in red, so there is no
    // warning.
    EXPECT_TRUE(form.warnings().empty());
    form.typeText(Control::Concentration0, "20"); // mol/L: more than the stock solution holds
    ASSERT_EQ(form.warnings().size(), 1u);
    EXPECT_EQ(form.warnings()[0].rfind("V (H2O) approx. = -", 0), 0u) << form.warnings()[0];

    // The negative volume clears once the concentration is back at 1, so the one warning left is
    // about the density.
    form.typeText(Control::Concentration0, "1");
    form.typeText(Control::Concentration1, "50"); // the model holds up to 40 %
    ASSERT_EQ(form.warnings().size(), 1u);
    EXPECT_NE(form.warnings()[0].find("of the first solution is extrapolated beyond its model (Density is defined "
                                      "from 0 to 40 % at 20 \xB0"
                                      "C)"),
              std::string::npos)
        << form.warnings()[0];
}

// A molar mass that is not finite is no molar mass: from the dialog, and from the input line.
TEST_F(Form, NonFiniteMolarMassIsRefused)
{
    enterFormula("Xx");
    EXPECT_EQ(form.acceptMolarMass("Big", "1.7976931348623157e308").status, form::MolarMassStatus::MassNotANumber);
    EXPECT_DOUBLE_EQ(form.problem().formulaWeight, 0);
    EXPECT_EQ(at(Control::Volume1).text, "");
    // Typed into the input line, the same number is not taken as a molar mass, and the dialog is
    // asked for instead.
    const auto effects = enterFormula("1.7976931348623157e308");
    EXPECT_TRUE(effects.openMolarMassDialog);
    EXPECT_DOUBLE_EQ(form.problem().formulaWeight, 0);
}

// A molality far from dilute: the first result's tooltip gives the exact mass too.
TEST_F(Form, MolalityFarFromDiluteIsNotedInTheResultsTooltip)
{
    form.insertDatabaseRow(rowNamed(form, "Glucose"));
    // Unit 7 is chosen here for the molality. At 0.59 the tooltip adds a note after its usual
    // text; at 0.01 only the usual text is left.
    form.selectUnit(Control::ConcentrationUnit0, 7);
    form.typeText(Control::Concentration0, "0.59");
    EXPECT_EQ(at(Control::Volume1).toolTip.rfind("Mass - gram\nNote: molality counts the solute per kilogram", 0), 0u)
        << at(Control::Volume1).toolTip;
    form.typeText(Control::Concentration0, "0.01");
    EXPECT_EQ(at(Control::Volume1).toolTip, "Mass - gram");
}

// "inf" or "nan" as a word of its own, not inside another word.
bool showsNonFinite(const std::string& text)
{
    // Each occurrence is tested; a letter right before or after it means it is part of a longer
    // word. For example "infinity" has a letter after "inf" and "banana" a letter before "nan", so
    // neither counts.
    for (const char* word : {"inf", "nan"}) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const auto letter = [&](std::size_t i) {
                return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
            };
            if ((at == 0 || !letter(at - 1)) && !letter(at + 3))
                return true;
        }
    }
    return false;
}

TEST(FormRobustness, AbsurdNumbersInEveryFieldAndMode)
{
    // Overflowing, denormal, zero, negative-zero, negative and comma-decimal values.
    const char* values[] = {"1e308", "-1e308", "1e-320", "0", "-0", "99999999999", "-5", "1,5e300"};
    const Control edits[] = {Control::Volume0,        Control::Concentration0, Control::Concentration1,
                             Control::Concentration2, Control::Density0,       Control::Density1,
                             Control::Density2,       Control::Temperature,    Control::HydrateEdit};
    // Three formulas, two sources and two diluents give twelve fresh forms, each fed 9 fields x 8
    // values, with every field left after typing.
    for (const char* formula : {"NaCl", "HCl", "CuSO4"}) {
        for (Control source : {Control::SolidRadio, Control::Solution1Radio}) {
            for (Control diluent : {Control::WaterRadio, Control::Solution2Radio}) {
                FormController form{fixedTime};
                form.typeText(Control::InputLine, formula);
                form.evaluateInput();
                form.clickRadio(source);
                form.clickRadio(diluent);
                // Unit 1 is a mass fraction, so the densities take part in every calculation.
                form.selectUnit(Control::ConcentrationUnit0, 1);
                form.toggleReport();
                for (Control edit : edits) {
                    for (const char* value : values) {
                        form.typeText(edit, value);
                        form.leaveEdit(edit);
                        // Never inf, nan or a row of hundreds of digits in a result or in the report.
                        for (Control result : {Control::Volume1, Control::Volume2}) {
                            const std::string& shown = form.state()[result].text;
                            EXPECT_FALSE(showsNonFinite(shown)) << formula << " " << value << ": " << shown;
                            // A result shown in more than 12 characters counts as a failure.
                            EXPECT_LE(shown.size(), 12u) << formula << " " << value << ": " << shown;
                        }
                        EXPECT_FALSE(showsNonFinite(form.report())) << formula << " " << value;
                    }
                }
                // Going through every concentration unit with the values left over must still
                // leave a report to compose.
                for (int unit = 0; unit < static_cast<int>(data::kConcentrationUnits.size()); ++unit)
                    form.selectUnit(Control::ConcentrationUnit0, unit);
                EXPECT_FALSE(form.currentReport().empty());
            }
        }
    }
}

} // namespace
