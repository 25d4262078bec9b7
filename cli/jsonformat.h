// The head of every JSON object brevant-calc writes: its format's name and version, so that a program reading
// a mixed stream (a batch's results and its errors) can tell the objects apart, and a reader of a later
// version can refuse what it does not know. docs/schema/brevant.schema.json describes each format.
#pragma once

#include "form/problemfile.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace cli {

// Every format brevant-calc writes shares the problem file's version.
inline constexpr int kJsonVersion = form::kProblemVersion;

// {"format": format, "version": 1}, to which the caller adds the object's own fields.
inline nlohmann::ordered_json formatObject(std::string_view format)
{
    nlohmann::ordered_json object;
    object["format"] = format;
    object["version"] = kJsonVersion;
    return object;
}

} // namespace cli
