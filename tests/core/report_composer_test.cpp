#include "report/reportcomposer.h"

#include "brevant/config.h"
#include "calc/quantity.h"
#include "tests/core/calc_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::SolutionProblem;
using testing_support::plainSolute;

std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    return when;
}

struct Case {
    SolutionProblem problem = calc::startupProblem();
    data::CompoundRecord compound = plainSolute("CuSO4", "Copper(II) sulfate");

    Case()
    {
        problem.formulaWeight = problem.hydrateFormulaWeight = 159.609;
        compound.cas.assign("7758-98-7");
    }
    std::string compose()
    {
        calc::CalculateQuantity(problem, compound);
        return report::ComposeReport(problem, compound, fixedTime()).text;
    }
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(ReportComposer, HeadingAloneWithoutSolute)
{
    const auto report = report::ComposeReport(calc::startupProblem(), plainSolute(), fixedTime());
    EXPECT_FALSE(report.complete);
    // "January 02, 2026  09:05:07" + CR LF CR LF is 30 characters: (37 - 30) / 2 + 20 = 23 blanks.
    EXPECT_EQ(report.text, "\r\n                    == Brevant - Laboratory Report ==\r\n" + std::string(23, ' ') +
                               "January 02, 2026  09:05:07\r\n\r\n");
}

TEST(ReportComposer, DateIsEnglishWhateverTheMonth)
{
    std::tm when = fixedTime();
    when.tm_mon = 8;
    when.tm_mday = 30;
    when.tm_hour = 23;
    EXPECT_EQ(report::reportDate(when), "September 30, 2026  23:05:07");
}

TEST(ReportComposer, FinalVolumePrefixOnlyForUnitsOtherThanLitres)
{
    Case c;
    EXPECT_TRUE(contains(c.compose(), "    V0 = 1000 mL * (1 L)/(1000 mL) = 1 L\r\n"));
    c.problem.volume[0] = 1;
    c.problem.volumeUnit[0] = 2;
    EXPECT_TRUE(contains(c.compose(), "    V0 = 1 L\r\n"));
}

TEST(ReportComposer, PurityRemarks)
{
    const struct {
        const char* name;
        double purity;
        int unit;
        bool sentence;
        bool lines;
    } cases[] = {
        {"pure", 100, 1, false, false},
        {"98 percent", 98, 1, true, true},
        {"plain fraction 1", 1, 0, true, false},
    };
    for (const auto& row : cases) {
        Case c;
        c.problem.concentration[1] = row.purity;
        c.problem.concentrationUnit[1] = row.unit;
        const std::string text = c.compose();
        EXPECT_EQ(contains(text, " purity) "), row.sentence) << row.name;
        EXPECT_EQ(contains(text, "    Purity of solute:\r\n"), row.lines) << row.name;
        EXPECT_EQ(contains(text, "in impure soil"), row.lines) << row.name;
    }
    Case c;
    c.problem.concentration[1] = 98;
    const std::string text = c.compose();
    EXPECT_TRUE(contains(text, "(98 % purity) in deionized"));
    EXPECT_TRUE(contains(text, "    w1 = 98 % = 98 * 1/100 = 0.98\r\n"));
    EXPECT_TRUE(contains(text, "    m(impure CuSO4) = 15.9609 g / 0.98\r\n"));
}

TEST(ReportComposer, HydrateFormulaTexts)
{
    const struct {
        int tenths;
        const char* formula;
        const char* name;
    } cases[] = {{10, "CuSO4\xD7H2O", "monohydrate"},
                 {50,
                  "CuSO4\xD7"
                  "5H2O",
                  "pentahydrate"},
                 {5,
                  "CuSO4\xD7"
                  "0.5H2O",
                  "hemihydrate"}};
    for (const auto& row : cases) {
        Case c;
        c.compound.hydrateTenths = row.tenths;
        c.compound.hydrateCas.assign("7758-99-8");
        c.problem.hydrateFormulaWeight = 159.609 + row.tenths / 10.0 * calc::kWaterFormulaWeight;
        const std::string text = c.compose();
        EXPECT_TRUE(contains(text, std::string("    Formula: ") + row.formula + "\r\n")) << row.tenths;
        EXPECT_TRUE(contains(text, std::string("    Name: Copper(II) sulfate ") + row.name + "\r\n")) << row.tenths;
        EXPECT_TRUE(contains(text, "    CAS Number: 7758-99-8 \r\n")) << row.tenths;
        EXPECT_TRUE(contains(text, "Note that the available form of copper(II) sulfate is the hydrated salt."));
    }
}

TEST(ReportComposer, DesiredConcentrationBlockOnlyForUnitsThatAreNoAmount)
{
    Case c;
    EXPECT_FALSE(contains(c.compose(), "First, we calculate the concentration of the desired solution"));
    c.problem.concentration[0] = 5;
    c.problem.concentrationUnit[0] = 8; // g/L
    const std::string text = c.compose();
    EXPECT_TRUE(contains(text, "First, we calculate the concentration of the desired solution\r\n\r\n"
                               "    c0 = y(CuSO4) /  M(CuSO4)\r\n    c0 = 5 g/L / 159.609 g/mol\r\n"));
    EXPECT_TRUE(contains(text, "y(CuSO4) = 5 g/L\r\n"));
}

TEST(ReportComposer, SourceMolarLinesUseTheAnhydrousMass)
{
    Case c;
    c.compound.sourceKind = calc::kSolutionSource;
    c.compound.hydrateTenths = 50;
    c.problem.hydrateFormulaWeight = 159.609 + 5 * calc::kWaterFormulaWeight;
    c.problem.concentration[1] = 159.609; // g/L: exactly 1 mol/L of the anhydrous salt
    c.problem.concentrationUnit[1] = 8;
    const std::string text = c.compose();
    EXPECT_TRUE(contains(text, "    c1 = 159.609 g/L / 159.609 g/mol\r\n    c1 = 1 mol/L\r\n"));
    EXPECT_TRUE(contains(text, "    V1 = 1 L * 0.1 mol/L / 1 mol/L\r\n    V1 = 0.1 L\r\n"));
}

TEST(ReportComposer, EndsWithTheHomePage)
{
    Case c;
    const auto report = report::ComposeReport(c.problem, c.compound, fixedTime());
    EXPECT_TRUE(report.complete);
    const std::string ending = std::string("\r\n=======================\r\n") + config::kHomeUrl + "\r\n";
    ASSERT_GE(report.text.size(), ending.size());
    EXPECT_EQ(report.text.substr(report.text.size() - ending.size()), ending);
    // Every line ends with CR LF.
    for (std::size_t i = 0; i < report.text.size(); ++i) {
        if (report.text[i] == '\n') {
            ASSERT_TRUE(i > 0 && report.text[i - 1] == '\r') << i;
        }
    }
}

} // namespace
