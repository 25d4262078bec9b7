// "brevant-calc units": every unit of every table, by family, with the spellings typed input accepts for it.
#pragma once

#include "cli/command.h"

#include <ostream>

namespace cli {

// Text: one section per table (the concentration table one per family) naming the options that take its
// units, then per unit its name, its other spellings and its description, aligned. JSON: one "brevant-unit"
// object per unit.
void listUnits(bool json, std::ostream& out);

Command addUnitsCommand(CLI::App& app);

} // namespace cli
