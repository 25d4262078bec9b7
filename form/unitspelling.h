// Units by the names people type: the unit tables' own names and the everyday spellings ("mM", "uL", "degC"),
// read by brevant-calc's options and by problem files alike.
#pragma once

#include "data/units.h"

#include <string>
#include <string_view>

namespace form {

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

} // namespace form
