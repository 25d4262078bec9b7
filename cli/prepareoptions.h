// One solution problem of "brevant-calc prepare": its options, and the form's controller set up from them (or
// from a saved state) and calculated. Used for the command line itself and for each line of a batch.
#pragma once

#include "cli/prepareasprepared.h"
#include "form/formcontroller.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ctime>
#include <memory>
#include <string>

namespace cli {

// The options that describe one problem and where its report goes.
struct ProblemOptions {
    std::string formula;
    std::string compound;
    std::string mw;
    std::string name;
    std::string source;
    std::string diluent;
    std::string volume, conc, purity, c1, c2, temperature, hydrate;
    std::string density[3];
    std::string massUnit, resultVolumeUnit;
    std::string stateFile, saveFile;
    // What was actually used and the balance, flask and device: recorded on top of a --state too.
    AsPreparedOptions asPrepared;

    // Any option that sets up the problem (a --state replaces them all).
    bool setsUpProblem() const;
};

// Bad input: one line naming the option and what it accepts (exit status 2, or a batch line's error).
struct UsageError {
    std::string message;
};

// Registers the problem options on a parser: the prepare command's own, the one that reads a batch line, or
// another command's that sets up a problem (prepare and its batch lines add addAsPreparedOptions).
void addProblemOptions(CLI::App& parser, ProblemOptions& options);

// The report's date: SOURCE_DATE_EPOCH as UTC when set, else the local time now. Throws UsageError for a
// SOURCE_DATE_EPOCH that is no number of seconds.
std::tm reportTime();

// The problem of the options (their --state file, if given) in a controller, calculated, its report
// composed. Throws UsageError for bad input, including a purity or hydrate no solid can have.
std::unique_ptr<form::FormController> setUpProblem(const ProblemOptions& options, const std::tm& when);

// The same for a state object (what --json writes). `origin` starts each message ("--state: ", or empty for
// a batch line that is the object itself).
std::unique_ptr<form::FormController> setUpFromState(const nlohmann::json& state, const std::tm& when,
                                                     const std::string& origin);

// Where the command line enters what calc::missingText() names (" (option --c1)"), empty when nothing is
// missing.
std::string optionFor(calc::Missing missing);

} // namespace cli
