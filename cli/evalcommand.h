// "brevant-calc eval": expressions evaluated one per argument or per input line through one engine state, so
// settings, the previous answer and the memory carry over as in the input line.
#pragma once

#include "cli/command.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Evaluates each expression (UTF-8) and writes one line per expression: the display text, or with `json` an
// object {"code", "input", "work", "result", "display"}. Returns 0, or 1 when any expression ended in an error.
int evaluateExpressions(const std::vector<std::string>& expressions, bool json, std::ostream& out);

// The same for each line of `in` (a trailing CR is dropped).
int evaluateLines(std::istream& in, bool json, std::ostream& out);

Command addEvalCommand(CLI::App& app);

} // namespace cli
