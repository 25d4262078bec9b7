#include "data/units.h"

namespace data {

const std::array<UnitEntry, 3> kTemperatureUnits = {{
    {"\xB0"
     "C",
     1, "Temperature - degree Celsius"},
    {"K", 1, "Temperature - kelvin"},
    {"\xB0"
     "F",
     1.8, "Temperature - degree Fahrenheit"},
}};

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

const std::array<UnitEntry, 16> kConcentrationUnits = {{
    {" ", 1, "Mass fraction"},
    {"%", 0.01, "Mass fraction in percent"},
    {"promil", 0.001, "Mass fraction in parts per mille"},
    {"ppm", 1e-06, "Mass fraction in parts per million"},
    {"mmol/L", 0.001, "Amount concentration - milimole per liter (= milimole per cubic decimeter)"},
    {"mol/L", 1, "Amount concentration - mole per liter (= mole per cubic decimeter)"},
    {"M", 1, "Amount concentration - molarity (= mole per liter)"},
    {"mol/kg", 0.001, "Molality - mole per kilogram"},
    {"g/L", 1, "Mass concentration - gram per liter (= gram per cubic decimeter)"},
    {"g/mL", 1000, "Mass concentration - gram per milliliter (= gram per cubic centimeter)"},
    {"mg/L", 0.001, "Mass concentration - milligram per liter (= milligram per cubic decimeter)"},
    {"oz/gal", 7.489152, "Mass concentration - ounce (avoirdupois) per gallon (US, liq.)"},
    {"lb/gal", 119.8264, "Mass concentration - pound per gallon (US, liq.)"},
    {"oz/in3", 1729.994, "Mass concentration - ounce (avoirdupois) per cubic inch"},
    {"lb/ft3", 16.01846, "Mass concentration - pound per cubic foot"},
    {"lb/in3", 27679.9, "Mass concentration - pound per cubic inch"},
}};

namespace {

template <std::size_t N>
const UnitEntry* entry(const std::array<UnitEntry, N>& table, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[static_cast<std::size_t>(index)] : nullptr;
}

double factorOf(const UnitEntry* unit)
{
    return unit ? unit->factor : 1.0;
}

} // namespace

ConcentrationFamily concentrationFamily(int index)
{
    if (index < 0 || index > 15)
        return ConcentrationFamily::Unknown;
    if (index <= 3)
        return ConcentrationFamily::MassFraction;
    if (index <= 6)
        return ConcentrationFamily::AmountConcentration;
    if (index == 7)
        return ConcentrationFamily::Molality;
    return ConcentrationFamily::MassConcentration;
}

const UnitEntry* temperatureUnit(int index)
{
    return entry(kTemperatureUnits, index);
}
const UnitEntry* massUnit(int index)
{
    return entry(kMassUnits, index);
}
const UnitEntry* densityUnit(int index)
{
    return entry(kDensityUnits, index);
}
const UnitEntry* volumeUnit(int index)
{
    return entry(kVolumeUnits, index);
}
const UnitEntry* concentrationUnit(int index)
{
    return entry(kConcentrationUnits, index);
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
    switch (temperatureUnitIndex) {
    case kKelvin:
        return celsius + kKelvinOffset;
    case kFahrenheit:
        return celsius * 1.8 + 32;
    default:
        return celsius;
    }
}

} // namespace data
