/*
 * Checks report::ComposeReport, which turns a solved SolutionProblem and its compound record into
 * CR LF report text with a complete flag. Most tests change a few inputs of a Case and call
 * compose, which solves the problem again first. fixedTime keeps the heading's date the same on
 * every run, and contains lets each test pin only the lines it is about.
 */
#include "report/reportcomposer.h"

#include "brevant/config.h"
#include "calc/quantity.h"
#include "tests/core/calc_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::SolutionProblem;
using testing_support::plainSolute;

// tm_year counts from 1900 and tm_mon from 0, so month 0 prints as January in the heading.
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
        // With both weights equal the solute counts as anhydrous until a test sets hydrateTenths
        // and raises hydrateFormulaWeight to match.
        problem.formulaWeight = problem.hydrateFormulaWeight = 159.609;
        compound.cas.assign("7758-98-7");
    }
    std::string compose()
    {
        // CalculateQuantity writes its results into problem, so each compose reports results of
        // the current inputs rather than whatever the fields held before.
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
    // The startup problem asks for 1000 mL; unit 2 is litres, as the second expectation shows, and
    // then no conversion factor is printed.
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
    // sentence expects the remark " purity) " in the task sentence; lines expects the purity block
    // and the "in impure soil" wording, which appear together in these rows.
    for (const auto& row : cases) {
        Case c;
        c.problem.concentration[1] = row.purity;
        c.problem.concentrationUnit[1] = row.unit;
        const std::string text = c.compose();
        EXPECT_EQ(contains(text, " purity) "), row.sentence) << row.name;
        EXPECT_EQ(contains(text, "    Purity of solute:\r\n"), row.lines) << row.name;
        EXPECT_EQ(contains(text, "in impure soil"), row.lines) << row.name;
    }
    // Left at its default unit, 98 is read as percent. Worked: 0.1 mol/L in 1 L of a 159.609 g/mol
    // salt needs 15.9609 g, which is then divided by the fraction 0.98.
    Case c;
    c.problem.concentration[1] = 98;
    const std::string text = c.compose();
    EXPECT_TRUE(contains(text, "(98 % purity) in deionized"));
    EXPECT_TRUE(contains(text, "    w1 = 98 % = 98 * 1/100 = 0.98\r\n"));
    EXPECT_TRUE(contains(text, "    m(impure CuSO4) = 15.9609 g / 0.98\r\n"));
}

TEST(ReportComposer, HydrateFormulaTexts)
{
    // tenths is the water count times ten: 10 is one water, 50 five and 5 half. The literals are
    // split after \xD7 because a hex escape takes every following hex digit, and a 5 or 0 would
    // join it.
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
        // The hydrate weighs the anhydrous salt plus tenths/10 waters; for example, 50 gives
        // 159.609 + 5 × kWaterFormulaWeight.
        c.problem.hydrateFormulaWeight = 159.609 + row.tenths / 10.0 * calc::kWaterFormulaWeight;
        const std::string text = c.compose();
        EXPECT_TRUE(contains(text, std::string("    Formula: ") + row.formula + "\r\n")) << row.tenths;
        EXPECT_TRUE(contains(text, std::string("    Name: Copper(II) sulfate ") + row.name + "\r\n")) << row.tenths;
        // The hydrate's CAS number is shown, and the expected line keeps a blank before CR LF.
        EXPECT_TRUE(contains(text, "    CAS Number: 7758-99-8 \r\n")) << row.tenths;
        EXPECT_TRUE(contains(text, "Note that the available form of copper(II) sulfate is the hydrated salt."));
    }
}

TEST(ReportComposer, DesiredConcentrationBlockOnlyForUnitsThatAreNoAmount)
{
    Case c;
    // With the startup unit no such block is written; unit 8, g/L, brings the block that divides
    // by the formula weight.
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
    c.problem.source = calc::SourceKind::Solution;
    c.compound.hydrateTenths = 50;
    c.problem.hydrateFormulaWeight = 159.609 + 5 * calc::kWaterFormulaWeight;
    // Although the compound is a pentahydrate, c1 divides by the anhydrous 159.609 g/mol: 159.609
    // g/L / 159.609 g/mol = 1 mol/L, then V1 = 1 L × 0.1 mol/L / 1 mol/L = 0.1 L.
    c.problem.concentration[1] = 159.609; // g/L: exactly 1 mol/L of the anhydrous salt
    c.problem.concentrationUnit[1] = 8;
    const std::string text = c.compose();
    EXPECT_TRUE(contains(text, "    c1 = 159.609 g/L / 159.609 g/mol\r\n    c1 = 1 mol/L\r\n"));
    EXPECT_TRUE(contains(text, "    V1 = 1 L * 0.1 mol/L / 1 mol/L\r\n    V1 = 0.1 L\r\n"));
}

// Every unit of a family gets the conversion line of its family, the units added to the table too.
TEST(ReportComposer, SourceConcentrationConvertedFromEachUnit)
{
    struct Row {
        int unit;
        double value;
        const char* line;
    };
    // Per the expected lines, unit 4 is mmol/L, 16 µmol/L, 17 nmol/L, 10 mg/L and 19 % w/v; 5 is
    // mol/L, the base, and gets no factor.
    const Row rows[] = {
        {4, 250, "    c1 = 250 mmol/L * (1 mol/L)/(1000 mmol/L) = 0.25 mol/L\r\n"},
        {5, 0.25, "    c1 = 0.25 mol/L\r\n"},
        {16, 250, "    c1 = 250 \xB5mol/L * (1 mol/L)/(1e+006 \xB5mol/L) = 0.00025 mol/L\r\n"},
        {17, 250, "    c1 = 250 nmol/L * (1 mol/L)/(1e+009 nmol/L) = 2.5e-007 mol/L\r\n"},
        {10, 250, "    y1 = 250 mg/L * (1 g/L)/(1000 mg/L) = 0.25 g/L\r\n"},
        {19, 5, "    y1 = 5 % w/v * (1 g/L)/(0.1 % w/v) = 50 g/L\r\n"},
    };
    for (const Row& row : rows) {
        Case c;
        c.problem.source = calc::SourceKind::Solution;
        c.problem.concentration[1] = row.value;
        c.problem.concentrationUnit[1] = row.unit;
        c.problem.concentration[0] = 0.0001;
        const std::string text = c.compose();
        EXPECT_TRUE(contains(text, row.line)) << row.unit << "\n" << text;
    }
}

// A result that was not computed leaves no number behind: the task sentence and the calculation give way
// to one line saying what is missing (the HI case printed "dilute 13.1927 mL of 30 % HI", left over from
// an earlier problem; -50 % purity printed a mass; 1e300 L printed inf).
TEST(ReportComposer, AResultNotComputedLeavesNoNumberBehind)
{
    // Each row names a setter that spoils one input, and the start of the line that must then
    // stand in for the result.
    const struct {
        const char* name;
        void (*set)(Case&);
        const char* line;
    } cases[] = {
        {"first solution of unknown density",
         [](Case& c) {
             c.problem.source = calc::SourceKind::Solution;
             c.problem.concentration[1] = 30;
             c.problem.volume[1] = 13.1927;
         },
         "Not computed: the density of the first solution is unknown; enter it in the Density field of Solution 1."},
        {"negative purity", [](Case& c) { c.problem.concentration[1] = -50; }, "Not computed: the purity must be"},
        {"overflow",
         [](Case& c) {
             c.problem.volume[0] = 1e300;
             c.problem.volumeUnit[0] = 2;
             c.problem.concentration[0] = 1e300;
         },
         "Not computed: the numbers are too large or too small"},
        {"desired mass fraction of unknown density",
         [](Case& c) {
             c.problem.concentration[0] = 0.015;
             c.problem.concentrationUnit[0] = 3; // ppm
             c.problem.density[0] = 0;
         },
         "Not computed: the density of the desired solution is unknown"},
    };
    for (const auto& row : cases) {
        Case c;
        // Results of an earlier problem are planted here; the absent list below fails if any of
        // these numbers survives into the report.
        c.problem.mass = 11.6886; // an earlier problem's results
        c.problem.volume[2] = 986.5;
        row.set(c);
        const std::string text = c.compose();
        const auto first = text.find(row.line);
        ASSERT_NE(first, std::string::npos) << row.name << "\n" << text;
        // Searching again from first + 1 requires the line a second time: once in place of the
        // task sentence under the rule, and once under CALCULATION, as the next two checks pin.
        EXPECT_NE(text.find(row.line, first + 1), std::string::npos) << row.name << ": once more in the calculation";
        EXPECT_TRUE(contains(text, "=======================\r\nNot computed: ")) << row.name;
        EXPECT_TRUE(contains(text, "CALCULATION:\r\n-------------\r\nNot computed: ")) << row.name;
        // inf and nan would come from the overflow row; "m(", "V1 =" and "c0 =" start calculation
        // lines that must not appear.
        for (const char* absent : {"To prepare", "13.1927", "11.6886", "986.5", "inf", "nan", "m(", "V1 =", "c0 ="})
            EXPECT_FALSE(contains(text, absent)) << row.name << ": " << absent;
        EXPECT_TRUE(contains(text, "    Formula: CuSO4\r\n")) << row.name;
        EXPECT_TRUE(contains(text, "\r\n\r\nPROCEDURE:\r\n")) << row.name;
    }
}

// With a solution source, the first result's volume unit decides whether both volumes are converted: a
// second volume already in litres is converted too, and none is when the first is in litres.
TEST(ReportComposer, ConversionLinesFollowTheFirstResultsUnit)
{
    // Source and diluent are both solutions, with every concentration in unit 5, mol/L. For 1 L of
    // 0.5 mol/L, x + y = 1 and x + 0.1y = 0.5 give x = 0.444444 L and y = 0.555556 L.
    const auto mixing = [](int firstUnit, int secondUnit) {
        Case c;
        c.problem.source = calc::SourceKind::Solution;
        c.problem.diluent = calc::DiluentKind::Solution;
        c.problem.concentration = {0.5, 1, 0.1};
        c.problem.concentrationUnit = {5, 5, 5};
        c.problem.volumeUnit[1] = firstUnit;
        c.problem.volumeUnit[2] = secondUnit;
        return c.compose();
    };
    const std::string mlThenL = mixing(1, 2);
    EXPECT_TRUE(contains(mlThenL, "    V(1 mol/L CuSO4) = 0.444444 L * (1000 mL)/(1 L) = 444.444 mL\r\n"));
    // With the first result in mL both volumes are converted, even the second one already in
    // litres, whose factor is then (1 L)/(1 L).
    EXPECT_TRUE(contains(mlThenL, "    V(0.1 mol/L CuSO4) = 0.555556 L * (1 L)/(1 L) = 0.555556 L\r\n"));
    const std::string lThenMl = mixing(2, 1);
    // With the first result in litres neither volume gets a conversion line, whatever the second's
    // unit.
    EXPECT_FALSE(contains(lThenMl, "dimensional analysis again"));
    EXPECT_FALSE(contains(lThenMl, "V(0.1 mol/L CuSO4) ="));
}

// Far from dilute, a molality's mass is checked against the exact one; dilute, the report is unchanged.
TEST(ReportComposer, MolalityNoteFollowsTheCalculationOnlyWhenItMatters)
{
    // The built-in glucose record yields the density note, while plainSolute yields the other
    // wording. Unit 7 is mol/kg, as the expected text shows.
    const auto glucose = testing_support::builtIn("Glucose");
    const auto compose = [&](double molality, const data::CompoundRecord& compound) {
        SolutionProblem problem = calc::startupProblem();
        problem.formulaWeight = problem.hydrateFormulaWeight = glucose.formulaWeight;
        problem.volume[0] = 1;
        problem.volumeUnit[0] = 2;
        problem.concentration[0] = molality;
        problem.concentrationUnit[0] = 7;
        calc::CalculateQuantity(problem, compound);
        return report::ComposeReport(problem, compound, fixedTime()).text;
    };
    const std::string strong = compose(0.59, glucose);
    // Worked: the note's 99.526 g is (106.1 − 99.526) / 106.1 ≈ 6.2 % below the calculated mass.
    EXPECT_TRUE(contains(strong, "    m(C6H12O6) = 106.1 g\r\n\r\nNote: molality counts the solute per kilogram of "
                                 "water, while the calculation above takes the water as the whole volume. A "
                                 "solution of exactly 0.59 mol/kg (density 1.036 g/mL) needs m(C6H12O6) = 99.526 g, "
                                 "6.2 % less than above.\r\n\r\n\r\nPROCEDURE:"))
        << strong;
    // Without the model the note gives way to the mass per kilogram of water: 0.59 mol/kg ×
    // glucose's formula weight ≈ 106.29 g.
    const std::string withoutModel = compose(0.59, plainSolute("C6H12O6", "Sugar"));
    EXPECT_TRUE(contains(withoutModel, "For exactly 0.59 mol/kg dissolve 106.29 g of C6H12O6 in each kilogram of "
                                       "water.\r\n\r\n\r\nPROCEDURE:"));
    const std::string dilute = compose(0.01, glucose);
    EXPECT_FALSE(contains(dilute, "Note: molality"));
    EXPECT_TRUE(contains(dilute, " g\r\n\r\n\r\nPROCEDURE:"));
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
