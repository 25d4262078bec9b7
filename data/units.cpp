/*
 * Defines the five unit tables and the extra spellings, and the lookups over them. An index picks
 * a row through unitAt, which returns nullptr outside the table; the factor, abbreviation and
 * description helpers turn that nullptr into 1 or empty text. findUnit turns typed text into an
 * index, and otherSpellings goes back from an index to its spellings. Temperatures carry an
 * offset, so toCelsius and fromCelsius convert them by index rather than by factor.
 */
#include "data/units.h"

namespace data {

// Row order must match TemperatureUnitIndex (kCelsius 0, kKelvin 1, kFahrenheit 2), because
// toCelsius and fromCelsius switch on those indices rather than using the factor.
const std::array<UnitEntry, 3> kTemperatureUnits = {{
    {"\xB0"
     "C",
     1, "Temperature - degree Celsius"},
    {"K", 1, "Temperature - kelvin"},
    {"\xB0"
     "F",
     1.8, "Temperature - degree Fahrenheit"},
}};

// Factors to grams: 2 kg times 1000 is 2000 g, and 8 oz times 28.34952 is about 226.8 g.
const std::array<UnitEntry, 6> kMassUnits = {{
    {"\xB5"
     "g",
     1e-06, "Mass - microgram"},
    {"mg", 0.001, "Mass - milligram"},
    {"g", 1, "Mass - gram"},
    {"kg", 1000, "Mass - kilogram"},
    {"oz", 28.34952, "Mass - unce (avoirdupois)"},
    {"lb", 453.59237, "Mass - pound (avoirdupois)"},
}};

// Factors to grams per litre: 1.2 g/mL times 1000 is 1200 g/L.
const std::array<UnitEntry, 8> kDensityUnits = {{
    {"g/mL", 1000, "Density - gram per milliliter (= gram per cubic centimeter)"},
    {"g/L", 1, "Density - gram per liter (= gram per cubic decimeter)"},
    {"kg/L", 1000, "Density - kilogram per liter (= kilogram per cubic decimeter)"},
    {"oz/gal", 7.489152, "Density - ounce (avoirdupois) per gallon (US, liq.)"},
    {"lb/gal", 119.8264, "Density - pound per gallon (US, liq.)"},
    {"oz/in3", 1729.994, "Density - ounce (avoirdupois) per cubic inch"},
    {"lb/ft3", 16.01846, "Density - pound per cubic foot"},
    {"lb/in3", 27679.9, "Density - pound per cubic inch"},
}};

// Factors to litres: 250 mL times 0.001 is 0.25 L; the cubic rows repeat the factors of the first
// three.
const std::array<UnitEntry, 10> kVolumeUnits = {{
    {"\xB5"
     "L",
     1e-06, "Volume - microliter"},
    {"mL", 0.001, "Volume - milliliter"},
    {"L", 1, "Volume - liter"},
    {"mm3", 1e-06, "Volume - cubic milliliter"},
    {"cm3", 0.001, "Volume - cubic centimeter"},
    {"dm3", 1, "Volume - cubic decimeter"},
    {"fl oz", 0.02957353, "Volume - fluid ounce"},
    {"gal", 3.785411784, "Volume - gallon (US, liq.)"},
    {"ft3", 28.31685, "Volume - cubic foot"},
    {"in3", 0.01638706, "Volume - cubic inch"},
}};

// Each factor goes to the base unit of the row's family: 5 % times 0.01 is a fraction of 0.05, and
// 0.9 % w/v times 10 is 9 g/L. g/L and g/mL are also density abbreviations, so every lookup names
// its kind.
const std::array<UnitEntry, 20> kConcentrationUnits = {{
    {" ", 1, "Mass fraction", ConcentrationFamily::MassFraction},
    {"%", 0.01, "Mass fraction in percent", ConcentrationFamily::MassFraction},
    {"promil", 0.001, "Mass fraction in parts per mille", ConcentrationFamily::MassFraction},
    {"ppm", 1e-06, "Mass fraction in parts per million", ConcentrationFamily::MassFraction},
    {"mmol/L", 0.001, "Amount concentration - milimole per liter (= milimole per cubic decimeter)",
     ConcentrationFamily::AmountConcentration},
    {"mol/L", 1, "Amount concentration - mole per liter (= mole per cubic decimeter)",
     ConcentrationFamily::AmountConcentration},
    {"M", 1, "Amount concentration - molarity (= mole per liter)", ConcentrationFamily::AmountConcentration},
    {"mol/kg", 0.001, "Molality - mole per kilogram", ConcentrationFamily::Molality},
    {"g/L", 1, "Mass concentration - gram per liter (= gram per cubic decimeter)",
     ConcentrationFamily::MassConcentration},
    {"g/mL", 1000, "Mass concentration - gram per milliliter (= gram per cubic centimeter)",
     ConcentrationFamily::MassConcentration},
    {"mg/L", 0.001, "Mass concentration - milligram per liter (= milligram per cubic decimeter)",
     ConcentrationFamily::MassConcentration},
    {"oz/gal", 7.489152, "Mass concentration - ounce (avoirdupois) per gallon (US, liq.)",
     ConcentrationFamily::MassConcentration},
    {"lb/gal", 119.8264, "Mass concentration - pound per gallon (US, liq.)", ConcentrationFamily::MassConcentration},
    {"oz/in3", 1729.994, "Mass concentration - ounce (avoirdupois) per cubic inch",
     ConcentrationFamily::MassConcentration},
    {"lb/ft3", 16.01846, "Mass concentration - pound per cubic foot", ConcentrationFamily::MassConcentration},
    {"lb/in3", 27679.9, "Mass concentration - pound per cubic inch", ConcentrationFamily::MassConcentration},
    // Added after the first sixteen, for the dilute solutions of biochemistry and trace analysis and for the
    // percent of pharmacy and the clinic (gram per 100 mL).
    {"\xB5"
     "mol/L",
     1e-06, "Amount concentration - micromole per liter (= micromole per cubic decimeter)",
     ConcentrationFamily::AmountConcentration},
    {"nmol/L", 1e-09, "Amount concentration - nanomole per liter (= nanomole per cubic decimeter)",
     ConcentrationFamily::AmountConcentration},
    {"ppb", 1e-09, "Mass fraction in parts per billion", ConcentrationFamily::MassFraction},
    {"% w/v", 10, "Mass concentration - percent weight per volume (= gram per deciliter)",
     ConcentrationFamily::MassConcentration},
}};

// Each spelling names one unit of its kind; none is another unit's abbreviation of the same kind.
namespace {

using K = UnitKind;
// Indices of rows 16, 17 and 19 of kConcentrationUnits, which sit after the first sixteen; a row
// inserted before them would shift what these names point at.
constexpr int kMicroMolar = 16;
constexpr int kNanoMolar = 17;
constexpr int kWeightPerVolume = 19;

// Each entry maps a spelling to a row index in its kind's table. findUnit tries abbreviations
// first, so an entry equal to an abbreviation of its own kind would never be reached. The same
// text may sit under two kinds, as g/l does for density row 1 and concentration row 8. Matching is
// exact, so each case and dm3 variant is listed separately.
constexpr UnitSpelling kSpellings[] = {
    // ASCII for the unit boxes' own µ and °, and a word for the blank.
    {K::Volume, "uL", 0},
    {K::Mass, "ug", 0},
    {K::Temperature, "C", kCelsius},
    {K::Temperature, "degC", kCelsius},
    {K::Temperature, "F", kFahrenheit},
    {K::Temperature, "degF", kFahrenheit},
    {K::Concentration, "fraction", 0},
    // A litre is also a cubic decimetre and often written with a small l.
    {K::Volume, "\xB5l", 0},
    {K::Volume, "ul", 0},
    {K::Volume, "ml", 1},
    {K::Volume, "l", 2},
    {K::Density, "g/cm3", 0},
    {K::Density, "g/ml", 0},
    {K::Density, "g/dm3", 1},
    {K::Density, "g/l", 1},
    {K::Density, "kg/dm3", 2},
    {K::Density, "kg/l", 2},
    // Mass fraction.
    {K::Concentration, "%w/w", 1},
    {K::Concentration, "% w/w", 1},
    {K::Concentration, "w/w %", 1},
    {K::Concentration, "w/w%", 1},
    {K::Concentration, "\x89", 2}, // the per mille sign
    // Amount concentration: molar (M) and its parts, and the litre as dm3.
    {K::Concentration, "mM", 4},
    {K::Concentration, "mmol/dm3", 4},
    {K::Concentration, "mmol/l", 4},
    {K::Concentration, "mol/dm3", 5},
    {K::Concentration, "mol/l", 5},
    {K::Concentration, "\xB5M", kMicroMolar},
    {K::Concentration, "uM", kMicroMolar},
    {K::Concentration, "umol/L", kMicroMolar},
    {K::Concentration, "\xB5mol/dm3", kMicroMolar},
    {K::Concentration, "\xB5mol/l", kMicroMolar},
    {K::Concentration, "umol/l", kMicroMolar},
    {K::Concentration, "nM", kNanoMolar},
    {K::Concentration, "nmol/dm3", kNanoMolar},
    {K::Concentration, "nmol/l", kNanoMolar},
    // Mass concentration: mg/mL is g/L and µg/mL is mg/L, the same factors.
    {K::Concentration, "g/dm3", 8},
    {K::Concentration, "g/l", 8},
    {K::Concentration, "mg/mL", 8},
    {K::Concentration, "mg/ml", 8},
    {K::Concentration, "g/cm3", 9},
    {K::Concentration, "g/ml", 9},
    {K::Concentration, "mg/dm3", 10},
    {K::Concentration, "mg/l", 10},
    {K::Concentration, "\xB5g/mL", 10},
    {K::Concentration, "ug/mL", 10},
    {K::Concentration, "\xB5g/ml", 10},
    {K::Concentration, "ug/ml", 10},
    {K::Concentration, "g/dL", kWeightPerVolume},
    {K::Concentration, "g/dl", kWeightPerVolume},
    {K::Concentration, "g/100 mL", kWeightPerVolume},
    {K::Concentration, "g/100mL", kWeightPerVolume},
    {K::Concentration, "%w/v", kWeightPerVolume},
    {K::Concentration, "w/v %", kWeightPerVolume},
    {K::Concentration, "w/v%", kWeightPerVolume},
};

} // namespace

// A span, so the header need not carry the table's length.
const std::span<const UnitSpelling> kUnitSpellings = kSpellings;

namespace {

double factorOf(const UnitEntry* unit)
{
    return unit ? unit->factor : 1.0;
}

} // namespace

std::span<const UnitEntry> unitTable(UnitKind kind)
{
    // Concentration leaves the switch, and any enum value outside the five cases also reaches the
    // return below, so every path returns a table.
    switch (kind) {
    case UnitKind::Temperature:
        return kTemperatureUnits;
    case UnitKind::Mass:
        return kMassUnits;
    case UnitKind::Density:
        return kDensityUnits;
    case UnitKind::Volume:
        return kVolumeUnits;
    case UnitKind::Concentration:
        break;
    }
    return kConcentrationUnits;
}

std::span<const UnitEntry> purityUnits()
{
    // A view of rows 0 to 3 (fraction, %, promil, ppm), so a purity index and a concentration
    // index name the same unit.
    return std::span<const UnitEntry>(kConcentrationUnits).first(kPurityUnitCount);
}

const UnitEntry* unitAt(UnitKind kind, int index)
{
    const auto table = unitTable(kind);
    // Negative indices are rejected before the cast to size_t; temperature index 3 is past a
    // three-row table and gives nullptr.
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? &table[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

ConcentrationFamily concentrationFamily(int index)
{
    // Example: index 7 is mol/kg, which is Molality; index 20 or -1 gives nullptr and so Unknown.
    const UnitEntry* unit = concentrationUnit(index);
    return unit ? unit->family : ConcentrationFamily::Unknown;
}

std::string_view abbreviation(const UnitEntry* unit)
{
    return unit ? unit->abbreviation : std::string_view();
}

std::string_view description(const UnitEntry* unit)
{
    return unit ? unit->description : std::string_view();
}

std::vector<std::string> abbreviations(std::span<const UnitEntry> table)
{
    std::vector<std::string> items;
    for (const UnitEntry& unit : table)
        items.emplace_back(unit.abbreviation);
    return items;
}

// The five per-kind accessors only fix the kind for unitAt, and the five factor functions below
// pass their result through factorOf.
const UnitEntry* temperatureUnit(int index)
{
    return unitAt(UnitKind::Temperature, index);
}
const UnitEntry* massUnit(int index)
{
    return unitAt(UnitKind::Mass, index);
}
const UnitEntry* densityUnit(int index)
{
    return unitAt(UnitKind::Density, index);
}
const UnitEntry* volumeUnit(int index)
{
    return unitAt(UnitKind::Volume, index);
}
const UnitEntry* concentrationUnit(int index)
{
    return unitAt(UnitKind::Concentration, index);
}

double temperatureFactor(int index)
{
    return factorOf(temperatureUnit(index));
}
double massFactor(int index)
{
    return factorOf(massUnit(index));
}
double densityFactor(int index)
{
    return factorOf(densityUnit(index));
}
double volumeFactor(int index)
{
    return factorOf(volumeUnit(index));
}
double concentrationFactor(int index)
{
    return factorOf(concentrationUnit(index));
}

double toCelsius(double value, int temperatureUnitIndex)
{
    // Example: 300 K gives 300 - 273.16 = 26.84 °C, and 212 °F gives (212 - 32) / 1.8 = 100 °C;
    // kCelsius and any unknown index return the value unchanged.
    switch (temperatureUnitIndex) {
    case kKelvin:
        return value - kKelvinOffset;
    case kFahrenheit:
        return (value - 32) / 1.8;
    default:
        return value;
    }
}

double fromCelsius(double celsius, int temperatureUnitIndex)
{
    // The inverse of toCelsius: 100 °C gives 373.16 K, or 100 * 1.8 + 32 = 212 °F.
    switch (temperatureUnitIndex) {
    case kKelvin:
        return celsius + kKelvinOffset;
    case kFahrenheit:
        return celsius * 1.8 + 32;
    default:
        return celsius;
    }
}

int findUnit(UnitKind kind, std::string_view spelling)
{
    // Rewriting bytes needs an owned copy. The rewrite runs before both searches, so it applies to
    // abbreviations and to kUnitSpellings alike.
    std::string wanted(spelling);
    for (char& c : wanted) {
        if (c == '\xB3')
            c = '3';
    }
    const auto table = unitTable(kind);
    // Abbreviations win over kUnitSpellings, and the first matching row wins: M gives
    // concentration row 6 here, while mol/dm3 is found only by the second loop and gives 5.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].abbreviation == wanted)
            return static_cast<int>(i);
    }
    for (const UnitSpelling& entry : kUnitSpellings) {
        if (entry.kind == kind && entry.spelling == wanted)
            return entry.index;
    }
    // No match in either search, which includes a spelling asked under the wrong kind, such as
    // g/ml as Mass.
    return -1;
}

std::string_view unitName(const UnitEntry* unit)
{
    // This compares addresses, so only a pointer to concentration row 0 gets fraction; nullptr
    // gives empty text through abbreviation.
    if (unit == &kConcentrationUnits[0])
        return "fraction";
    return abbreviation(unit);
}

std::vector<std::string_view> otherSpellings(UnitKind kind, int index)
{
    // Spellings equal to the name are dropped, so concentration row 0 loses fraction and has none
    // left. Index 5 (mol/L) gives mol/dm3 and mol/l in kSpellings order, and an index outside the
    // table gives an empty list.
    const std::string_view name = unitName(unitAt(kind, index));
    std::vector<std::string_view> spellings;
    for (const UnitSpelling& entry : kUnitSpellings) {
        if (entry.kind == kind && entry.index == index && entry.spelling != name)
            spellings.push_back(entry.spelling);
    }
    return spellings;
}

} // namespace data
