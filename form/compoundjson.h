// JSON form of a compound record, for brevant-calc and problem files: every field under its own name, texts
// in UTF-8.
#pragma once

#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <nlohmann/json.hpp>

namespace form {

// A row of the table: taken as it is supplied, made up with water.
nlohmann::ordered_json compoundToJson(const data::CompoundRecord& record);
// The current compound with the source and diluent the problem takes it with, which state files keep with
// the compound as "sourceKind" (0 solid, 1 solution) and "diluentKind" (0 water, 4 second solution).
nlohmann::ordered_json compoundToJson(const data::CompoundRecord& record, calc::SourceKind source,
                                      calc::DiluentKind diluent);

} // namespace form
