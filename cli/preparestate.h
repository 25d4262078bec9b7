// The JSON form of a prepared problem for "brevant-calc prepare": written by --json, read back by --state.
#pragma once

#include "form/formcontroller.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace cli {

// The whole state: compound record, problem, results and labels, report. Texts in UTF-8.
nlohmann::ordered_json stateToJson(form::FormController& controller);

struct LoadedState {
    data::CompoundRecord compound;
    calc::SolutionProblem problem;
};

// Reads the "compound" and "problem" objects of such a state. On failure returns nothing and sets `error`
// to one line naming the field at fault.
std::optional<LoadedState> stateFromJson(const nlohmann::json& json, std::string& error);

} // namespace cli
