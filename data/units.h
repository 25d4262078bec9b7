// The five unit tables (temperature, mass, density, volume, concentration) with their factors to the base
// units: degree Celsius, gram, gram per litre, litre, and per concentration family a fraction, mol/L,
// mol/g or g/L. A unit is stored as its index in its table, which is also its place in the unit box.
// Beside them, the everyday spellings that typed input accepts for the same units ("mM" for mmol/L).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

enum class ConcentrationFamily { MassFraction, AmountConcentration, Molality, MassConcentration, Unknown };

struct UnitEntry {
    std::string_view abbreviation; // Windows-1252 ("\xB5g" is µg)
    double factor;                 // to the base unit: value * factor; from it: value / factor
    std::string_view description;  // the unit box's tooltip
    // The concentration table's family of the unit (what its base unit is); Unknown in the other tables.
    ConcentrationFamily family = ConcentrationFamily::Unknown;
};

extern const std::array<UnitEntry, 3> kTemperatureUnits;
extern const std::array<UnitEntry, 6> kMassUnits;
extern const std::array<UnitEntry, 8> kDensityUnits;
extern const std::array<UnitEntry, 10> kVolumeUnits;
// The 16 units of the four families, then those added later (µmol/L, nmol/L, ppb, % w/v): a saved problem's
// index keeps its meaning, so new units only ever go at the end. The first four are the purity table.
extern const std::array<UnitEntry, 20> kConcentrationUnits;
inline constexpr int kPurityUnitCount = 4;

enum class UnitKind { Temperature, Mass, Density, Volume, Concentration };

// The whole table of a kind; purityUnits() is the first kPurityUnitCount rows of the concentration table.
std::span<const UnitEntry> unitTable(UnitKind kind);
std::span<const UnitEntry> purityUnits();

// The family of a concentration unit index, from its table row; an index outside the table is no known unit.
ConcentrationFamily concentrationFamily(int index);
inline bool isMassFraction(int index)
{
    return concentrationFamily(index) == ConcentrationFamily::MassFraction;
}
// An index the purity box lists.
inline bool isPurityUnit(int index)
{
    return index >= 0 && index < kPurityUnitCount;
}

// Table entry by index, or nullptr for an index outside the table.
const UnitEntry* temperatureUnit(int index);
const UnitEntry* massUnit(int index);
const UnitEntry* densityUnit(int index);
const UnitEntry* volumeUnit(int index);
const UnitEntry* concentrationUnit(int index);
const UnitEntry* unitAt(UnitKind kind, int index);

// The entry's abbreviation and description, empty for nullptr (an index outside its table), so that a
// stray index prints nothing rather than crashing.
std::string_view abbreviation(const UnitEntry* unit);
std::string_view description(const UnitEntry* unit);
// The abbreviations of a table in its order: the items of its unit box.
std::vector<std::string> abbreviations(std::span<const UnitEntry> table);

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

// A spelling of a unit that is not its abbreviation: how chemists, biologists and plain ASCII write it.
struct UnitSpelling {
    UnitKind kind;
    std::string_view spelling; // Windows-1252
    int index;                 // the unit in the kind's table
};
extern const std::span<const UnitSpelling> kUnitSpellings;

// The index of the unit of that kind spelled `spelling` (Windows-1252), as its abbreviation or as one of
// kUnitSpellings; case matters (mM is not MM). A superscript three reads as 3 ("dm\xB3"). The mass
// fraction's abbreviation, a single blank, is spelled "fraction". -1 when no unit of the kind is so spelled.
int findUnit(UnitKind kind, std::string_view spelling);

// The spelling by which typed input names a unit: its abbreviation, or "fraction" for the blank one.
std::string_view unitName(const UnitEntry* unit);

// The spellings of the unit at `index` other than its name, in the table's order.
std::vector<std::string_view> otherSpellings(UnitKind kind, int index);

} // namespace data
