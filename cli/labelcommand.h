// "brevant-calc label": the bottle label of a prepared solution, as text and as SVG.
#pragma once

#include "cli/command.h"

namespace cli {

Command addLabelCommand(CLI::App& app);

} // namespace cli
