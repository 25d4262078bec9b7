/*
 * Checks that form::readProgramArguments turns an argument list into a request made of an action,
 * a text and an exit-when-idle flag. The cases sit in one table that a single loop runs, comparing
 * each row's action, flag and text. The help text is checked only by its opening and by the two
 * options it must name, so its other wording can change without touching this test.
 */
#include "form/programoptions.h"

#include "brevant/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using form::ProgramAction;

// One row of the table: text holds the exact output expected, or the marker "<help>". Rows that
// leave out exitWhenIdle expect false.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    ProgramAction action;
    std::string text; // expected text; "<help>" for the help text
    bool exitWhenIdle = false;
};

TEST(ProgramOptions, ReadsHelpVersionExitWhenIdleAndRefusesTheRest)
{
    // Built from config::kVersion, so the expected line follows the configured version and ends in
    // a newline as the request text does.
    const std::string version = std::string("brevant ") + config::kVersion + "\n";
    const Case cases[] = {
        {"no arguments", {}, ProgramAction::Run, ""},
        {"--help", {"--help"}, ProgramAction::PrintHelp, "<help>"},
        {"-h", {"-h"}, ProgramAction::PrintHelp, "<help>"},
        {"--version", {"--version"}, ProgramAction::PrintVersion, version},
        // Before Qt has taken its options out, they stand beside ours.
        {"version after a Qt option", {"-platform", "xcb", "--version"}, ProgramAction::PrintVersion, version},
        {"help wins over version", {"--version", "--help"}, ProgramAction::PrintHelp, "<help>"},
        {"help beside a stray argument", {"--frobnicate", "-h"}, ProgramAction::PrintHelp, "<help>"},
        {"unknown option",
         {"--frobnicate"},
         ProgramAction::UsageError,
         "brevant: unknown argument '--frobnicate' (see brevant --help)\n"},
        {"a file name",
         {"report.txt", "--x"},
         ProgramAction::UsageError,
         "brevant: unknown argument 'report.txt' (see brevant --help)\n"},
        {"exit when idle", {"--exit-when-idle"}, ProgramAction::Run, "", true},
        {"exit when idle twice", {"--exit-when-idle", "--exit-when-idle"}, ProgramAction::Run, "", true},
        {"help beside exit when idle", {"--exit-when-idle", "--help"}, ProgramAction::PrintHelp, "<help>"},
        {"a stray argument after exit when idle",
         {"--exit-when-idle", "--exit-when"},
         ProgramAction::UsageError,
         "brevant: unknown argument '--exit-when' (see brevant --help)\n"},
        {"-v is not --version",
         {"-v"},
         ProgramAction::UsageError,
         "brevant: unknown argument '-v' (see brevant --help)\n"},
    };
    for (const auto& c : cases) {
        // All rows share the same expectations, so this attaches the row's name to any failure in
        // this pass of the loop.
        SCOPED_TRACE(c.name);
        const auto request = form::readProgramArguments(c.arguments);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.exitWhenIdle, c.exitWhenIdle);
        if (c.text == "<help>") {
            // rfind from position 0 looks only at the start, so it returns 0 exactly when the text
            // begins with "Usage: brevant ".
            EXPECT_EQ(request.text.rfind("Usage: brevant ", 0), 0u) << request.text;
            EXPECT_NE(request.text.find("--version"), std::string::npos);
            EXPECT_NE(request.text.find("--exit-when-idle"), std::string::npos);
        } else {
            EXPECT_EQ(request.text, c.text);
        }
    }
}

} // namespace
