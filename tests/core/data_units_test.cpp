#include "data/units.h"

#include <gtest/gtest.h>

namespace {

TEST(Units, TablesHoldTheirTextsAndFactors)
{
    EXPECT_EQ(data::kConcentrationUnits[0].abbreviation, " ");
    EXPECT_EQ(data::kConcentrationUnits[12].factor, 119.8264); // lb/gal
    EXPECT_EQ(data::kVolumeUnits[7].abbreviation, "gal");
    EXPECT_EQ(data::kVolumeUnits[7].factor, 3.785411784);
    EXPECT_EQ(data::kVolumeUnits[3].factor, data::kVolumeUnits[0].factor); // mm3 and µL
    EXPECT_EQ(data::kVolumeUnits[0].abbreviation, "\xB5L");
    EXPECT_EQ(data::kMassUnits[4].description, "Mass - unce (avoirdupois)");
    EXPECT_EQ(data::kDensityUnits[2].abbreviation, "kg/L");
    EXPECT_EQ(data::kTemperatureUnits[2].abbreviation, "\xB0"
                                                       "F");
    EXPECT_EQ(data::kConcentrationUnits[6].abbreviation, "M");
    EXPECT_EQ(data::kConcentrationUnits[6].factor, data::kConcentrationUnits[5].factor);
}

TEST(Units, FamiliesFollowTheIndex)
{
    using F = data::ConcentrationFamily;
    const F expected[16] = {
        F::MassFraction,        F::MassFraction,        F::MassFraction,        F::MassFraction,
        F::AmountConcentration, F::AmountConcentration, F::AmountConcentration, F::Molality,
        F::MassConcentration,   F::MassConcentration,   F::MassConcentration,   F::MassConcentration,
        F::MassConcentration,   F::MassConcentration,   F::MassConcentration,   F::MassConcentration};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(data::concentrationFamily(i), expected[i]) << i;
    EXPECT_EQ(data::concentrationFamily(16), F::Unknown);
    EXPECT_EQ(data::concentrationFamily(-1), F::Unknown);
    EXPECT_EQ(data::concentrationFactor(99), 1.0);
    EXPECT_EQ(data::volumeUnit(10), nullptr);
}

TEST(Units, ConvertTemperatures)
{
    EXPECT_DOUBLE_EQ(data::toCelsius(293.16, data::kKelvin), 20);
    EXPECT_DOUBLE_EQ(data::toCelsius(68, data::kFahrenheit), 20);
    EXPECT_DOUBLE_EQ(data::fromCelsius(20, data::kKelvin), 293.16);
    EXPECT_DOUBLE_EQ(data::fromCelsius(20, data::kFahrenheit), 68);
    EXPECT_EQ(data::toCelsius(25, data::kCelsius), 25);
    EXPECT_DOUBLE_EQ(data::toCelsius(data::fromCelsius(37.5, data::kFahrenheit), data::kFahrenheit), 37.5);
}

} // namespace
