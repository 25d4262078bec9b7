#include "form/programoptions.h"

#include "brevant/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using form::ProgramAction;

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    ProgramAction action;
    std::string text; // expected text; "<help>" for the help text
    bool exitWhenIdle = false;
    std::string problemFile = {};
};

TEST(ProgramOptions, ReadsHelpVersionExitWhenIdleOneProblemFileAndRefusesTheRest)
{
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
        {"a problem file", {"NaCl.brevant.json"}, ProgramAction::Run, "", false, "NaCl.brevant.json"},
        {"a file after a Qt option",
         {"-platform", "xcb", "p.json"},
         ProgramAction::UsageError,
         "brevant: unknown argument '-platform' (see brevant --help)\n"},
        {"a file beside an unknown option",
         {"report.txt", "--x"},
         ProgramAction::UsageError,
         "brevant: unknown argument '--x' (see brevant --help)\n"},
        {"two files",
         {"a.brevant.json", "b.brevant.json"},
         ProgramAction::UsageError,
         "brevant: unexpected argument 'b.brevant.json': one problem file at most (see brevant --help)\n"},
        {"a name starting with a dash after --", {"--", "-x.json"}, ProgramAction::Run, "", false, "-x.json"},
        {"help after --", {"--", "--help"}, ProgramAction::PrintHelp, "<help>"},
        {"exit when idle", {"--exit-when-idle"}, ProgramAction::Run, "", true},
        {"exit when idle twice", {"--exit-when-idle", "--exit-when-idle"}, ProgramAction::Run, "", true},
        {"exit when idle with a file",
         {"p.brevant.json", "--exit-when-idle"},
         ProgramAction::Run,
         "",
         true,
         "p.brevant.json"},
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
        SCOPED_TRACE(c.name);
        const auto request = form::readProgramArguments(c.arguments);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.exitWhenIdle, c.exitWhenIdle);
        if (c.text == "<help>") {
            EXPECT_EQ(request.text.rfind("Usage: brevant ", 0), 0u) << request.text;
            EXPECT_NE(request.text.find("--version"), std::string::npos);
            EXPECT_NE(request.text.find("--exit-when-idle"), std::string::npos);
            EXPECT_NE(request.text.find("--print-label"), std::string::npos);
        } else {
            EXPECT_EQ(request.text, c.text);
        }
        EXPECT_EQ(request.problemFile, c.problemFile);
    }
}

// Everything after --print-label is the label's, untouched (its --help and --version included, and a note
// that looks like an option of ours); before it, only Qt's options may stand, and --help there still wins.
TEST(ProgramOptions, PrintLabelTakesTheRestOfTheArguments)
{
    struct LabelCase {
        const char* name;
        std::vector<std::string> arguments;
        ProgramAction action;
        std::vector<std::string> labelArguments;
        std::size_t before = 0;
    };
    const LabelCase cases[] = {
        {"alone", {"--print-label"}, ProgramAction::PrintLabel, {}},
        {"with options",
         {"--print-label", "--formula", "NaCl", "--pdf", "l.pdf"},
         ProgramAction::PrintLabel,
         {"--formula", "NaCl", "--pdf", "l.pdf"}},
        {"after a Qt option",
         {"-platform", "xcb", "--print-label", "--formula", "KCl"},
         ProgramAction::PrintLabel,
         {"--formula", "KCl"},
         2},
        {"its own help", {"--print-label", "--help"}, ProgramAction::PrintLabel, {"--help"}},
        {"its own version", {"--print-label", "--version"}, ProgramAction::PrintLabel, {"--version"}},
        {"a note that is our option",
         {"--print-label", "--note", "--exit-when-idle"},
         ProgramAction::PrintLabel,
         {"--note", "--exit-when-idle"}},
        {"help before it wins", {"--help", "--print-label", "--formula", "KCl"}, ProgramAction::PrintHelp, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = form::readProgramArguments(c.arguments);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.labelArguments, c.labelArguments);
        EXPECT_EQ(request.argumentsBeforeLabel, c.before);
        EXPECT_FALSE(request.exitWhenIdle);
    }
}

} // namespace
