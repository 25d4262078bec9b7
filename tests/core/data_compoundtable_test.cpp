/*
 * Tests the built-in compound table and the string helpers. LookupCompound finds rows by formula
 * weight, copies the first match into the record together with its tableIndex, and returns the
 * number of matches. With several matches it also writes their indices to the front of the table's
 * displayOrder. The other tests pin the stored rows, hydrate names, hazard codes, LoadString and
 * the fixed-capacity text.
 */
#include "data/builtintable.h"
#include "data/compoundtable.h"
#include "data/strings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using data::CompoundRecord;
using data::CompoundTable;

// Seeds the record with a stale name so each test sees whether the lookup overwrote or reset it.
CompoundRecord lookUp(double weight, CompoundTable& table, int& matches)
{
    CompoundRecord record;
    record.formulaWeight = weight;
    record.name.assign("stale");
    matches = data::LookupCompound(record, table);
    return record;
}

TEST(LookupCompound, ZeroGivesTheEmptyRecordAndLeavesTheDisplayOrder)
{
    CompoundTable table;
    table.displayOrder()[0] = 42;
    int matches = -1;
    // A weight of 0 resets the record to the empty defaults (20 °C, 100 %) and leaves displayOrder
    // untouched.
    const auto record = lookUp(0, table, matches);
    EXPECT_EQ(matches, 0);
    EXPECT_TRUE(record.name.empty());
    EXPECT_EQ(record.densityTemperature, 20);
    EXPECT_EQ(record.reagentPercent, 100);
    EXPECT_EQ(record.formulaWeight, 0);
    EXPECT_EQ(table.displayOrder()[0], 42);
}

TEST(LookupCompound, OneMatchCopiesTheRowWithItsIndex)
{
    CompoundTable table;
    int matches = -1;
    const auto record = lookUp(58.443, table, matches);
    EXPECT_EQ(matches, 1);
    EXPECT_EQ(record.name, "Sodium chloride");
    // The copied row carries its position, 140, while the stored rows keep tableIndex 0.
    EXPECT_EQ(record.tableIndex, 140);
    EXPECT_EQ(record.cas, "7647-14-5");
    EXPECT_EQ(record.densityLimit, 26);
}

TEST(LookupCompound, SeveralMatchesGiveTheFirstAndWriteTheCandidates)
{
    CompoundTable table;
    for (int i = 0; i < table.count(); ++i)
        table.displayOrder()[static_cast<std::size_t>(i)] = 175 - i;
    int matches = -1;
    const auto record = lookUp(180.156, table, matches);
    EXPECT_EQ(matches, 2);
    EXPECT_EQ(record.name, "Fructose");
    EXPECT_EQ(record.tableIndex, 55);
    // The two candidates, 55 and 56, go to slots 0 and 1, and every later slot keeps its reversed
    // value.
    EXPECT_EQ(table.displayOrder()[0], 55);
    EXPECT_EQ(table.displayOrder()[1], 56);
    for (int i = 2; i < table.count(); ++i)
        EXPECT_EQ(table.displayOrder()[static_cast<std::size_t>(i)], 175 - i);

    const auto butanol = lookUp(74.122, table, matches);
    EXPECT_EQ(matches, 3);
    EXPECT_EQ(butanol.name, "Butan-1-ol");
    // With three matches, the record is the first, and the other two follow it in displayOrder.
    EXPECT_EQ(table.row(table.displayOrder()[1]).name, "Ethyl ether");
    EXPECT_EQ(table.row(table.displayOrder()[2]).name, "Isobutanol");
}

TEST(LookupCompound, AKeyNotRoundedToThreeDecimalsMatchesNothing)
{
    CompoundTable table;
    int matches = -1;
    // Keys are compared at three decimals, so 44.0526 matches nothing. The record then gets the
    // "Unknown compound" name and weight 0, unlike the empty name that weight 0 gives.
    const auto record = lookUp(44.0526, table, matches);
    EXPECT_EQ(matches, 0);
    EXPECT_EQ(record.name, "Unknown compound");
    EXPECT_EQ(record.formulaWeight, 0);
    EXPECT_EQ(lookUp(44.053, table, matches).name, "Acetaldehyde");
}

TEST(CompoundTable, HoldsTheRowsInStoredOrder)
{
    const auto& rows = data::builtInCompounds();
    ASSERT_EQ(rows.size(), 176u);
    EXPECT_EQ(rows[0].name, "Acetaldehyde");
    EXPECT_EQ(rows[8].name, "Ammonia");
    EXPECT_EQ(rows[9].name, "Ammonium hydroxide");
    EXPECT_EQ(rows[10].name, "Ammonium acetate");
    EXPECT_EQ(rows[68].formula, "FeSO4+(NH4)2SO4");
    EXPECT_EQ(rows[175].name, "Zinc sulfate");
    std::set<std::string> names;
    for (const auto& row : rows) {
        EXPECT_TRUE(names.insert(row.name.str()).second) << row.name.str();
        EXPECT_GT(row.formulaWeight, 0) << row.name.str();
        // Stored rows carry tableIndex 0, and only a lookup sets it.
        EXPECT_EQ(row.tableIndex, 0);
    }
}

TEST(CompoundTable, KeepsATellingRowExactly)
{
    const auto& sulfate = data::builtInCompounds()[38];
    EXPECT_EQ(sulfate.name, "Chromium(III) sulfate");
    EXPECT_EQ(sulfate.densityTemperature, 15);
    EXPECT_EQ(sulfate.densityLimit, 40);
    EXPECT_EQ(sulfate.hydrateTenths, 180);
    EXPECT_EQ(sulfate.densityCoefficients[0], 0.9993591);
    EXPECT_EQ(sulfate.densityCoefficients[6], 2.81692e-11);
    const auto& acid = data::builtInCompounds()[162];
    EXPECT_EQ(acid.synonyms, "Sulphuric acid; Hydrogen sulfate; Dihydrogen sulfate; Oil of vitriol; Battery acid");
    EXPECT_EQ(acid.health, 3);
    EXPECT_EQ(acid.instability, 2);
    EXPECT_EQ(acid.special, 2);
    EXPECT_EQ(acid.reagentPercent, 96);
    EXPECT_EQ(acid.sourceKind, data::SourceKind::Solution);
}

TEST(Strings, NameHydratesAndSpecialHazards)
{
    EXPECT_EQ(data::hydrateName(50), "pentahydrate");
    // Zero waters give a single space, while 2.5 waters and negative counts have no name.
    EXPECT_EQ(data::hydrateName(0), " ");
    EXPECT_EQ(data::hydrateName(180), "octadecahydrate");
    EXPECT_EQ(data::hydrateName(200), "icosahydrate");
    EXPECT_FALSE(data::hydrateName(25).has_value());
    EXPECT_FALSE(data::hydrateName(-5).has_value());
    EXPECT_EQ(data::LoadString(10301), "Unknown compound");
    EXPECT_EQ(data::LoadString(10026), "Density is not defined!\nEnter a density value manualy.");
    EXPECT_FALSE(data::LoadString(10003).has_value());
    EXPECT_EQ(data::specialHazardCode(3), "OX,W");
    EXPECT_EQ(data::specialHazardCode(9), "");
}

TEST(FixedText, CutsAtItsCapacity)
{
    CompoundRecord record;
    record.name.assign(std::string(100, 'x'));
    // assign cuts the text at 61 characters.
    EXPECT_EQ(record.name.view().size(), 61u);
    record.name.assign("Short");
    EXPECT_EQ(record.name, "Short");
    // A shorter assign zeroes the bytes past its terminator too, so nothing of the earlier 100 x's
    // remains.
    EXPECT_EQ(record.name.chars[6], '\0');
}

} // namespace
