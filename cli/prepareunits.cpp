#include "cli/prepareunits.h"

#include "text/cp1252.h"
#include "text/numbers.h"

#include <cctype>
#include <cmath>

namespace cli {

namespace {

std::span<const data::UnitEntry> unitsOf(UnitChoice choice)
{
    return choice.purityOnly ? data::purityUnits() : data::unitTable(choice.kind);
}

} // namespace

std::string acceptedUnits(UnitChoice choice)
{
    std::string list;
    for (const data::UnitEntry& unit : unitsOf(choice)) {
        if (!list.empty())
            list += ", ";
        list += text::toUtf8(data::unitName(&unit));
    }
    return list + " (other spellings: brevant-calc units)";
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

int unitIndex(UnitChoice choice, std::string_view spelling)
{
    // Greek keyboards and some fonts give the letter mu (U+03BC) where the micro sign (U+00B5) is meant.
    std::string utf8(spelling);
    for (std::size_t at = utf8.find("\xCE\xBC"); at != std::string::npos; at = utf8.find("\xCE\xBC", at))
        utf8.replace(at, 2, "\xC2\xB5");
    const int index = data::findUnit(choice.kind, text::fromUtf8(utf8));
    if (choice.purityOnly && !data::isPurityUnit(index))
        return -1;
    return index;
}

} // namespace cli
