// Values with units as "brevant-calc prepare" takes them: "250 mL", "0,5 mol/L", "25 degC".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// A value with an optional unit: "250 mL", "0,5 mol/L", "98 %". The number is read like a typed field
// (first ',' as the decimal point); `number` keeps its text as typed.
struct ValueWithUnit {
    std::string number;
    std::string unit; // UTF-8, empty when none was given
};
std::optional<ValueWithUnit> splitValue(std::string_view text);

// The index of a unit spelled as in the unit tables (UTF-8) or in its ASCII form ("uL", "ug", "degC",
// "degF", "C", "F"); -1 when the table has no such unit. `table` is one of "volume", "concentration",
// "purity", "density", "temperature", "mass".
int unitIndex(std::string_view table, std::string_view spelling);

// The accepted spellings of a unit table, for messages.
std::string acceptedUnits(std::string_view table);

} // namespace cli
