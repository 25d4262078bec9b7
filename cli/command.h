// The subcommands of brevant-calc: each adds itself to the option parser and says how it runs.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>

namespace cli {

struct Command {
    CLI::App* parser;
    // Runs the command after a successful parse; returns the exit status (2 for bad input, with one line on
    // stderr).
    std::function<int()> run;
};

Command addCompoundsCommand(CLI::App& app);
Command addPrepareCommand(CLI::App& app);
Command addUnitsCommand(CLI::App& app);

} // namespace cli
