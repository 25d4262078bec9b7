// brevant-calc: the command-line tool on the same core as the desktop program.
#include "brevant/config.h"
#include "cli/command.h"
#include "cli/evalcommand.h"
#include "cli/labelcommand.h"
#include "cli/masscommand.h"
#include "cli/unitscommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Bad usage is one line on stderr and exit status 2, whatever CLI11 would choose.
int usageError(const std::string& message)
{
    std::cerr << "brevant-calc: " << message << " (see brevant-calc --help)\n";
    return 2;
}

std::string commandList(const std::vector<cli::Command>& commands)
{
    std::string list;
    for (const auto& command : commands)
        list += (list.empty() ? "" : ", ") + command.parser->get_name();
    return list;
}

// The first argument that is not an option names the command: the top level takes no option with a value.
// An unknown one gets its own message instead of CLI11's "A subcommand is required".
const char* firstCommandWord(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            return argv[i];
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Brevant on the command line: the compound table and the preparation of solutions.", "brevant-calc"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("brevant-calc ") + config::kVersion, "Print the version and exit");
    app.footer("Exit status: 0 on success, 1 when an expression, formula or problem gave an error or output failed,\n"
               "2 for bad usage. Each command has its own --help. brevant-calc units lists the units (\"%\" is a\n"
               "mass fraction, w/w). See brevant-calc(1) for examples.\n");

    std::vector<cli::Command> commands;
    commands.push_back(cli::addCompoundsCommand(app));
    commands.push_back(cli::addEvalCommand(app));
    commands.push_back(cli::addLabelCommand(app));
    commands.push_back(cli::addMassCommand(app));
    commands.push_back(cli::addPrepareCommand(app));
    commands.push_back(cli::addUnitsCommand(app));

    const char* word = firstCommandWord(argc, argv);
    const bool known = word != nullptr && std::any_of(commands.begin(), commands.end(), [word](const auto& command) {
                           return command.parser->get_name() == word;
                       });
    if (word != nullptr && !known)
        return usageError("unknown command '" + std::string(word) + "'; commands: " + commandList(commands));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        if (word == nullptr && error.get_name() == "RequiredError")
            return usageError("no command given; commands: " + commandList(commands));
        return usageError(error.what());
    }

    for (const auto& command : commands) {
        if (command.parser->parsed())
            return command.run();
    }
    return usageError("no command given; commands: " + commandList(commands));
}
