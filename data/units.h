// The five unit tables (temperature, mass, density, volume, concentration) with their factors to the base
// units: degree Celsius, gram, gram per litre, litre, and per concentration family a fraction, mol/L,
// mol/g or g/L. A unit is stored as its index in its table, which is also its place in the unit box.
#pragma once

#include <array>
#include <string_view>

namespace data {

struct UnitEntry {
    std::string_view abbreviation; // Windows-1252 ("\xB5g" is µg)
    double factor;                 // to the base unit: value * factor; from it: value / factor
    std::string_view description;  // the unit box's tooltip
};

extern const std::array<UnitEntry, 3> kTemperatureUnits;
extern const std::array<UnitEntry, 6> kMassUnits;
extern const std::array<UnitEntry, 8> kDensityUnits;
extern const std::array<UnitEntry, 10> kVolumeUnits;
// Indexes 0..3 mass fraction (also the whole purity table), 4..6 amount concentration, 7 molality,
// 8..15 mass concentration.
extern const std::array<UnitEntry, 16> kConcentrationUnits;
inline constexpr int kPurityUnitCount = 4;

enum class ConcentrationFamily { MassFraction, AmountConcentration, Molality, MassConcentration, Unknown };

// The family of a concentration unit index; an index outside 0..15 is no known unit.
ConcentrationFamily concentrationFamily(int index);
inline bool isMassFraction(int index)
{
    return concentrationFamily(index) == ConcentrationFamily::MassFraction;
}

// Table entry by index, or nullptr for an index outside the table.
const UnitEntry* temperatureUnit(int index);
const UnitEntry* massUnit(int index);
const UnitEntry* densityUnit(int index);
const UnitEntry* volumeUnit(int index);
const UnitEntry* concentrationUnit(int index);

// Factor of the unit, or 1 for an index outside the table, so that a stray index never divides by zero.
double temperatureFactor(int index);
double massFactor(int index);
double densityFactor(int index);
double volumeFactor(int index);
double concentrationFactor(int index);

inline constexpr double kKelvinOffset = 273.16; // the tables' offset between K and °C
enum TemperatureUnitIndex { kCelsius = 0, kKelvin = 1, kFahrenheit = 2 };

// A temperature in the unit with that index, to °C and back: K -+ 273.16; °F (t - 32) / 1.8 and
// t * 1.8 + 32. Any other index counts as °C.
double toCelsius(double value, int temperatureUnitIndex);
double fromCelsius(double celsius, int temperatureUnitIndex);

} // namespace data
