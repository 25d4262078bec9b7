// "brevant-calc mass": the formula mass of typed formulas, as the input line computes it, and the compounds
// of the table that it finds.
#pragma once

#include "cli/command.h"
#include "data/compoundtable.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Prepares and evaluates each formula (UTF-8) as the input line does and looks its three-decimal mass up in
// `table`. Text: "<input>: <mass>" (or the message) and one indented line per compound or "Unknown compound".
// JSON: one "brevant-mass" object per formula, which holds the error of one that gave no mass; as text, that
// error also goes to `err`, naming the argument. Returns 0, or 1 when any formula gave no mass.
int massOfFormulas(const std::vector<std::string>& formulas, data::CompoundTable& table, bool json, std::ostream& out,
                   std::ostream& err);

// The same for each line of `in` that is not blank (a trailing CR is dropped); messages and objects name the
// line number.
int massOfLines(std::istream& in, data::CompoundTable& table, bool json, std::ostream& out, std::ostream& err);

Command addMassCommand(CLI::App& app);

} // namespace cli
