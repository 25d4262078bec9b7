// The label dialog's logic without the dialog: the fields a format offers, what a choice refuses and why, the
// job a good choice gives (content, layout, where copies go, warnings), and the file name proposed.
#include "report/labeljob.h"

#include "calc/asprepared.h"
#include "calc/quantity.h"
#include "tests/core/calc_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using report::LabelJobStatus;

// Only year, month and day are set. day(2026, 12, 13) holds 126, 11 and 13, because std::tm counts
// from 1900 and from month 0.
std::tm day(int year, int month, int dayOfMonth)
{
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = dayOfMonth;
    return when;
}

// 0.1 mol/L sodium chloride from the table, calculated as the form leaves it.
struct Solution {
    calc::SolutionProblem problem = calc::startupProblem();
    data::CompoundRecord compound = testing_support::builtIn("Sodium chloride");

    // Keeps the startup problem's desired concentration, which the tests read as 0.1 mol/L. The
    // calculation runs only after both formula weights are the compound's.
    Solution()
    {
        problem.formulaWeight = problem.hydrateFormulaWeight = compound.formulaWeight;
        calc::CalculateQuantity(problem, compound);
    }
    report::LabelJob job(const report::LabelChoices& choices, const calc::AsPreparedResult* actual = nullptr) const
    {
        // The fixed date gives the prepared line "2026-12-13" and the file names below their date.
        return report::makeLabelJob(problem, compound, actual, day(2026, 12, 13), choices);
    }
};

TEST(LabelJob, EachFormatOffersItsFields)
{
    const struct {
        const char* format;
        bool firstPositionEnabled;
        int firstPositionMax;
    } cases[] = {
        {"70x37", false, 1},
        {"50x25", false, 1},
        {"a4-3x8-70x37", true, 24},
        {"a4-3x7-63.5x38.1", true, 21},
        {"letter-3x10-66.7x25.4", true, 30},
        {"no such format", false, 1}, // the default's fields
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // A sheet enables the first position up to its labels per page, for example 3 x 7 = 21.
        // Single labels and unknown names keep it fixed at 1. The copies limit is the same for
        // every format.
        const report::LabelFieldRules rules = report::labelFieldRules(c.format);
        EXPECT_EQ(rules.firstPositionEnabled, c.firstPositionEnabled);
        EXPECT_EQ(rules.firstPositionMax, c.firstPositionMax);
        EXPECT_EQ(rules.copiesMax, report::kMaxLabelCopies);
    }
}

TEST(LabelJob, RefusesWhatCannotBePrintedAndSaysWhy)
{
    Solution solution;
    Solution noSolute;
    // Changed after the constructor's calculation; the job still sees the change and refuses.
    noSolute.problem.formulaWeight = 0;
    Solution noConcentration;
    noConcentration.problem.concentration[calc::kDesired] = 0;

    // Only the format, first position, copies and days are set; all other choices keep their
    // defaults.
    const auto choose = [](std::string format, int first, int copies, int days = 0) {
        report::LabelChoices choices;
        choices.formatName = std::move(format);
        choices.firstPosition = first;
        choices.copies = copies;
        choices.settings.useWithinDays = days;
        return choices;
    };
    const struct {
        const char* name;
        // Refers to the Solutions declared above, which outlive the table.
        const Solution& solution;
        report::LabelChoices choices;
        LabelJobStatus status;
        const char* message;
    } cases[] = {
        {"unknown format", solution, choose("80x40", 1, 1), LabelJobStatus::UnknownFormat,
         "Unknown label format \"80x40\"."},
        {"position 0", solution, choose("a4-3x8-70x37", 0, 1), LabelJobStatus::BadPosition,
         "The first free position of this sheet is from 1 to 24."},
        {"position past the sheet", solution, choose("a4-3x8-70x37", 25, 1), LabelJobStatus::BadPosition,
         "The first free position of this sheet is from 1 to 24."},
        {"position 2 of a single label", solution, choose("70x37", 2, 1), LabelJobStatus::BadPosition,
         "A single label has only position 1."},
        {"no copies", solution, choose("70x37", 1, 0), LabelJobStatus::BadCopies,
         "The number of copies is from 1 to 10000."},
        {"too many copies", solution, choose("70x37", 1, 10001), LabelJobStatus::BadCopies,
         "The number of copies is from 1 to 10000."},
        {"no solute", noSolute, choose("70x37", 1, 1), LabelJobStatus::NoSolute,
         "No solute to label: enter a formula or choose a compound first."},
        {"no concentration", noConcentration, choose("70x37", 1, 1), LabelJobStatus::NoConcentration,
         "No concentration to label: enter a desired concentration above 0 first."},
        {"negative use-within", solution, choose("70x37", 1, 1, -1), LabelJobStatus::BadUseWithin,
         "Use within: from 0 (no use-before date) to 36500 days."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const report::LabelJob job = c.solution.job(c.choices);
        EXPECT_EQ(job.status, c.status);
        // Every refusal leaves the job unprintable. Each message states the range involved:
        // positions 1 to 24, copies 1 to 10000, days 0 to 36500.
        EXPECT_FALSE(job.printable());
        EXPECT_EQ(job.message, c.message);
        // Nothing half made for the preview to draw.
        EXPECT_TRUE(job.layout.texts.empty());
        EXPECT_EQ(job.plan.pageCount, 0);
    }
}

TEST(LabelJob, APartlyUsedSheetRunsOnToTheNext)
{
    report::LabelChoices choices;
    choices.formatName = "a4-3x8-70x37";
    choices.firstPosition = 23;
    choices.copies = 5;
    choices.settings.preparer = "A. Chemist";
    const report::LabelJob job = Solution().job(choices);
    ASSERT_TRUE(job.printable()) << job.message;
    EXPECT_TRUE(job.message.empty());
    ASSERT_NE(job.format, nullptr);
    EXPECT_EQ(job.format->name, "a4-3x8-70x37");
    EXPECT_EQ(job.content.concentration, "c = 0.1 mol/L");
    EXPECT_EQ(job.content.prepared, "Prepared 2026-12-13 by A. Chemist");
    EXPECT_DOUBLE_EQ(job.layout.widthMm, 70);
    EXPECT_DOUBLE_EQ(job.layout.heightMm, 37);
    EXPECT_TRUE(job.layout.hasDiamond);
    EXPECT_EQ(job.plan.pageCount, 2);
    // The placement line spells out the split: positions 23-24 of the first sheet, then 1-3 of the
    // second.
    EXPECT_EQ(job.placement, "Format: A4 sheet, 3 x 8 labels of 70 x 37 mm; 5 copies from position 23: sheet 1 "
                             "positions 23-24, sheet 2 positions 1-3");
    // The preview greys the positions already used, on the first sheet only.
    EXPECT_EQ(report::usedPositions(job.plan, 0), 22);
    EXPECT_EQ(report::usedPositions(job.plan, 1), 0);
    EXPECT_TRUE(job.warnings.empty());
}

TEST(LabelJob, SingleLabelsOnePerPage)
{
    report::LabelChoices choices;
    // Default choices select the single 70x37 format, so three copies take three pages.
    choices.copies = 3;
    const report::LabelJob job = Solution().job(choices);
    ASSERT_TRUE(job.printable()) << job.message;
    EXPECT_EQ(job.plan.pageCount, 3);
    EXPECT_EQ(job.placement, "Format: single label, 70 x 37 mm; 3 copies, one label per page");
    EXPECT_EQ(report::usedPositions(job.plan, 0), 0);
}

TEST(LabelJob, TheConcentrationActuallyPreparedAndEveryWarningReachTheDialog)
{
    Solution solution;
    calc::AsPreparedInput input;
    input.actualAmount = 5.8512;
    const calc::AsPreparedResult actual = calc::asPrepared(solution.problem, solution.compound, input);
    ASSERT_EQ(actual.status, calc::AsPreparedStatus::Ok);
    report::LabelChoices choices;
    const report::LabelJob prepared = solution.job(choices, &actual);
    ASSERT_TRUE(prepared.printable());
    EXPECT_TRUE(prepared.content.asPrepared);
    EXPECT_EQ(prepared.content.concentration, "c = 0.10012 \xB1 0.00010 mol/L");

    // The content's warning (an amount recorded that gives no concentration) and the layout's (a note that
    // cannot fit even at the smallest size) both come out, the content's first.
    calc::AsPreparedResult failed;
    failed.status = calc::AsPreparedStatus::InvalidAmount;
    // The 50x25 label with a 300-letter note brings the layout's warning, and the failed amount
    // brings the content's warning.
    choices.formatName = "50x25";
    choices.settings.note = std::string(300, 'x');
    const report::LabelJob crowded = solution.job(choices, &failed);
    ASSERT_TRUE(crowded.printable());
    ASSERT_EQ(crowded.warnings.size(), 2u);
    // Content warnings come before layout warnings in the job's list.
    EXPECT_EQ(crowded.warnings[0], crowded.content.warnings[0]);
    EXPECT_EQ(crowded.warnings[1], crowded.layout.warnings[0]);
    EXPECT_NE(crowded.warnings[1].find("the note"), std::string::npos);
}

TEST(LabelJob, SvgExportHasOneDocumentPerSheet)
{
    report::LabelChoices choices;
    choices.copies = 4;
    // A single label's copies are alike: one document of the label's size.
    const std::vector<std::string> single = report::labelSvgPages(Solution().job(choices));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NE(single[0].find("width=\"70mm\" height=\"37mm\""), std::string::npos);
    choices.formatName = "a4-3x8-70x37";
    // From position 22, four copies take 22 to 24 and then position 1 of a second sheet. Position
    // 21 is not drawn.
    choices.firstPosition = 22;
    const std::vector<std::string> sheets = report::labelSvgPages(Solution().job(choices));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_NE(sheets[0].find("id=\"position-24\""), std::string::npos);
    EXPECT_EQ(sheets[0].find("id=\"position-21\""), std::string::npos);
    EXPECT_NE(sheets[1].find("id=\"position-1\""), std::string::npos);
    choices.copies = 0;
    // A refused job, here with zero copies, yields no documents.
    EXPECT_TRUE(report::labelSvgPages(Solution().job(choices)).empty());

    // Page 0 keeps the path unchanged. Page index 2 adds "-3" before the extension, and a name
    // without an extension gets the suffix at its end.
    EXPECT_EQ(report::labelPagePath("out/nacl.svg", 0), "out/nacl.svg");
    EXPECT_EQ(report::labelPagePath("out/nacl.svg", 2), "out/nacl-3.svg");
    EXPECT_EQ(report::labelPagePath("nacl", 1), "nacl-2");
}

TEST(LabelJob, FileNameBesideTheReportsName)
{
    // The date is written day-month-year, and the '*' of a hydrate formula becomes '_'.
    EXPECT_EQ(report::labelFileName("NaCl", day(2026, 12, 13)), "NaCl_label_13-12-2026");
    EXPECT_EQ(report::labelFileName("CuSO4*5H2O", day(2026, 1, 2)), "CuSO4_5H2O_label_02-01-2026");
}

} // namespace
