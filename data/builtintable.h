// The built-in compound table: 176 rows in stored order, compiled in from data/compounds.tsv.
#pragma once

#include "data/compoundrecord.h"

#include <array>

namespace data {

inline constexpr int kBuiltInCompoundCount = 176;

// The rows as built in; the program works on a copy (CompoundTable).
const std::array<CompoundRecord, kBuiltInCompoundCount>& builtInCompounds();

} // namespace data
