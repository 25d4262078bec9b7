// brevant-calc: the command-line tool on the same core as the desktop program.
#include "cli/compoundscommand.h"
#include "data/compoundtable.h"

#include <CLI/CLI.hpp>

#include <iostream>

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
    app.fallthrough(false);

    bool json = false;
    auto* compounds = app.add_subcommand("compounds", "List the built-in compound table");
    compounds->add_flag("--json", json, "One JSON object per row with every field of the record");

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

    data::CompoundTable table;
    if (compounds->parsed()) {
        cli::listCompounds(table, json, std::cout);
        return std::cout ? 0 : 1;
    }
    return usageError("no command given");
}
