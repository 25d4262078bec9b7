// A problem as a file: the JSON state that "brevant-calc prepare --json" prints and "--state" reads, and that
// the desktop program saves and opens ("Save Problem As...", "Open Problem..."). One implementation for both,
// so that a problem saved in the window runs on the command line with the same results and report, and back.
#pragma once

#include "data/compoundtable.h"
#include "form/formcontroller.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace form {

// The format's name and version, written at the head of every problem file. Files without them (written
// before they existed) still load.
inline constexpr std::string_view kProblemFormat = "brevant-problem";
inline constexpr int kProblemVersion = 1;
// The ending the desktop program proposes and the desktop's MIME type matches: "NaCl.brevant.json".
inline constexpr std::string_view kProblemFileSuffix = ".brevant.json";

// What a run adds to a state beside the problem: the batch line it came from, the file its report went to.
struct StateExtras {
    int line = 0; // 0: not from a batch
    std::string savedAs;
};

// The whole state as a "brevant-problem" object: compound record, problem (units by index and by name),
// results (texts, labels, numbers and units), warnings, report. Texts in UTF-8.
nlohmann::ordered_json stateToJson(FormController& controller, const StateExtras& extras = {});

// The state as the bytes of a file: indented by 2, one line break at the end; what "prepare --json" prints.
// Bytes that are not UTF-8 (a folder name in `savedAs`) are replaced, so that the file stays valid JSON.
std::string problemFileText(FormController& controller, const StateExtras& extras = {});

struct LoadedState {
    data::CompoundRecord compound;
    calc::SolutionProblem problem;
    std::optional<calc::AsPreparedInput> asPrepared; // the state's "asPrepared" record, when it has one
};

// Reads the "compound" and "problem" objects of such a state; a "format" or "version" other than this
// program's is refused, their absence is not. `program` names the reader in the message about an unknown
// version ("brevant-calc"). On failure returns nothing and sets `error` to one line naming the field at fault.
std::optional<LoadedState> stateFromJson(const nlohmann::json& json, std::string& error, std::string_view program);

// The problem restored as it loaded may still hold what no form can (a purity above 100 %, a hydrate number
// out of range): the message naming the field ("field problem.concentration[1]: The purity must be ..."),
// or empty when `missing` is no such case.
std::string impossibleStateInput(calc::Missing missing);

// A compound that claims to be a row of the table (a non-zero formula weight, the lookup key) must be one:
// its key must be a row's and its table index must lead to a row of that key. A formula the table does not
// know, or a name with a typed molar mass, carries key 0 and passes. Empty when it passes, else the message.
std::string checkTableCompound(const data::CompoundRecord& compound, const data::CompoundTable& table);

// The whole of a file, for reading a problem: a missing file, a folder, a FIFO or an unreadable file give
// nothing and the message ("cannot read 'x.json': no such file").
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error);

// A problem file's bytes as the desktop program opens them: valid JSON, a state as stateFromJson reads it,
// a compound of the table (checkTableCompound) and no impossible input once restored. On failure returns
// nothing and sets `error` to one line saying what is wrong.
std::optional<LoadedState> readProblem(std::string_view bytes, std::string& error, std::string_view program);

} // namespace form
