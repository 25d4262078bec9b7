// The desktop program's own command-line options. They are read before the window system is reached, so
// that --help and --version answer without a display.
#pragma once

#include <string>
#include <vector>

namespace form {

enum class ProgramAction { Run, PrintHelp, PrintVersion, UsageError };

struct ProgramRequest {
    ProgramAction action = ProgramAction::Run;
    // What to print: the help or version text for stdout, or one line for stderr; empty for Run.
    std::string text;
    // Run: quit with status 0 once the main window has been shown and the event loop has nothing left to do
    // (a smoke test, and how start-up is measured).
    bool exitWhenIdle = false;
};

// Reads the arguments after the program name. --help (-h) and --version win wherever they stand, so that
// they work before Qt has taken its own options (-platform, -style, ...) out of the list; --exit-when-idle
// may be given any number of times; anything else is a usage error, which the caller reports only once Qt
// has removed its options.
ProgramRequest readProgramArguments(const std::vector<std::string>& arguments);

} // namespace form
