// "brevant-calc eval": expressions evaluated one per argument or per input line through one engine state, so
// settings, the previous answer and the memory carry over as in the input line.
#pragma once

#include "cli/command.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Evaluates each expression (UTF-8) and writes one line per expression: the display text (an error's message
// also goes to `err`, naming the argument), or with `json` a "brevant-eval" object that holds the error.
// Returns 0, or 1 when any expression ended in an error.
int evaluateExpressions(const std::vector<std::string>& expressions, bool json, std::ostream& out, std::ostream& err);

// The same for each line of `in` (a trailing CR is dropped); messages and objects name the line number.
int evaluateLines(std::istream& in, bool json, std::ostream& out, std::ostream& err);

Command addEvalCommand(CLI::App& app);

} // namespace cli
