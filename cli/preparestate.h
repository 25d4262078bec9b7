// The JSON form of a prepared problem for "brevant-calc prepare": written by --json, read back by --state.
#pragma once

#include "form/formcontroller.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace cli {

// What a run adds to a state beside the problem: the batch line it came from, the file its report went to.
struct StateExtras {
    int line = 0; // 0: not from a batch
    std::string savedAs;
};

// The whole state as a "brevant-problem" object: compound record, problem (units by index and by name),
// results (texts, labels, numbers and units), warnings, report. Texts in UTF-8.
nlohmann::ordered_json stateToJson(form::FormController& controller, const StateExtras& extras = {});

struct LoadedState {
    data::CompoundRecord compound;
    calc::SolutionProblem problem;
    std::optional<calc::AsPreparedInput> asPrepared; // the state's "asPrepared" record, when it has one
};

// Reads the "compound" and "problem" objects of such a state; a "format" or "version" other than this
// program's is refused, their absence is not. On failure returns nothing and sets `error` to one line
// naming the field at fault.
std::optional<LoadedState> stateFromJson(const nlohmann::json& json, std::string& error);

} // namespace cli
