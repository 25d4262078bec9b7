#include "form/programoptions.h"

#include "brevant/config.h"

#include <algorithm>

namespace form {

namespace {

std::string helpText()
{
    return "Usage: brevant [--help] [--version] [--exit-when-idle] [Qt options] [PROBLEM.brevant.json]\n"
           "       brevant [Qt options] --print-label PROBLEM AND LABEL OPTIONS --pdf FILE\n"
           "\n"
           "Brevant tells you how to prepare a laboratory solution: the mass to weigh or the volumes to\n"
           "measure, the approximate volume of water, and a laboratory report.\n"
           "\n"
           "A problem file, saved with File > Save Problem As... or written by brevant-calc prepare --json,\n"
           "is opened at start.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Print this help and exit\n"
           "  --version      Print the version and exit\n"
           "  --exit-when-idle\n"
           "                 Quit (status 0) once the main window has been shown and the program is idle:\n"
           "                 a smoke test, and how the start-up time is measured\n"
           "  --print-label  Draw the bottle label as PDF and exit, without a window or a display: the\n"
           "                 options after it are those of brevant-calc label, with --pdf FILE in place of\n"
           "                 --svg (brevant --print-label --help lists them)\n"
           "\n"
           "Qt's standard options, such as -platform NAME and -style NAME, are accepted as well.\n"
           "brevant-calc does the same calculations on the command line. See brevant(1) and brevant-calc(1).\n";
}

} // namespace

ProgramRequest readProgramArguments(const std::vector<std::string>& arguments)
{
    const auto labelMode = std::find(arguments.begin(), arguments.end(), "--print-label");
    const std::vector<std::string> own(arguments.begin(), labelMode);
    for (const auto& argument : own) {
        if (argument == "--help" || argument == "-h")
            return {ProgramAction::PrintHelp, helpText()};
    }
    for (const auto& argument : own) {
        if (argument == "--version")
            return {ProgramAction::PrintVersion, std::string("brevant ") + config::kVersion + "\n"};
    }
    if (labelMode != arguments.end()) {
        ProgramRequest label;
        label.action = ProgramAction::PrintLabel;
        label.labelArguments.assign(labelMode + 1, arguments.end());
        label.argumentsBeforeLabel = own.size();
        return label;
    }
    ProgramRequest request;
    bool optionsEnd = false;
    for (const auto& argument : own) {
        if (!optionsEnd && argument == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && argument == "--exit-when-idle") {
            request.exitWhenIdle = true;
        } else if (!optionsEnd && argument.size() > 1 && argument.front() == '-') {
            return {ProgramAction::UsageError, "brevant: unknown argument '" + argument + "' (see brevant --help)\n"};
        } else if (!request.problemFile.empty() || argument.empty()) {
            return {ProgramAction::UsageError,
                    "brevant: unexpected argument '" + argument + "': one problem file at most (see brevant --help)\n"};
        } else {
            request.problemFile = argument;
        }
    }
    return request;
}

} // namespace form
