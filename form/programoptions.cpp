/*
 * Turns the desktop program's arguments into one ProgramRequest in three passes over the list: a
 * help flag anywhere wins, then a version flag, and only then must every argument be
 * --exit-when-idle, or the result is a usage error naming the first other one.
 */
#include "form/programoptions.h"

#include "brevant/config.h"

namespace form {

namespace {

std::string helpText()
{
    return "Usage: brevant [--help] [--version] [--exit-when-idle] [Qt options]\n"
           "\n"
           "Brevant tells you how to prepare a laboratory solution: the mass to weigh or the volumes to\n"
           "measure, the approximate volume of water, and a laboratory report.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Print this help and exit\n"
           "  --version      Print the version and exit\n"
           "  --exit-when-idle\n"
           "                 Quit (status 0) once the main window has been shown and the program is idle:\n"
           "                 a smoke test, and how the start-up time is measured\n"
           "\n"
           "Qt's standard options, such as -platform NAME and -style NAME, are accepted as well.\n"
           "brevant-calc does the same calculations on the command line. See brevant(1) and brevant-calc(1).\n";
}

} // namespace

ProgramRequest readProgramArguments(const std::vector<std::string>& arguments)
{
    for (const auto& argument : arguments) {
        if (argument == "--help" || argument == "-h")
            return {ProgramAction::PrintHelp, helpText()};
    }
    // Because the help pass runs over the whole list first, "--version -h" prints the help, not
    // the version.
    for (const auto& argument : arguments) {
        if (argument == "--version")
            return {ProgramAction::PrintVersion, std::string("brevant ") + config::kVersion + "\n"};
    }
    ProgramRequest run;
    // Qt's own options, when still in the list, fail here as unknown arguments too. An empty list
    // gives Run with exitWhenIdle false.
    for (const auto& argument : arguments) {
        if (argument == "--exit-when-idle")
            run.exitWhenIdle = true;
        else
            return {ProgramAction::UsageError, "brevant: unknown argument '" + argument + "' (see brevant --help)\n"};
    }
    return run;
}

} // namespace form
