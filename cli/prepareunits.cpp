#include "cli/prepareunits.h"

#include "data/units.h"
#include "text/cp1252.h"
#include "text/numbers.h"

#include <array>
#include <cctype>
#include <cmath>

namespace cli {

namespace {

template <std::size_t N>
int findUnit(const std::array<data::UnitEntry, N>& table, std::string_view cp1252, std::size_t count = N)
{
    for (std::size_t i = 0; i < count && i < N; ++i) {
        if (table[i].abbreviation == cp1252)
            return static_cast<int>(i);
    }
    return -1;
}

template <std::size_t N>
std::string unitList(const std::array<data::UnitEntry, N>& table, std::size_t count = N)
{
    std::string list;
    for (std::size_t i = 0; i < count && i < N; ++i) {
        if (table[i].abbreviation == " ")
            continue;
        if (!list.empty())
            list += ", ";
        list += text::toUtf8(table[i].abbreviation);
    }
    return list;
}

} // namespace

std::string acceptedUnits(std::string_view table)
{
    if (table == "volume")
        return unitList(data::kVolumeUnits) + " (uL)";
    if (table == "concentration")
        return unitList(data::kConcentrationUnits) + ", fraction";
    if (table == "purity")
        return unitList(data::kConcentrationUnits, data::kPurityUnitCount) + ", fraction";
    if (table == "density")
        return unitList(data::kDensityUnits);
    if (table == "temperature")
        return unitList(data::kTemperatureUnits) + " (C, degC, F, degF)";
    return unitList(data::kMassUnits) + " (ug)";
}

std::optional<ValueWithUnit> splitValue(std::string_view value)
{
    std::string number(value);
    const auto comma = number.find(',');
    if (comma != std::string::npos)
        number[comma] = '.';
    std::size_t consumed = 0;
    const double parsed = text::parseDecimal(number, &consumed);
    if (consumed == 0 || !std::isfinite(parsed))
        return std::nullopt;
    ValueWithUnit result;
    result.number = std::string(value.substr(0, consumed));
    std::string_view rest = value.substr(consumed);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    // A number directly followed by more digits or a point was not read whole ("1.2.3").
    if (!rest.empty() && rest.size() == value.size() - consumed &&
        (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.' || rest.front() == ','))
        return std::nullopt;
    result.unit = std::string(rest);
    return result;
}

int unitIndex(std::string_view table, std::string_view spelling)
{
    std::string unit = text::fromUtf8(spelling);
    if (unit == "uL")
        unit = "\xB5L";
    else if (unit == "ug")
        unit = "\xB5g";
    else if (unit == "C" || unit == "degC")
        unit = "\xB0"
               "C";
    else if (unit == "F" || unit == "degF")
        unit = "\xB0"
               "F";
    else if (unit == "fraction")
        unit = " ";
    if (table == "volume")
        return findUnit(data::kVolumeUnits, unit);
    if (table == "concentration")
        return findUnit(data::kConcentrationUnits, unit);
    if (table == "purity")
        return findUnit(data::kConcentrationUnits, unit, data::kPurityUnitCount);
    if (table == "density")
        return findUnit(data::kDensityUnits, unit);
    if (table == "temperature")
        return findUnit(data::kTemperatureUnits, unit);
    if (table == "mass")
        return findUnit(data::kMassUnits, unit);
    return -1;
}

} // namespace cli
