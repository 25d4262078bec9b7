// JSON form of a compound record for the command-line tool: every field under its own name, texts in UTF-8.
#pragma once

#include "data/compoundrecord.h"

#include <nlohmann/json.hpp>

namespace cli {

nlohmann::ordered_json compoundToJson(const data::CompoundRecord& record);

} // namespace cli
