// "brevant-calc mass": the formula mass of typed formulas, as the input line computes it, and the compounds
// of the table that it finds.
#pragma once

#include "cli/command.h"
#include "data/compoundtable.h"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Prepares and evaluates each formula (UTF-8) as the input line does and looks its three-decimal mass up in
// `table`. Text: "<input>: <mass>" (or the message) and one indented line per compound or "Unknown compound".
// JSON: one object per formula. Returns 0, or 1 when any formula gave no mass.
int massOfFormulas(const std::vector<std::string>& formulas, data::CompoundTable& table, bool json, std::ostream& out);

Command addMassCommand(CLI::App& app);

} // namespace cli
