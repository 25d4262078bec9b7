// brevant-calc: the command-line tool on the same core as the desktop program.
#include "cli/command.h"
#include "cli/evalcommand.h"
#include "cli/masscommand.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <vector>

namespace {

// Bad usage is one line on stderr and exit status 2, whatever CLI11 would choose.
int usageError(const std::string& message)
{
    std::cerr << "brevant-calc: " << message << " (see brevant-calc --help)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Brevant on the command line: the compound table and the preparation of solutions.", "brevant-calc"};
    app.require_subcommand(1);

    std::vector<cli::Command> commands;
    commands.push_back(cli::addCompoundsCommand(app));
    commands.push_back(cli::addEvalCommand(app));
    commands.push_back(cli::addMassCommand(app));
    commands.push_back(cli::addPrepareCommand(app));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& error) {
        return usageError(error.what());
    }

    for (const auto& command : commands) {
        if (command.parser->parsed())
            return command.run();
    }
    return usageError("no command given");
}
