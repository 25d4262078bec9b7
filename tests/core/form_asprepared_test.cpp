// The form's record of the solution as prepared: the amount the user recorded for the current problem, what
// it gives, when it is dropped, the report's section, and the minimum-weight check on the mass result.
#include "form/formcontroller.h"

#include "report/reportcomposer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using form::Control;
using form::FormController;
using form::TextColour;

std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    return when;
}

struct AsPreparedForm : ::testing::Test {
    FormController form{fixedTime};

    const form::ControlState& at(Control control) const { return form.state()[control]; }
    void enterFormula(std::string_view formula)
    {
        form.typeText(Control::InputLine, formula);
        form.enter(Control::InputLine);
    }
    void type(Control edit, std::string_view text)
    {
        form.typeText(edit, text);
        form.leaveEdit(edit);
    }
    // The report composed without any record, for the same problem and the same clock.
    std::string plainReport() const { return report::ComposeReport(form.problem(), form.compound(), fixedTime()).text; }
    calc::AsPreparedInput weighed(double grams) const
    {
        calc::AsPreparedInput input = form.asPreparedInput();
        input.actualAmount = grams;
        input.actualMassUnit = 2; // g
        return input;
    }
};

TEST_F(AsPreparedForm, TheAmountWeighedGivesTheConcentrationAndItsSectionInTheShownReport)
{
    enterFormula("NaCl"); // 0.1 mol/L in 1000 mL
    form.toggleReport();
    const std::string before = form.report();
    EXPECT_EQ(before, plainReport());
    EXPECT_EQ(before.find("AS PREPARED:"), std::string::npos);

    const form::Effects effects = form.setAsPrepared(weighed(5.8512));
    EXPECT_TRUE(effects.reportChanged);
    const calc::AsPreparedResult& result = form.asPrepared();
    ASSERT_EQ(result.status, calc::AsPreparedStatus::Ok);
    EXPECT_NEAR(result.concentration, 0.100118, 5e-7);
    EXPECT_NEAR(result.expandedUncertainty, 0.000103, 5e-7);

    // The section stands between the calculation and the procedure; what is around it is the plain report.
    const std::string& report = form.report();
    const auto section = report.find("\r\n\r\nAS PREPARED:\r\n");
    const auto procedure = report.find("\r\n\r\nPROCEDURE:");
    ASSERT_NE(section, std::string::npos);
    ASSERT_NE(procedure, std::string::npos);
    EXPECT_LT(report.find("CALCULATION:"), section);
    EXPECT_LT(section, procedure);
    EXPECT_EQ(report.substr(0, section) + report.substr(procedure), before);
    EXPECT_NE(report.find("    m(NaCl) weighed = 5.8512 g\r\n"), std::string::npos);

    // Cleared again, the report is the plain one byte for byte.
    form.setAsPrepared(weighed(0));
    EXPECT_EQ(form.report(), before);
}

TEST_F(AsPreparedForm, TheReportOfSaveAndPrintCarriesTheSectionWhenTheWindowIsHidden)
{
    enterFormula("NaCl");
    form.setAsPrepared(weighed(5.8512));
    EXPECT_FALSE(form.reportCurrent());
    EXPECT_NE(form.currentReport().find("AS PREPARED:"), std::string::npos);
}

TEST_F(AsPreparedForm, TheAmountFollowsTheValuesOfTheProblemButNotAnotherSoluteOrKindOfAmount)
{
    struct Case {
        const char* name;
        void (*change)(AsPreparedForm&);
        bool kept;
    };
    const Case cases[] = {
        {"another final volume", [](AsPreparedForm& f) { f.type(Control::Volume0, "500"); }, true},
        {"another concentration", [](AsPreparedForm& f) { f.type(Control::Concentration0, "0.2"); }, true},
        {"another solute", [](AsPreparedForm& f) { f.enterFormula("KCl"); }, false},
        {"a solution as the source", [](AsPreparedForm& f) { f.form.clickRadio(Control::Solution1Radio); }, false},
        {"New", [](AsPreparedForm& f) { f.form.newProblem(); }, false},
    };
    for (const Case& c : cases) {
        form = FormController{fixedTime};
        enterFormula("NaCl");
        calc::AsPreparedInput input = weighed(5.8512);
        input.balance.readabilityG = 0.001;
        form.setAsPrepared(input);
        c.change(*this);
        EXPECT_EQ(form.asPreparedInput().actualAmount, c.kept ? 5.8512 : 0) << c.name;
        EXPECT_EQ(form.asPrepared().status == calc::AsPreparedStatus::Ok, c.kept) << c.name;
        // The balance is the laboratory's, not the problem's.
        EXPECT_EQ(form.asPreparedInput().balance.readabilityG, 0.001) << c.name;
    }
}

TEST_F(AsPreparedForm, AMassBelowTheMinimumWeightIsRedWithTheAdviceInItsTooltip)
{
    enterFormula("NaCl");
    type(Control::Volume0, "10"); // 58.4 mg, below 2000 x 0.41 x 0.1 mg = 82 mg
    EXPECT_EQ(at(Control::Volume1).colour, TextColour::Red);
    const std::string& tip = at(Control::Volume1).toolTip;
    EXPECT_EQ(tip.rfind("Mass - gram\nThe mass to weigh, 0.05844 g, is below the minimum weight of the balance, "
                        "0.082 g",
                        0),
              0u)
        << tip;
    EXPECT_NE(tip.find("Make it up in a 20 mL flask"), std::string::npos) << tip;

    type(Control::Volume0, "20"); // 116.9 mg
    EXPECT_EQ(at(Control::Volume1).colour, TextColour::Default);
    EXPECT_EQ(at(Control::Volume1).toolTip, "Mass - gram");

    // A coarser balance makes the same mass too small again; a solution measured has no minimum weight.
    calc::AsPreparedInput input = form.asPreparedInput();
    input.balance.readabilityG = 0.001;
    form.setAsPrepared(input);
    EXPECT_EQ(at(Control::Volume1).colour, TextColour::Red);
    form.clickRadio(Control::Solution1Radio);
    EXPECT_EQ(at(Control::Volume1).colour, TextColour::Default);
    EXPECT_EQ(at(Control::Volume1).toolTip.find("minimum weight"), std::string::npos);
}

} // namespace
