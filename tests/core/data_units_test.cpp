/*
 * Checks the data module's unit tables (concentration, volume, mass, density and temperature),
 * their lookup helpers, the spelling table behind findUnit, and the Celsius conversions. Each
 * table row carries an abbreviation, a description and a factor, and concentration rows also carry
 * a family. The tests address rows by index, so reordering a table breaks them just as changing a
 * factor would. The lookups are expected to answer out-of-range indices with neutral values
 * instead of reading past a table.
 */
#include "data/units.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Units, TablesHoldTheirTextsAndFactors)
{
    // Row 0 is the plain fraction, and its abbreviation is a single space rather than empty;
    // purityUnits in the next test lists the same space.
    EXPECT_EQ(data::kConcentrationUnits[0].abbreviation, " ");
    // 453.59237 g per pound divided by 3.785411784 L per gallon is 119.8264, so mass-concentration
    // factors are in grams per litre.
    EXPECT_EQ(data::kConcentrationUnits[12].factor, 119.8264); // lb/gal
    EXPECT_EQ(data::kVolumeUnits[7].abbreviation, "gal");
    // The gallon factor is exactly the US gallon in litres, so volume factors are relative to the
    // litre.
    EXPECT_EQ(data::kVolumeUnits[7].factor, 3.785411784);
    // One cubic millimetre is one microlitre, so the two rows must carry identical factors,
    // compared exactly rather than against a literal.
    EXPECT_EQ(data::kVolumeUnits[3].factor, data::kVolumeUnits[0].factor); // mm3 and µL
    // Abbreviations are stored as single-byte text, so these comparisons are byte for byte and
    // depend on the literal's escape, not on the source file's encoding.
    EXPECT_EQ(data::kVolumeUnits[0].abbreviation, "\xB5L");
    EXPECT_EQ(data::kMassUnits[4].description, "Mass - unce (avoirdupois)");
    EXPECT_EQ(data::kDensityUnits[2].abbreviation, "kg/L");
    // The literal is split because a hex escape consumes every following hex digit, and "\xB0F"
    // would be read as one escape.
    EXPECT_EQ(data::kTemperatureUnits[2].abbreviation, "\xB0"
                                                       "F");
    EXPECT_EQ(data::kConcentrationUnits[6].abbreviation, "M");
    // "M" at index 6 is a second row for mol/L at index 5 and must scale identically.
    EXPECT_EQ(data::kConcentrationUnits[6].factor, data::kConcentrationUnits[5].factor);
}

TEST(Units, FamiliesComeFromTheTable)
{
    using F = data::ConcentrationFamily;
    // Expected family for each of the twenty concentration rows in index order; index 7 is the
    // only molality.
    const F expected[20] = {
        F::MassFraction,        F::MassFraction,        F::MassFraction,        F::MassFraction,
        F::AmountConcentration, F::AmountConcentration, F::AmountConcentration, F::Molality,
        F::MassConcentration,   F::MassConcentration,   F::MassConcentration,   F::MassConcentration,
        F::MassConcentration,   F::MassConcentration,   F::MassConcentration,   F::MassConcentration,
        F::AmountConcentration, F::AmountConcentration, F::MassFraction,        F::MassConcentration};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(data::concentrationFamily(i), expected[i]) << i;
    // Indices past either end report Unknown rather than reading outside the table.
    EXPECT_EQ(data::concentrationFamily(20), F::Unknown);
    EXPECT_EQ(data::concentrationFamily(-1), F::Unknown);
    // An out-of-range index yields 1.0, which leaves a value unchanged when multiplied.
    EXPECT_EQ(data::concentrationFactor(99), 1.0);
    EXPECT_EQ(data::volumeUnit(10), nullptr);
    // abbreviation and description accept the null pointer that an out-of-range lookup returns and
    // give empty text.
    EXPECT_EQ(data::abbreviation(data::volumeUnit(10)), "");
    EXPECT_EQ(data::description(data::massUnit(-1)), "");
    // ppb is a mass fraction but no purity: the purity box keeps its four units.
    EXPECT_TRUE(data::isMassFraction(18));
    EXPECT_FALSE(data::isPurityUnit(18));
    // The purity list is exactly the first four mass-fraction rows, in table order, so ppb stays
    // out of it even though its family matches.
    EXPECT_EQ(data::abbreviations(data::purityUnits()), (std::vector<std::string>{" ", "%", "promil", "ppm"}));
}

// The units added after the first sixteen: the same factors as the units they scale.
TEST(Units, AddedUnitsScaleTheirFamilyBase)
{
    const auto& c = data::kConcentrationUnits;
    EXPECT_EQ(c[16].abbreviation, "\xB5mol/L");
    // Factors are relative to mol/L, so micromolar is 1e-6 and nanomolar is 1e-9.
    EXPECT_EQ(c[16].factor, 1e-6);
    EXPECT_EQ(c[17].abbreviation, "nmol/L");
    EXPECT_EQ(c[17].factor, 1e-9);
    EXPECT_EQ(c[18].abbreviation, "ppb");
    // ppb is relative to the plain fraction's factor, giving 1e-9.
    EXPECT_EQ(c[18].factor, 1e-9);
    EXPECT_EQ(c[19].abbreviation, "% w/v");
    EXPECT_EQ(c[19].factor, 10); // 1 g per 100 mL is 10 g/L
    // Any row added later must set both a description and a family, or this loop fails.
    for (const auto& unit : c) {
        EXPECT_FALSE(unit.description.empty()) << unit.abbreviation;
        EXPECT_NE(unit.family, data::ConcentrationFamily::Unknown) << unit.abbreviation;
    }
}

// Every everyday spelling, and what it must mean.
TEST(Units, SpellingsNameTheirUnits)
{
    using K = data::UnitKind;
    // One expected lookup: the kind limits which table and spellings are searched.
    struct Row {
        K kind;
        const char* spelling;
        const char* unit; // the abbreviation it must find; nullptr: none
    };
    // Derived mappings: 1 mg/mL is 1 g/L, 1 µg/mL is 1 mg/L, and 1 g/dL is 1 g per 100 mL, which
    // is % w/v. Matching is case-sensitive, so "mm" and "MM" find nothing, and a concentration
    // spelling such as "mM" finds nothing among volumes.
    const Row rows[] = {
        {K::Concentration, "mM", "mmol/L"},
        {K::Concentration, "mol/dm3", "mol/L"},
        {K::Concentration, "mol/dm\xB3", "mol/L"},
        {K::Concentration, "M", "M"},
        {K::Concentration, "g/dm3", "g/L"},
        {K::Concentration, "mg/mL", "g/L"},
        {K::Concentration, "\xB5g/mL", "mg/L"},
        {K::Concentration, "ug/mL", "mg/L"},
        {K::Concentration, "%w/w", "%"},
        {K::Concentration, "w/w %", "%"},
        {K::Concentration, "\xB5M", "\xB5mol/L"},
        {K::Concentration, "uM", "\xB5mol/L"},
        {K::Concentration, "nM", "nmol/L"},
        {K::Concentration, "g/dL", "% w/v"},
        {K::Concentration, "% w/v", "% w/v"},
        {K::Concentration, "fraction", " "},
        {K::Concentration, "\x89", "promil"},
        {K::Concentration, "MM", nullptr}, // case matters: megamolar is no unit here
        {K::Concentration, "mm", nullptr},
        {K::Concentration, "ppt", nullptr},
        {K::Concentration, "", nullptr},
        {K::Volume, "uL", "\xB5L"},
        {K::Volume, "ml", "mL"},
        {K::Volume, "dm\xB3", "dm3"},
        {K::Volume, "mM", nullptr},
        {K::Mass, "ug", "\xB5g"},
        {K::Density, "g/cm3", "g/mL"},
        {K::Density, "mg/mL", nullptr}, // a concentration's spelling is no density
        {K::Temperature, "degC",
         "\xB0"
         "C"},
        {K::Temperature, "F",
         "\xB0"
         "F"},
    };
    for (const Row& row : rows) {
        const int index = data::findUnit(row.kind, row.spelling);
        if (row.unit == nullptr) {
            EXPECT_EQ(index, -1) << row.spelling;
            continue;
        }
        // ASSERT stops the test before unitAt is called with -1, where it would return null and
        // the dereference would crash.
        ASSERT_GE(index, 0) << row.spelling;
        EXPECT_EQ(data::unitAt(row.kind, index)->abbreviation, row.unit) << row.spelling;
    }
}

// One table maps the spellings: none may name another unit's abbreviation of its kind or be listed twice,
// and a spelling's unit must exist, or input would silently mean another unit than the one written.
TEST(Units, SpellingTableIsUnambiguous)
{
    for (std::size_t i = 0; i < data::kUnitSpellings.size(); ++i) {
        const auto& entry = data::kUnitSpellings[i];
        // Every spelling must point at an existing row, checked before that row is used.
        ASSERT_NE(data::unitAt(entry.kind, entry.index), nullptr) << entry.spelling;
        // A spelling equal to a real abbreviation of its own kind would shadow or duplicate that
        // row.
        for (const auto& unit : data::unitTable(entry.kind))
            EXPECT_NE(unit.abbreviation, entry.spelling) << entry.spelling;
        // Every pair is compared once, with j starting past i, so each duplicate (kind, spelling)
        // is reported a single time.
        for (std::size_t j = i + 1; j < data::kUnitSpellings.size(); ++j) {
            const auto& other = data::kUnitSpellings[j];
            EXPECT_FALSE(other.kind == entry.kind && other.spelling == entry.spelling) << entry.spelling;
        }
    }
    using K = data::UnitKind;
    // unitName gives row 0 the name "fraction" instead of its space abbreviation.
    EXPECT_EQ(data::unitName(data::concentrationUnit(0)), "fraction");
    EXPECT_EQ(data::unitName(data::concentrationUnit(4)), "mmol/L");
    // The vector comparison is ordered, so the order of entries in kUnitSpellings decides the
    // order of otherSpellings.
    EXPECT_EQ(data::otherSpellings(K::Concentration, 4), (std::vector<std::string_view>{"mM", "mmol/dm3", "mmol/l"}));
    EXPECT_TRUE(data::otherSpellings(K::Concentration, 0).empty()); // "fraction" is its name
}

TEST(Units, ConvertTemperatures)
{
    // 293.16 − 20 shows that the Kelvin offset used is 273.16.
    EXPECT_DOUBLE_EQ(data::toCelsius(293.16, data::kKelvin), 20);
    // (68 − 32) × 5 / 9 = 20.
    EXPECT_DOUBLE_EQ(data::toCelsius(68, data::kFahrenheit), 20);
    EXPECT_DOUBLE_EQ(data::fromCelsius(20, data::kKelvin), 293.16);
    EXPECT_DOUBLE_EQ(data::fromCelsius(20, data::kFahrenheit), 68);
    // Exact equality: Celsius passes through without arithmetic.
    EXPECT_EQ(data::toCelsius(25, data::kCelsius), 25);
    // The Fahrenheit round trip must return within EXPECT_DOUBLE_EQ's few-ULP tolerance.
    EXPECT_DOUBLE_EQ(data::toCelsius(data::fromCelsius(37.5, data::kFahrenheit), data::kFahrenheit), 37.5);
}

} // namespace
