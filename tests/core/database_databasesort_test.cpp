/*
 * Tests the compound list's sort keys, sorting, sort buttons and scrolling, plus the detail texts
 * built for one compound. formulaKey and nameKey reduce a row's text to a key. SortCompoundList
 * orders a key vector and a row-index vector together. sortDisplayOrder applies that sort to a
 * CompoundTable's display order, and SortButtons turns clicks into a column and a direction.
 * Scrolling keeps a position within a maximum that leaves one page of rows in view. Several
 * expectations rest on the built-in table having 176 rows and on the selection sort's exact swaps.
 */
#include "data/compoundtable.h"
#include "database/databasesort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using database::SortColumn;

// label identifies the failing case in the assertion message.
struct KeyCase {
    const char* label;
    const char* text;
    const char* key;
};

TEST(SortKeys, FormulaKeySkipsOneLeadingNonLetter)
{
    // Only the first byte is tested: a non-letter there is dropped once, lower-case letters count
    // as letters, and a lone "(" leaves an empty key.
    const KeyCase cases[] = {
        {"plain", "H2SO4", "H2SO4"},
        {"bracket", "(NH4)2SO4", "NH4)2SO4"},
        {"only one skipped", "((CH3)3C)2O", "(CH3)3C)2O"},
        {"lower case stays", "aB", "aB"},
        {"empty", "", ""},
        {"lone bracket", "(", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database::formulaKey(c.text), c.key) << c.label;
}

TEST(SortKeys, NameKeySkipsANonCapitalAndThenANonLetter)
{
    // Traces: "p-Xylene" drops 'p' (no capital), then '-' (no letter), giving "Xylene"; "alanine"
    // drops 'a' but keeps the letter 'l'; "1,4-Dioxane" drops '1' then ','. A first byte above
    // ASCII counts as neither capital nor letter.
    const KeyCase cases[] = {
        {"capital", "Acetone", "Acetone"},
        {"capital then digit", "A1", "A1"},
        {"prefix letter and hyphen", "p-Xylene", "Xylene"},
        {"lower case start", "alanine", "lanine"},
        {"digit then comma", "1,4-Dioxane", "4-Dioxane"},
        {"bracket then digit", "(2)x", ")x"},
        {"accented capital is no letter", "\xC4ther", "ther"},
        {"empty", "", ""},
        {"one non-letter", "-", ""},
        {"two non-letters", "--", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database::nameKey(c.text), c.key) << c.label;
}

TEST(SortCompoundList, SwapsReorderEqualKeysAsASelectionSortDoes)
{
    // Position 0's "b" is swapped behind the other "b", so equal keys do not keep their order.
    std::vector<std::string_view> keys = {"b", "a", "b", "a"};
    std::vector<int> order = {0, 1, 2, 3};
    database::SortCompoundList(keys, order, database::kAscending);
    // Ascending trace: pass 0 swaps the "a" at 1 to the front (order 1 0 2 3), pass 1 swaps the
    // "a" at 3 into place (1 3 2 0), and pass 2 finds equal keys and leaves them.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(keys, (std::vector<std::string_view>{"a", "a", "b", "b"}));

    keys = {"a", "b", "a", "b"};
    order = {0, 1, 2, 3};
    database::SortCompoundList(keys, order, database::kDescending);
    // Descending mirrors it: the "b" at 1 goes first, then the "b" at 3, giving the same 1 3 2 0.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
}

TEST(SortCompoundList, ComparesBytesUnsignedAndPutsAPrefixFirst)
{
    // Bytes compare unsigned, so 0xE9 sorts after every ASCII letter, "Z" (0x5A) comes before
    // lower case, and "a" precedes "ab" as its prefix.
    std::vector<std::string_view> keys = {"\xE9", "ab", "a", "Z"};
    std::vector<int> order = {0, 1, 2, 3};
    database::SortCompoundList(keys, order, database::kAscending);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
}

TEST(SortCompoundList, UnknownDirectionOrShortOrderLeavesTheRest)
{
    std::vector<std::string_view> keys = {"c", "b", "a"};
    std::vector<int> order = {0, 1, 2};
    // Only kAscending and kDescending sort; 2 and -1 leave both vectors untouched.
    database::SortCompoundList(keys, order, 2);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    database::SortCompoundList(keys, order, -1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));

    std::vector<int> shortOrder = {0, 1};
    // Only as many positions as order holds are sorted: "c" and "b" swap, while the smallest key
    // "a" at index 2 is never reached.
    database::SortCompoundList(keys, shortOrder, database::kAscending);
    EXPECT_EQ(shortOrder, (std::vector<int>{1, 0}));
    EXPECT_EQ(keys[2], "a");
}

// gtest builds a fresh fixture for every test, so each starts from the table's stored display
// order.
class SortedTable : public ::testing::Test {
protected:
    // Re-sorts the table's display order in place, then reads names or formulas in that order;
    // later calls in one test start from the earlier result.
    std::vector<std::string> column(SortColumn column, int direction, bool names)
    {
        database::sortDisplayOrder(table, column, direction);
        std::vector<std::string> result;
        for (const int row : table.displayOrder())
            result.push_back(names ? table.row(row).name.str() : table.row(row).formula.str());
        return result;
    }
    // A value not in the list yields list.size(), which places it after every present value.
    static std::ptrdiff_t at(const std::vector<std::string>& list, std::string_view value)
    {
        return std::find(list.begin(), list.end(), value) - list.begin();
    }
    // Names in list order among those given.
    static std::vector<std::string> among(const std::vector<std::string>& list, std::vector<std::string> names)
    {
        // Orders the given names by their positions in the list; missing names tie at the end.
        std::sort(names.begin(), names.end(), [&](const auto& a, const auto& b) { return at(list, a) < at(list, b); });
        return names;
    }

    data::CompoundTable table;
};

TEST_F(SortedTable, ByNameBothWays)
{
    const auto up = column(SortColumn::Name, database::kAscending, true);
    ASSERT_EQ(up.size(), 176u);
    EXPECT_EQ(up.front(), "Acetaldehyde");
    EXPECT_EQ(up.back(), "Zinc sulfate");
    // The stored order puts Ammonium hydroxide after Ammonia; sorting puts it where its name belongs.
    EXPECT_LT(at(up, "Ammonium chloride"), at(up, "Ammonium hydroxide"));
    // std::string orders bytes as unsigned, like the sort, so the full names and not only their
    // keys come out ascending for this table.
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));

    const auto down = column(SortColumn::Name, database::kDescending, true);
    EXPECT_EQ(down.front(), "Zinc sulfate");
    EXPECT_EQ(down.back(), "Acetaldehyde");
}

TEST_F(SortedTable, ByFormulaAscending)
{
    const auto formulas = column(SortColumn::Formula, database::kAscending, false);
    ASSERT_EQ(formulas.size(), 176u);
    EXPECT_EQ(std::vector<std::string>(formulas.begin(), formulas.begin() + 6),
              (std::vector<std::string>{"Ag2SO4", "AgNO3", "Al(NO3)3", "Al2(SO4)3", "AlCl3", "Ba(NO3)2"}));
    EXPECT_EQ(std::vector<std::string>(formulas.end() - 3, formulas.end()),
              (std::vector<std::string>{"ZnBr2", "ZnCl2", "ZnSO4"}));
    // A leading bracket is skipped: ammonium sulfate falls among the N formulas.
    const auto sulfate = at(formulas, "(NH4)2SO4");
    ASSERT_GT(sulfate, 0);
    EXPECT_EQ(formulas[static_cast<std::size_t>(sulfate - 1)], "(NH4)2Cr2O7");
    EXPECT_EQ(formulas[static_cast<std::size_t>(sulfate + 1)], "NH4Cl");

    const auto names = column(SortColumn::Formula, database::kAscending, true);
    // Rows with equal formulas end up in whatever order the selection sort's swaps leave them, not
    // in table order; these pairs pin that outcome.
    EXPECT_EQ(among(names, {"Glucose", "Fructose"}), (std::vector<std::string>{"Fructose", "Glucose"}));
    EXPECT_EQ(among(names, {"Saccharose", "Maltose", "Lactose"}),
              (std::vector<std::string>{"Lactose", "Maltose", "Saccharose"}));
    EXPECT_EQ(among(names, {"Butan-1-ol", "Isobutanol"}), (std::vector<std::string>{"Isobutanol", "Butan-1-ol"}));
    EXPECT_EQ(at(names, "Glucose"), at(names, "Fructose") + 1);
}

TEST_F(SortedTable, ByFormulaDescending)
{
    const auto formulas = column(SortColumn::Formula, database::kDescending, false);
    EXPECT_EQ(formulas.front(), "ZnSO4");
    EXPECT_EQ(formulas.back(), "Ag2SO4");

    const auto names = column(SortColumn::Formula, database::kDescending, true);
    // Descending reverses the sugars but not the butanols, because swaps rather than a stable rule
    // place equal keys.
    EXPECT_EQ(among(names, {"Glucose", "Fructose"}), (std::vector<std::string>{"Glucose", "Fructose"}));
    EXPECT_EQ(among(names, {"Saccharose", "Maltose", "Lactose"}),
              (std::vector<std::string>{"Saccharose", "Maltose", "Lactose"}));
    EXPECT_EQ(among(names, {"Butan-1-ol", "Isobutanol"}), (std::vector<std::string>{"Isobutanol", "Butan-1-ol"}));
}

TEST_F(SortedTable, SortingDropsACandidateList)
{
    data::CompoundRecord record;
    record.formulaWeight = 180.156;
    // Two rows share that weight, and the lookup leaves them as a candidate list.
    ASSERT_EQ(data::LookupCompound(record, table), 2);
    const auto names = column(SortColumn::Name, database::kAscending, true);
    std::vector<std::string> unique(names);
    std::sort(unique.begin(), unique.end());
    // After the sort the list starts at the table's first name, not at a candidate, and names no
    // row twice.
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(names.front(), "Acetaldehyde");
}

// Each click expects the direction and the column it leaves behind.
TEST(SortButtons, DirectionsOfASequenceOfClicks)
{
    struct Click {
        SortColumn column;
        int direction;
    };
    const Click clicks[] = {
        {SortColumn::Name, database::kDescending},    // the list starts by name ascending
        {SortColumn::Formula, database::kAscending},  // another column starts ascending
        {SortColumn::Name, database::kAscending},     //
        {SortColumn::Name, database::kDescending},    // the same column again reverses
        {SortColumn::Formula, database::kAscending},  //
        {SortColumn::Formula, database::kDescending}, //
        {SortColumn::Name, database::kAscending},
    };
    database::SortButtons buttons;
    EXPECT_EQ(buttons.lastColumn(), SortColumn::Name);
    EXPECT_EQ(buttons.lastDirection(), database::kAscending);
    int step = 0;
    for (const auto& click : clicks) {
        EXPECT_EQ(buttons.click(click.column), click.direction) << "click " << step;
        EXPECT_EQ(buttons.lastColumn(), click.column) << "click " << step;
        EXPECT_EQ(buttons.lastDirection(), click.direction) << "click " << step;
        ++step;
    }

    // Only a repeat click on the current column reverses; a first click on another column starts
    // ascending.
    database::SortButtons fresh;
    EXPECT_EQ(fresh.click(SortColumn::Formula), database::kAscending);
}

TEST(Scroll, MaximumLeavesOnePage)
{
    // A page is 18 rows: 176 − 18 = 158 and 19 − 18 = 1, with anything up to one page clamped to
    // 0.
    EXPECT_EQ(database::scrollMaximum(176), 158);
    EXPECT_EQ(database::scrollMaximum(19), 1);
    EXPECT_EQ(database::scrollMaximum(18), 0);
    EXPECT_EQ(database::scrollMaximum(2), 0);
    EXPECT_EQ(database::scrollMaximum(0), 0);
}

TEST(Scroll, RequestsStayWithinTheRange)
{
    using R = database::ScrollRequest;
    struct Case {
        const char* label;
        R request;
        int position;
        int thumb;
        int expected;
    };
    // A line is 1 row and a page is 18 rows: 30 − 18 = 12, 10 + 18 = 28, and 150 + 18 = 168 clamps
    // to 158. The thumb value is clamped to 0..158, Top and Bottom go to the ends, and Other keeps
    // the position.
    const Case cases[] = {
        {"line up", R::LineUp, 5, 0, 4},
        {"line up at the top", R::LineUp, 0, 0, 0},
        {"line down", R::LineDown, 10, 0, 11},
        {"line down at the bottom", R::LineDown, 158, 0, 158},
        {"page up", R::PageUp, 30, 0, 12},
        {"page up from a page", R::PageUp, 18, 0, 0},
        {"page up near the top", R::PageUp, 7, 0, 0},
        {"page down", R::PageDown, 10, 0, 28},
        {"page down near the bottom", R::PageDown, 150, 0, 158},
        {"page down at the bottom", R::PageDown, 158, 0, 158},
        {"thumb", R::Thumb, 3, 77, 77},
        {"thumb past the end", R::Thumb, 3, 500, 158},
        {"thumb before the start", R::Thumb, 3, -4, 0},
        {"top", R::Top, 90, 0, 0},
        {"bottom", R::Bottom, 0, 0, 158},
        {"other", R::Other, 42, 0, 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database::scrollPosition(c.request, c.position, 158, c.thumb), c.expected) << c.label;
    // With a maximum of 0 every request stays at 0; the thumb argument is left at its default.
    EXPECT_EQ(database::scrollPosition(R::Bottom, 0, 0), 0) << "one page only";
    EXPECT_EQ(database::scrollPosition(R::LineDown, 0, 0), 0) << "one page only";
}

TEST(Scroll, WheelMovesThreeRowsWithinTheRange)
{
    struct Case {
        int position;
        int delta;
        int expected;
    };
    // A positive delta moves up three rows and a negative one moves down three (10 → 7, 10 → 13),
    // clamped to 0..158. A delta of −1 moves the same three rows as −120, and 0 does not move.
    const Case cases[] = {
        {0, 120, 0}, {2, 120, 0}, {10, 120, 7}, {10, -120, 13}, {157, -120, 158}, {40, 0, 40}, {5, -1, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database::wheelPosition(c.position, c.delta, 158), c.expected)
            << "from " << c.position << " by " << c.delta;
    EXPECT_EQ(database::wheelPosition(0, -120, 0), 0) << "one page only";
}

// Linear search by name. A missing name records a non-fatal failure and returns a static default
// record, so callers still get a valid reference.
const data::CompoundRecord& rowNamed(const data::CompoundTable& table, std::string_view name)
{
    for (int i = 0; i < table.count(); ++i) {
        if (table.row(i).name == name)
            return table.row(i);
    }
    ADD_FAILURE() << "no row " << name;
    static const data::CompoundRecord none;
    return none;
}

TEST(CompoundDetails, SulfuricAcid)
{
    const data::CompoundTable table;
    const auto details = database::compoundDetails(rowNamed(table, "Sulfuric acid"));
    // The line at index 4 is empty when the record has no hydrate source.
    EXPECT_EQ(details.lines,
              (std::array<std::string, 6>{"Name: Sulfuric acid", "Formula: H2SO4", "Formula weight: 98.078 g/mol",
                                          "CAS Number: 7664-93-9", "", "Density equation: YES"}));
    EXPECT_EQ(details.health, "3");
    EXPECT_EQ(details.flammability, "0");
    EXPECT_EQ(details.instability, "2");
    EXPECT_EQ(details.special, "W");
    // specialStrike is empty when there is no W; with "OX,W" it is led by six spaces.
    EXPECT_EQ(details.specialStrike, "----");
    // One sentence for a screen reader: the four fields by name, the struck W as what it means.
    EXPECT_EQ(details.spokenRatings, "Health 3, Flammability 0, Instability 2, special: reacts with water");
}

TEST(CompoundDetails, HydrateAndOxidiser)
{
    const data::CompoundTable table;
    const auto copper = database::compoundDetails(rowNamed(table, "Copper(II) sulfate"));
    EXPECT_EQ(copper.lines[2], "Formula weight: 159.61 g/mol");
    // The Source line shows the hydrate's CAS number, and for named hydrates it adds the name in
    // brackets.
    EXPECT_EQ(copper.lines[4], "Source: 7758-99-8 (pentahydrate)");
    EXPECT_EQ(copper.special, "");
    EXPECT_EQ(copper.specialStrike, "");
    EXPECT_EQ(copper.spokenRatings.substr(copper.spokenRatings.find("special")), "special: none");

    const auto nitrate = database::compoundDetails(rowNamed(table, "Aluminium nitrate"));
    EXPECT_EQ(nitrate.lines[2], "Formula weight: 213 g/mol");
    EXPECT_EQ(nitrate.lines[4], "Source: 7784-27-2 (nonahydrate)");
    EXPECT_EQ(nitrate.lines[5], "Density equation: NO");
    EXPECT_EQ(nitrate.health + nitrate.flammability + nitrate.instability, "212");
    EXPECT_EQ(nitrate.special, "OX");
    EXPECT_EQ(nitrate.specialStrike, "");
    EXPECT_EQ(nitrate.spokenRatings, "Health 2, Flammability 1, Instability 2, special: oxidizer");
}

TEST(CompoundDetails, BothSpecialHazardsAndAnUnnamedHydrate)
{
    data::CompoundRecord record;
    record.name.assign("Test salt");
    // special 3 sets both hazards, listed OX before W and spoken in the same order.
    record.special = 3;
    record.hydrateTenths = 25;
    record.hydrateCas.assign("1-2-3");
    const auto details = database::compoundDetails(record);
    EXPECT_EQ(details.special, "OX,W");
    EXPECT_EQ(details.specialStrike, "      ----");
    EXPECT_EQ(details.spokenRatings, "Health 0, Flammability 0, Instability 0, special: oxidizer, reacts with water");
    EXPECT_EQ(details.lines[4], "Source: 1-2-3");
    // A default formulaWeight prints as 0.
    EXPECT_EQ(details.lines[2], "Formula weight: 0 g/mol");
}

// The diamond's tooltip names the publisher of the ratings the row carries, one row for each kind of source.
TEST(CompoundDetails, NamesWhoPublishedTheRatings)
{
    const data::CompoundTable table;
    // Each case pairs a row name with the exact tooltip text; a row that rates differently from
    // every publisher gets the "not from a published source" text.
    const struct {
        const char* name;
        const char* toolTip;
    } cases[] = {
        {"Acetone", "NFPA 704 ratings: PubChem (HSDB)"},
        {"Ammonium dichromate", "NFPA 704 ratings: Wikipedia"},
        {"Silver nitrate", "NFPA 704 ratings: supplier's safety data sheet"},
        {"Nitric acid", "NFPA 704 ratings: NOAA CAMEO Chemicals"},
        {"Hydroiodic acid", "NFPA 704 ratings: International Chemical Safety Card"},
        {"Magnesium nitrate", "NFPA 704 ratings: New Jersey Right to Know fact sheet"},
        {"Ammonium carbonate", "NFPA 704 ratings: not from a published source"},
        // The table's own rating, which no publisher gives as it stands (HSDB has no W).
        {"Sulfuric acid", "NFPA 704 ratings: not from a published source"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database::compoundDetails(rowNamed(table, c.name)).ratingsSource, c.toolTip) << c.name;
}

} // namespace
