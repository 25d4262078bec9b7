// Values with units as "brevant-calc prepare" takes them: "250 mL", "0,5 mol/L", "25 degC", "1 mM".
#pragma once

#include "form/unitspelling.h"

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

// The unit spellings live in the core, where problem files read them too.
using form::acceptedUnits;
using form::UnitChoice;
using form::unitIndex;

} // namespace cli
