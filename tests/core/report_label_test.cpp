// Bottle labels: the content of a label for a few problems, the formats' geometry and where copies go, the
// layout (shrinking, wrapping, nothing lost or silently cut) and the SVG text.
#include "report/labelcontent.h"
#include "report/labelformats.h"
#include "report/labellayout.h"
#include "report/labelsvg.h"
#include "report/textmetrics.h"

#include "calc/asprepared.h"
#include "calc/quantity.h"
#include "tests/core/calc_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using report::LabelField;
using report::LabelFormatKind;
using report::LabelStatus;
using testing_support::builtIn;
using testing_support::plainSolute;

// Unit codes as stored in concentrationUnit. The cases below expect 1 to print as %, 4 as mmol/L,
// 5 as mol/L, 7 as mol/kg and 8 as g/L, while code 0 prints the bare number with no unit.
constexpr int kPercent = 1;
constexpr int kMmolPerL = 4;
constexpr int kMolPerL = 5;
constexpr int kMolPerKg = 7;
constexpr int kGPerL = 8;

// Only year, month and day are set; the braces zero every other field. std::tm counts years from
// 1900 and months from 0, so day(2026, 1, 2) holds 126, 0 and 2.
std::tm day(int year, int month, int dayOfMonth)
{
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = dayOfMonth;
    return when;
}

// Sodium chloride from the table, the problem calculated as the form leaves it.
struct Bench {
    // Starts from the problem the form opens with, so every input a test does not set keeps its
    // startup value.
    calc::SolutionProblem problem = calc::startupProblem();
    data::CompoundRecord compound = builtIn("Sodium chloride");
    report::LabelSettings settings;

    Bench(double concentration = 0.1, int unit = kMolPerL)
    {
        // Both formula weights become the compound's own, so the calculation uses the solute the
        // label names. A test that zeroes formulaWeight afterwards gets NoSolute.
        problem.formulaWeight = problem.hydrateFormulaWeight = compound.formulaWeight;
        problem.concentration[0] = concentration;
        problem.concentrationUnit[0] = unit;
        // Runs after the concentration and its unit are in place, so the label reads a problem
        // calculated for them.
        calc::CalculateQuantity(problem, compound);
    }
    report::LabelResult make(const calc::AsPreparedResult* asPrepared = nullptr) const
    {
        // The fixed date keeps every expected "Prepared" and "Use before" string stable whatever
        // day the tests run.
        return report::makeLabelContent(problem, compound, asPrepared, day(2026, 1, 2), settings);
    }
};

// Every text of a box joined again: what the layout wrapped must be what the content says.
std::string joined(const report::LabelTextBox& box)
{
    std::string text;
    for (const auto& line : box.lines)
        text += (text.empty() ? "" : " ") + line.text;
    return text;
}

const report::LabelTextBox* boxOf(const report::LabelLayout& layout, LabelField field)
{
    // Returns the first box of the field, or nullptr if the layout has none. The pointer points
    // into layout.texts and is only valid while that layout lives.
    for (const auto& box : layout.texts) {
        if (box.field == field)
            return &box;
    }
    return nullptr;
}

TEST(LabelFont, WidthsAreLiberationSansAsArial)
{
    // Arial's advance widths in units of 2048 per em, which Liberation Sans shares: W 1933, i 455, m 1706,
    // the digits 1139, the blank 569; bold i 569, bold m 1821. A shifted character map or a swapped face
    // would change them.
    EXPECT_EQ(report::liberationSans(report::FontWeight::Regular).unitsPerEm, 2048);
    // The expected width is the plain sum of the five advances, 5802 units or about 2.833 em, so
    // no kerning is applied between the letters.
    EXPECT_DOUBLE_EQ(report::textWidthEm("Wim 0", report::FontWeight::Regular),
                     (1933 + 455 + 1706 + 569 + 1139) / 2048.0);
    EXPECT_DOUBLE_EQ(report::textWidthEm("im", report::FontWeight::Bold), (569 + 1821) / 2048.0);
    // Windows-1252 bytes beyond ASCII are measured as the characters they stand for: the degree sign is as
    // wide as in Arial (819), the plus-minus sign 1124.
    EXPECT_DOUBLE_EQ(report::textWidthEm("\xB0\xB1", report::FontWeight::Regular), (819 + 1124) / 2048.0);
    // The three font metrics sum to 2355 units, so a regular line is about 1.15 em high.
    EXPECT_NEAR(report::lineHeightEm(report::FontWeight::Regular), (1854 + 434 + 67) / 2048.0, 1e-12);
}

TEST(LabelContent, SodiumChlorideWithEverySetting)
{
    Bench bench;
    // The aggregate order is preparer, days to use within, then note.
    bench.settings = {"A. Chemist", 30, "Buffer shelf 3"};
    const report::LabelResult result = bench.make();
    ASSERT_EQ(result.status, LabelStatus::Ok);
    const report::LabelContent& label = result.content;
    EXPECT_EQ(label.title, "SODIUM CHLORIDE");
    EXPECT_EQ(label.formula, "NaCl");
    EXPECT_EQ(label.concentration, "c = 0.1 mol/L");
    // 0.1 mol/L times 58.443 g/mol gives 5.8443 g/L.
    EXPECT_EQ(label.otherConcentration, "= 5.8443 g/L");
    EXPECT_FALSE(label.asPrepared);
    EXPECT_EQ(label.solvent, "in water");
    EXPECT_EQ(label.prepared, "Prepared 2026-01-02 by A. Chemist");
    // 30 days after 2026-01-02 would be January 32; January has 31 days, so the date is February
    // 1.
    EXPECT_EQ(label.useBefore, "Use before 2026-02-01");
    EXPECT_EQ(label.note, "Buffer shelf 3");
    // The table entry alone supplies the ratings, so hazards are expected although the test sets
    // none.
    EXPECT_TRUE(label.hasHazards);
    EXPECT_TRUE(label.warnings.empty());
}

TEST(LabelContent, ConcentrationInEachFamilyAndTheOtherOne)
{
    // NaCl, M = 58.443 g/mol.
    const struct {
        const char* name;
        double value;
        int unit;
        const char* concentration;
        // Expected second line. 20 mmol/L x 58.443 = 1168.86 mg/L is written 1.1689 g/L. 1 mmol/L
        // stays 58.443 mg/L. 10 g/L / 58.443 = 0.17111 mol/L, and 1 g/L gives 0.017111 mol/L,
        // written 17.111 mmol/L. Mass fraction and molality get no second line.
        const char* other;
    } cases[] = {
        {"molar", 0.1, kMolPerL, "c = 0.1 mol/L", "= 5.8443 g/L"},
        {"millimolar", 20, kMmolPerL, "c = 20 mmol/L", "= 1.1689 g/L"},
        {"dilute molar in mg/L", 1, kMmolPerL, "c = 1 mmol/L", "= 58.443 mg/L"},
        {"mass concentration", 10, kGPerL, "y = 10 g/L", "= 0.17111 mol/L"},
        {"dilute mass concentration in mmol/L", 1, kGPerL, "y = 1 g/L", "= 17.111 mmol/L"},
        {"mass fraction", 5, kPercent, "w = 5 %", ""},
        {"plain fraction without its blank", 0.05, 0, "w = 0.05", ""},
        {"molality", 0.5, kMolPerKg, "b = 0.5 mol/kg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own Bench, so no earlier calculation carries over.
        const report::LabelResult result = Bench(c.value, c.unit).make();
        ASSERT_EQ(result.status, LabelStatus::Ok);
        EXPECT_EQ(result.content.concentration, c.concentration);
        EXPECT_EQ(result.content.otherConcentration, c.other);
    }
}

TEST(LabelContent, ActualConcentrationWithItsUncertainty)
{
    // 5.8512 g weighed for 1000 mL of 0.1 mol/L: 0.100118 mol/L, U = 0.000103 mol/L (k = 2) with the
    // default balance, a 1000 mL class A flask and a lab within 4 K of 20 degrees. In g/L: 5.8512 g/L,
    // U = 0.000103 x 58.443 = 0.0060 g/L.
    Bench bench;
    calc::AsPreparedInput input;
    // Only the weighed amount is set. The other inputs keep the defaults that the uncertainty
    // worked out above assumes.
    input.actualAmount = 5.8512;
    const calc::AsPreparedResult actual = calc::asPrepared(bench.problem, bench.compound, input);
    ASSERT_EQ(actual.status, calc::AsPreparedStatus::Ok);
    const report::LabelResult result = bench.make(&actual);
    ASSERT_EQ(result.status, LabelStatus::Ok);
    EXPECT_TRUE(result.content.asPrepared);
    // The uncertainty is rounded to two significant digits, 0.00010. The value is rounded to the
    // same last place, 0.100118 to 0.10012. \xB1 is the plus-minus sign as one byte.
    EXPECT_EQ(result.content.concentration, "c = 0.10012 \xB1 0.00010 mol/L");
    EXPECT_EQ(result.content.otherConcentration, "= 5.8512 \xB1 0.0060 g/L");
    EXPECT_TRUE(result.content.warnings.empty());

    // An amount recorded that gives no concentration: the target stays, and the user is told.
    calc::AsPreparedResult failed;
    failed.status = calc::AsPreparedStatus::InvalidAmount;
    const report::LabelResult fallback = bench.make(&failed);
    EXPECT_EQ(fallback.content.concentration, "c = 0.1 mol/L");
    EXPECT_FALSE(fallback.content.asPrepared);
    // One warning for the failed amount; its wording is not checked here.
    ASSERT_EQ(fallback.content.warnings.size(), 1u);
    // Nothing recorded is no failure.
    calc::AsPreparedResult nothing;
    EXPECT_TRUE(bench.make(&nothing).content.warnings.empty());
}

TEST(LabelContent, HydrateSecondSolutionAndHazards)
{
    // The NaCl weights set by the constructor stay in the problem. The label takes the compound
    // that is passed to make, which is replaced just below.
    Bench bench(0.2, kMolPerL);
    bench.compound = plainSolute("CuSO4", "Copper(II) sulfate");
    bench.compound.cas.assign("7758-98-7");
    bench.compound.hydrateTenths = 50;
    bench.compound.health = 2;
    bench.compound.flammability = 0;
    bench.compound.instability = 3;
    bench.compound.special = 3; // OX,W
    // With a solution as diluent, the third concentration slot and its unit describe the solvent,
    // which gives "in 0.5 mol/L CuSO4".
    bench.problem.diluent = calc::DiluentKind::Solution;
    bench.problem.concentration[2] = 0.5;
    bench.problem.concentrationUnit[2] = kMolPerL;
    const report::LabelContent label = bench.make().content;
    EXPECT_EQ(label.title, "COPPER(II) SULFATE");
    // The solution holds the anhydrous salt, whatever form was weighed.
    EXPECT_EQ(label.formula, "CuSO4");
    EXPECT_EQ(label.solvent, "in 0.5 mol/L CuSO4");
    ASSERT_TRUE(label.hasHazards);
    // Each rating becomes its digit as text. Special code 3 becomes both marks joined by a comma.
    EXPECT_EQ(label.hazards.health, "2");
    EXPECT_EQ(label.hazards.flammability, "0");
    EXPECT_EQ(label.hazards.instability, "3");
    EXPECT_EQ(label.hazards.special, "OX,W");
    EXPECT_TRUE(label.hazards.waterStruck);

    // Code 1 carries no W: the SVG test draws it as OX alone, so nothing is marked water-struck.
    bench.compound.special = 1;
    EXPECT_FALSE(bench.make().content.hazards.waterStruck);
    // A solute named by hand carries no ratings: no diamond of zeros.
    bench.compound.cas.assign("");
    EXPECT_FALSE(bench.make().content.hasHazards);
}

TEST(LabelContent, ASoluteTheTableDoesNotKnowIsNamedByItsFormula)
{
    Bench bench;
    // The table does not know this solute, so its formula becomes the title. The formula line
    // stays empty rather than repeat it.
    bench.compound = plainSolute("C7H8O3", "Unknown compound");
    report::LabelContent label = bench.make().content;
    EXPECT_EQ(label.title, "C7H8O3");
    EXPECT_EQ(label.formula, "");
    EXPECT_FALSE(label.hasHazards);
    // A formula in mixed case names the bottle as typed, once.
    bench.compound = plainSolute("CuSO4", "Unknown compound");
    label = bench.make().content;
    EXPECT_EQ(label.title, "CuSO4");
    EXPECT_EQ(label.formula, "");
    // A name given by hand that is the formula again is written once.
    bench.compound = plainSolute("EDTA", "EDTA");
    label = bench.make().content;
    EXPECT_EQ(label.title, "EDTA");
    EXPECT_EQ(label.formula, "");
    bench.compound = plainSolute("Na2EDTA", "Disodium edetate");
    // A real name that differs from the formula keeps the formula on its own line.
    EXPECT_EQ(bench.make().content.formula, "Na2EDTA");
}

TEST(LabelContent, RefusesWhatCannotBeLabelled)
{
    Bench noSolute;
    // A zero formula weight leaves nothing to name or convert.
    noSolute.problem.formulaWeight = 0;
    EXPECT_EQ(noSolute.make().status, LabelStatus::NoSolute);
    EXPECT_EQ(Bench(0, kMolPerL).make().status, LabelStatus::NoConcentration);
    // Zero, NaN and the unknown unit code 99 are all refused as having no concentration.
    EXPECT_EQ(Bench(NAN, kMolPerL).make().status, LabelStatus::NoConcentration);
    EXPECT_EQ(Bench(1, 99).make().status, LabelStatus::NoConcentration);
    // One day outside the allowed range on each side.
    for (int days : {-1, report::kMaxUseWithinDays + 1}) {
        Bench bench;
        bench.settings.useWithinDays = days;
        EXPECT_EQ(bench.make().status, LabelStatus::BadSetting) << days;
    }
    // A line break typed into a setting does not break the label's line.
    Bench bench;
    // Each control character becomes one blank, so "\r\n" leaves two. Zero days gives no
    // use-before line at all.
    bench.settings = {"A.\tChemist", 0, "one\r\ntwo"};
    EXPECT_EQ(bench.make().content.prepared, "Prepared 2026-01-02 by A. Chemist");
    EXPECT_EQ(bench.make().content.note, "one  two");
    EXPECT_TRUE(bench.make().content.useBefore.empty());
}

TEST(LabelContent, DatesCountOnTheCalendar)
{
    EXPECT_EQ(report::isoDate(day(2026, 1, 2)), "2026-01-02");
    // The cases are 2024's leap day, the day 2023 lacks, and the step across a year's end.
    EXPECT_EQ(report::isoDateAfter(day(2024, 2, 28), 1), "2024-02-29");
    EXPECT_EQ(report::isoDateAfter(day(2023, 2, 28), 1), "2023-03-01");
    EXPECT_EQ(report::isoDateAfter(day(2025, 12, 31), 1), "2026-01-01");
    EXPECT_EQ(report::isoDateAfter(day(2026, 1, 2), 365), "2027-01-02");
    // Counted from 2000-01-01, the 36525 days to 2100-01-01 include 25 leap days. The expected
    // date is 25 days short of that.
    EXPECT_EQ(report::isoDateAfter(day(2000, 1, 1), report::kMaxUseWithinDays), "2099-12-07");
}

TEST(LabelContent, ValueWithUncertaintyRoundsToTheUncertainty)
{
    const struct {
        double value, uncertainty;
        const char* text;
    } cases[] = {
        {0.100118064, 0.000103, "0.10012 \xB1 0.00010"},
        {0.0999, 0.0000996, "0.09990 \xB1 0.00010"}, // the uncertainty rounds up into the next decade
        {12.345, 1.26, "12.3 \xB1 1.3"},
        {1234.4, 123, "1234 \xB1 123"},
        {0.1, 0, "0.1"},
        {5e9, 1e3, "5e+009 \xB1 1e+003"},
    };
    // 12.345 +/- 1.26 keeps two digits of uncertainty, 1.3, and cuts the value at the same place,
    // 12.3. With 123 the uncertainty stays whole and the value is rounded to units, 1234. A zero
    // uncertainty prints the value alone, and 5e9 comes out in exponent form.
    for (const auto& c : cases)
        EXPECT_EQ(report::valueWithUncertainty(c.value, c.uncertainty), c.text) << c.text;
}

TEST(LabelFormats, TheCommonSizesAreThere)
{
    // Single formats are named by their width and height in millimetres.
    for (const char* name : {"100x50", "70x37", "63.5x38.1", "50x25"})
        EXPECT_NE(report::findLabelFormat(name, LabelFormatKind::Single), nullptr) << name;
    const report::LabelFormat* a4 = report::findLabelFormat("a4-3x8-70x37", LabelFormatKind::Sheet);
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->labelsPerPage(), 24);
    const report::LabelFormat* letter = report::findLabelFormat("letter-3x10-66.7x25.4", LabelFormatKind::Sheet);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->labelsPerPage(), 30);
    // The stored width only has to be within 0.05 mm of the 66.7 in the name.
    EXPECT_NEAR(letter->labelWidthMm, 66.7, 0.05);
    // Names are looked up within one kind, so a single size is not found among the sheets.
    EXPECT_EQ(report::findLabelFormat("70x37", LabelFormatKind::Sheet), nullptr);
}

TEST(LabelFormats, EverySheetClosesOnItsPaper)
{
    // A typo in a margin or pitch shows here: the labels must not overlap, must stay on the paper, and the
    // commercial sheets are laid out symmetrically, so the far margins equal the near ones.
    for (const report::LabelFormat& f : report::labelFormats()) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_FALSE(f.source.empty());
        EXPECT_GE(f.pitchXMm, f.labelWidthMm);
        EXPECT_GE(f.pitchYMm, f.labelHeightMm);
        // Far margin is the page minus the left margin, the pitches between columns and the last
        // label. For A4 3x8: 210 - (0 + 2 x 70 + 70) = 0, the same as the left margin. Down the
        // page: 297 - (0.5 + 7 x 37 + 37) = 0.5, the same as the top.
        const double right = f.pageWidthMm - (f.leftMm + (f.columns - 1) * f.pitchXMm + f.labelWidthMm);
        const double bottom = f.pageHeightMm - (f.topMm + (f.rows - 1) * f.pitchYMm + f.labelHeightMm);
        EXPECT_NEAR(right, f.leftMm, 0.01);
        EXPECT_NEAR(bottom, f.topMm, 0.01);
        for (const report::LabelFormat& other : report::labelFormats()) {
            if (&other != &f) {
                // A name is unique within its kind; the same name may still appear once for each
                // kind.
                EXPECT_FALSE(other.name == f.name && other.kind == f.kind);
            }
        }
    }
}

TEST(LabelFormats, CopiesFillThePartlyUsedSheetThenTheNext)
{
    const report::LabelFormat& a4 = *report::findLabelFormat("a4-3x8-70x37", LabelFormatKind::Sheet);
    // Positions 1 to 22 are used: 5 copies take 23 and 24, then 1 to 3 of a new sheet.
    const report::LabelPlan plan = report::planLabels(a4, 23, 5);
    ASSERT_EQ(plan.labels.size(), 5u);
    EXPECT_EQ(plan.pageCount, 2);
    const int positions[] = {23, 24, 1, 2, 3};
    const int pages[] = {0, 0, 1, 1, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(plan.labels[i].position, positions[i]);
        EXPECT_EQ(plan.labels[i].page, pages[i]);
    }
    // Position 23 is the middle of the last row; position 1 the top left corner, 0.5 mm from the top.
    EXPECT_DOUBLE_EQ(plan.labels[0].xMm, 70);
    EXPECT_DOUBLE_EQ(plan.labels[0].yMm, 0.5 + 7 * 37);
    EXPECT_DOUBLE_EQ(plan.labels[2].xMm, 0);
    EXPECT_DOUBLE_EQ(plan.labels[2].yMm, 0.5);

    // 24 copies from position 1 fill exactly one sheet, and the 25th opens a second. The last
    // position alone is still one page.
    EXPECT_EQ(report::planLabels(a4, 1, 24).pageCount, 1);
    EXPECT_EQ(report::planLabels(a4, 1, 25).pageCount, 2);
    EXPECT_EQ(report::planLabels(a4, 24, 1).pageCount, 1);

    const report::LabelFormat& single = *report::findLabelFormat("70x37", LabelFormatKind::Single);
    const report::LabelPlan singles = report::planLabels(single, 1, 3);
    // A single format has only position 1, so each copy is its own page.
    EXPECT_EQ(singles.pageCount, 3);
    EXPECT_EQ(singles.labels.back().position, 1);

    // Position 0, position 25 past a 24-label sheet, zero copies, and one copy over the limit are
    // each refused with an empty plan, not a partial one.
    for (auto [first, copies] : {std::pair{0, 1}, {25, 1}, {1, 0}, {1, report::kMaxLabelCopies + 1}}) {
        const report::LabelPlan refused = report::planLabels(a4, first, copies);
        EXPECT_EQ(refused.pageCount, 0) << first << " " << copies;
        EXPECT_TRUE(refused.labels.empty());
    }
    EXPECT_EQ(report::planLabels(single, 2, 1).pageCount, 0);
}

TEST(LabelLayout, EveryFormatHoldsTheWholeLabelInsideItsEdges)
{
    Bench bench;
    bench.settings = {"A. Chemist", 30, "Keep closed"};
    // Special code 2 puts the W in the diamond, so every format must make room for it.
    bench.compound.special = 2;
    const report::LabelContent content = bench.make().content;
    for (const report::LabelFormat& format : report::labelFormats()) {
        SCOPED_TRACE(std::string(format.name));
        const report::LabelLayout layout = report::layoutLabel(content, format.labelWidthMm, format.labelHeightMm);
        EXPECT_TRUE(layout.warnings.empty());
        ASSERT_TRUE(layout.hasDiamond);
        const auto& d = layout.diamond;
        EXPECT_LE(d.xMm + d.widthMm, format.labelWidthMm);
        EXPECT_LE(d.yMm + d.heightMm, format.labelHeightMm);
        // All eight fields are filled here, so each one gets a box.
        ASSERT_EQ(layout.texts.size(), 8u);
        double previousBottom = 0;
        for (const auto& box : layout.texts) {
            EXPECT_EQ(joined(box), report::labelFieldText(content, box.field));
            EXPECT_GE(box.fontSizePt, report::kMinLabelFontPt);
            // Boxes run top to bottom without overlapping: each starts at or below the bottom of
            // the previous one.
            EXPECT_GE(box.yMm, previousBottom);
            previousBottom = box.yMm + box.heightMm;
            EXPECT_LE(previousBottom, format.labelHeightMm);
            for (const auto& line : box.lines) {
                EXPECT_GE(line.xMm, 0);
                EXPECT_LE(line.xMm + line.widthMm, format.labelWidthMm);
                // Beside the diamond, a line ends before it.
                if (box.yMm < d.yMm + d.heightMm) {
                    EXPECT_LT(line.xMm + line.widthMm, d.xMm);
                }
            }
        }
    }
}

TEST(LabelLayout, ALongNameShrinksThenWraps)
{
    Bench bench;
    const report::LabelLayout plain = report::layoutLabel(bench.make().content, 70, 37);
    // The title size for the short name is the reference that the shrink limit below is measured
    // against.
    const double titleSize = boxOf(plain, LabelField::Title)->fontSizePt;
    EXPECT_EQ(boxOf(plain, LabelField::Title)->lines.size(), 1u);

    // A little too long: smaller, on one line.
    bench.compound.name.assign("Sodium chloride, pure");
    const report::LabelLayout shrunk = report::layoutLabel(bench.make().content, 70, 37);
    const auto* title = boxOf(shrunk, LabelField::Title);
    EXPECT_LT(title->fontSizePt, titleSize);
    EXPECT_EQ(title->lines.size(), 1u);

    // Far too long: at its smallest, wrapped, every word kept.
    const char* name = "Sodium dihydrogen phosphate monohydrate, reagent grade";
    bench.compound.name.assign(name);
    const report::LabelContent content = bench.make().content;
    const report::LabelLayout wrapped = report::layoutLabel(content, 70, 37);
    title = boxOf(wrapped, LabelField::Title);
    EXPECT_GT(title->lines.size(), 1u);
    // The title shrinks only down to the shrink limit times its one-line size, or to the minimum
    // font if that is larger, and then wraps. Half a point of tolerance is allowed.
    EXPECT_NEAR(title->fontSizePt, std::max(report::kMinLabelFontPt, report::kLabelShrinkLimit * titleSize), 0.5);
    EXPECT_EQ(joined(*title), content.title);
    EXPECT_TRUE(wrapped.warnings.empty());
}

TEST(LabelLayout, WhatCannotFitIsReportedNotCut)
{
    Bench bench;
    // 300 letters form one word that no 50 mm line can hold, followed by " end".
    bench.settings.note = std::string(300, 'x') + " end";
    const report::LabelContent content = bench.make().content;
    const report::LabelLayout layout = report::layoutLabel(content, 50, 25);
    ASSERT_EQ(layout.warnings.size(), 1u);
    EXPECT_NE(layout.warnings[0].find("the note"), std::string::npos) << layout.warnings[0];
    // The warning names both the field and the label size, so the user knows what to shorten.
    EXPECT_NE(layout.warnings[0].find("50 x 25 mm"), std::string::npos);
    // The word longer than a line is broken between characters, and all of it is still there.
    const auto* note = boxOf(layout, LabelField::Note);
    ASSERT_NE(note, nullptr);
    EXPECT_GT(note->lines.size(), 2u);
    std::string all;
    for (const auto& line : note->lines)
        all += line.text + "|";
    // std::erase returns how many separators it removed, one per line. What is left must be the
    // note exactly, so the breaks inside the word dropped or added nothing.
    EXPECT_EQ(std::erase(all, '|'), note->lines.size());
    EXPECT_EQ(all, content.note);
    // Every field is at the minimum size before anything is reported, not just the note.
    for (const auto& box : layout.texts)
        EXPECT_DOUBLE_EQ(box.fontSizePt, report::kMinLabelFontPt);
}

TEST(LabelLayout, WithoutADiamondTheTextsTakeTheWholeWidth)
{
    Bench bench;
    // Clearing the CAS number leaves no ratings, so no diamond.
    bench.compound.cas.assign("");
    bench.compound.name.assign("A name long enough to need more than half of the label's width");
    const report::LabelLayout layout = report::layoutLabel(bench.make().content, 100, 50);
    EXPECT_FALSE(layout.hasDiamond);
    const auto* title = boxOf(layout, LabelField::Title);
    // The title's right edge is as far from the label's right side as its left edge is from the
    // left side, so the box spans the whole width between equal margins.
    EXPECT_NEAR(title->xMm + title->widthMm, 100 - title->xMm, 1e-9);
}

TEST(LabelSvg, TextsEscapedInUtf8AndTheDiamondAsTheWindowDrawsIt)
{
    Bench bench;
    // Characters that XML reserves, plus the micro sign as one byte beyond ASCII.
    bench.settings.note = "R&D <lab> \"B\" 5 \xB5L";
    bench.compound.health = 3;
    bench.compound.special = 2;
    calc::AsPreparedInput input;
    input.actualAmount = 5.8512;
    // A recorded amount so that the plus-minus sign reaches the SVG as well.
    const calc::AsPreparedResult actual = calc::asPrepared(bench.problem, bench.compound, input);
    const report::LabelContent content = bench.make(&actual).content;
    const std::string svg = report::labelSvg(report::layoutLabel(content, 70, 37), content);

    // rfind starting at 0 checks that the document begins with the declaration.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("width=\"70mm\" height=\"37mm\" viewBox=\"0 0 70 37\""), std::string::npos);
    // Each reserved character is escaped, and the single byte \xB5 becomes two-byte UTF-8,
    // \xC2\xB5.
    EXPECT_NE(svg.find(">R&amp;D &lt;lab&gt; &quot;B&quot; 5 \xC2\xB5L</text>"), std::string::npos);
    EXPECT_NE(svg.find(">c = 0.10012 \xC2\xB1 0.00010 mol/L</text>"), std::string::npos);
    // The four fields in the window's colours, the health digit white on blue, the W struck through.
    for (const char* part : {"fill=\"#ff0000\"", "fill=\"#0000ff\"", "fill=\"#ffff00\"", "fill=\"#ffffff\">3</text>",
                             ">W</text>", "class=\"strike\""})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    // The document closes with the end tag and a newline, seven characters.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    bench.compound.special = 1;
    const report::LabelContent oxidiser = bench.make().content;
    // Code 1 draws OX, with nothing struck through.
    const std::string ox = report::labelSvg(report::layoutLabel(oxidiser, 70, 37), oxidiser);
    EXPECT_NE(ox.find(">OX</text>"), std::string::npos);
    EXPECT_EQ(ox.find("class=\"strike\""), std::string::npos);
}

TEST(LabelSvg, APageHoldsItsCopiesAtTheirPositions)
{
    const report::LabelContent content = Bench().make().content;
    const report::LabelFormat& letter = *report::findLabelFormat("letter-3x10-66.7x25.4", LabelFormatKind::Sheet);
    const report::LabelLayout layout = report::layoutLabel(content, letter.labelWidthMm, letter.labelHeightMm);
    // Positions 29 and 30 go on the first sheet, and positions 1 and 2 on the second.
    const report::LabelPlan plan = report::planLabels(letter, 29, 4);
    const std::string first = report::labelPageSvg(letter, plan, 0, layout, content);
    const std::string second = report::labelPageSvg(letter, plan, 1, layout, content);
    // US letter is 8.5 x 11 inches, or 215.9 x 279.4 mm.
    EXPECT_NE(first.find("width=\"215.9mm\" height=\"279.4mm\""), std::string::npos);
    // Position 29: column 2, row 10 -> 4.7625 + 69.85 = 74.6125 mm across, 12.7 + 9 x 25.4 = 241.3 mm down.
    EXPECT_NE(first.find("id=\"position-29\" transform=\"translate(74.61"), std::string::npos);
    EXPECT_NE(first.find(" 241.3)\""), std::string::npos);
    EXPECT_NE(first.find("id=\"position-30\""), std::string::npos);
    // Positions before the first free one are not drawn on the first sheet.
    EXPECT_EQ(first.find("id=\"position-1\""), std::string::npos);
    EXPECT_NE(second.find("id=\"position-1\" transform=\"translate(4.76"), std::string::npos);
    EXPECT_NE(second.find("id=\"position-2\""), std::string::npos);
    EXPECT_EQ(second.find("id=\"position-29\""), std::string::npos);
}

} // namespace
