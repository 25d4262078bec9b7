// Values with units as "brevant-calc prepare" takes them: "250 mL", "0,5 mol/L", "25 degC", "1 mM".
#pragma once

#include "data/units.h"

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

// What a value's unit may be: a unit of one table, or for the purity only the purity box's units.
struct UnitChoice {
    data::UnitKind kind;
    bool purityOnly = false;
};

// The index of a unit spelled (UTF-8) as in the unit tables or as one of the everyday spellings of
// data::kUnitSpellings ("mM", "uL", "degC"); the Greek mu reads as the micro sign. -1 when the choice has
// no such unit.
int unitIndex(UnitChoice choice, std::string_view spelling);

// The units of a choice by their names (UTF-8), for messages.
std::string acceptedUnits(UnitChoice choice);

} // namespace cli
