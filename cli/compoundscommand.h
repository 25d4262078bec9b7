// "brevant-calc compounds": the working compound table, aligned for a terminal or as JSON lines.
#pragma once

#include "data/compoundtable.h"

#include <ostream>

namespace cli {

void listCompounds(const data::CompoundTable& table, bool json, std::ostream& out);

} // namespace cli
