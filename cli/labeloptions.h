// The options of a bottle label shared by "brevant-calc label" and "brevant --print-label": the problem's
// options of prepare, the format or sheet, the first free position, the copies and the label's settings, and
// the label job set up from them as the desktop's label dialog sets it up. No Qt: the desktop program links
// this for its PDF mode, the command-line tool for its text and SVG.
#pragma once

#include "cli/prepareoptions.h"
#include "report/labeljob.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

namespace cli {

struct LabelOptions {
    ProblemOptions problem;
    std::string format; // a single label's size; empty: the default
    std::string sheet;  // a sheet's name instead
    int first = 1;
    int copies = 1;
    std::string preparer; // UTF-8, as are the note and the file names
    int useWithin = 0;
    std::string note;
};

// Registers the problem and label options on a parser; each program adds its own output option beside them.
void addLabelOptions(CLI::App& parser, LabelOptions& options);

// The problem set up from the options and the label job made from it.
struct PreparedLabel {
    std::unique_ptr<form::FormController> controller;
    report::LabelJob job; // always printable
};

// Sets up the problem and the label of the options, dated as reportTime() says. Throws UsageError (one line
// naming the option) for bad input and for a problem that gives no label (no solute, no concentration).
PreparedLabel prepareLabel(const LabelOptions& options);

// What the user should know about a label that was made (UTF-8, without the program's name): the problem's
// missing value with the option that gives it, the label's own warnings (a text that does not fit).
std::vector<std::string> labelWarnings(const PreparedLabel& label);

// Writes the report to the options' --save file, if one is given. Returns the message of a failure ("--save:
// ..."), empty on success or with no --save.
std::string saveReportIfAsked(const LabelOptions& options, const PreparedLabel& label);

} // namespace cli
