// The desktop program's own command-line options. They are read before the window system is reached, so
// that --help and --version answer without a display.
#pragma once

#include <string>
#include <vector>

namespace form {

enum class ProgramAction { Run, PrintHelp, PrintVersion, UsageError, PrintLabel };

struct ProgramRequest {
    ProgramAction action = ProgramAction::Run;
    // What to print: the help or version text for stdout, or one line for stderr; empty for Run.
    std::string text;
    // Run: quit with status 0 once the main window has been shown and the event loop has nothing left to do
    // (a smoke test, and how start-up is measured).
    bool exitWhenIdle = false;
    // PrintLabel: the arguments after --print-label, the label's own (brevant-calc label's options and --pdf),
    // and how many arguments stood before it (Qt's options alone may).
    std::vector<std::string> labelArguments = {};
    std::size_t argumentsBeforeLabel = 0;
    // Run: the problem file to open at start (as given, from the file manager's %f too); empty for none.
    std::string problemFile = {};
};

// Reads the arguments after the program name. --help (-h) and --version win wherever they stand, so that
// they work before Qt has taken its own options (-platform, -style, ...) out of the list; --exit-when-idle
// may be given any number of times. One argument that is no option names a problem file to open ("--"
// before it lets a name start with '-'); any other option, or a second file, is a usage error, which the
// caller reports only once Qt has removed its options. --print-label makes the rest of the list the label's:
// --help and --version after it are the label mode's own, and no window is shown.
ProgramRequest readProgramArguments(const std::vector<std::string>& arguments);

} // namespace form
