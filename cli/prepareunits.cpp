/*
 * Splits a typed value such as "0,5 mol/L" into its number text and unit, refusing input whose
 * number was not read whole.
 */
#include "cli/prepareunits.h"

#include "text/numbers.h"

#include <cctype>
#include <cmath>

namespace cli {

// Trace for "0,5 mol/L": the comma becomes a point, three characters are read, `number` keeps
// "0,5" and `unit` becomes "mol/L".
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

} // namespace cli
