/*
 * Turns the label options into a checked label job for "brevant-calc label" and "--print-label".
 * addLabelOptions registers the problem's options and the label's own options on a parser, and
 * lists the accepted format names in the help. prepareLabel checks the format or sheet, the
 * position, the copies and the use-within days through chosenFormat, then sets up the problem and
 * makes the job, turning each refused job status into a one-line UsageError. labelWarnings and
 * saveReportIfAsked read the PreparedLabel that prepareLabel returns, so they are called after it.
 */
#include "cli/labeloptions.h"

#include "calc/quantity.h"
#include "report/labelformats.h"
#include "report/reportfile.h"
#include "text/cp1252.h"
#include "text/format.h"

namespace cli {

namespace {

// Joins the names of one kind's formats with ", " in the order labelFormats() gives them; a kind
// with no formats gives an empty string.
std::string formatNames(report::LabelFormatKind kind)
{
    std::string names;
    for (const report::LabelFormat& format : report::labelFormats()) {
        if (format.kind == kind)
            names += (names.empty() ? "" : ", ") + std::string(format.name);
    }
    return names;
}

// The job would refuse these too, but in the dialog's words; on the command line the option at fault is named.
const report::LabelFormat& chosenFormat(const LabelOptions& o)
{
    // Both given is refused first, so the checks below always concern the one format chosen.
    if (!o.format.empty() && !o.sheet.empty())
        throw UsageError{"--sheet: give either a single label's --format or a --sheet"};
    const bool sheet = !o.sheet.empty();
    // With neither option the single label falls back to kDefaultLabelFormat. A --sheet name is
    // looked up only among sheets and a --format name only among single labels, so a sheet's name
    // given to --format is reported as unknown.
    const std::string name = sheet ? o.sheet : (o.format.empty() ? std::string(report::kDefaultLabelFormat) : o.format);
    const report::LabelFormatKind kind = sheet ? report::LabelFormatKind::Sheet : report::LabelFormatKind::Single;
    const report::LabelFormat* format = report::findLabelFormat(name, kind);
    if (format == nullptr)
        throw UsageError{std::string(sheet ? "--sheet" : "--format") + ": unknown " + (sheet ? "sheet" : "label size") +
                         " '" + name + "'; accepted: " + formatNames(kind)};
    // Positions count from 1 up to the format's labelsPerPage(); for example, a sheet of 24 labels
    // accepts --first 1 to 24.
    if (o.first < 1 || o.first > format->labelsPerPage())
        throw UsageError{sheet ? text::format("--first: the first free position of this sheet is from 1 to %d",
                                              format->labelsPerPage())
                               : std::string("--first: a single label has only position 1; choose a --sheet")};
    if (o.copies < 1 || o.copies > report::kMaxLabelCopies)
        throw UsageError{text::format("--copies: from 1 to %d", report::kMaxLabelCopies)};
    // Unlike --copies, 0 is allowed here and means no use-before date.
    if (o.useWithin < 0 || o.useWithin > report::kMaxUseWithinDays)
        throw UsageError{
            text::format("--use-within: from 0 (no use-before date) to %d days", report::kMaxUseWithinDays)};
    return *format;
}

} // namespace

void addLabelOptions(CLI::App& parser, LabelOptions& o)
{
    addProblemOptions(parser, o.problem);
    parser.add_option("--format", o.format,
                      "Size of a single label (default " + std::string(report::kDefaultLabelFormat) +
                          "): " + formatNames(report::LabelFormatKind::Single));
    parser.add_option("--sheet", o.sheet, "A sheet of labels instead: " + formatNames(report::LabelFormatKind::Sheet));
    parser.add_option("--first", o.first, "First free position on a partly used sheet (from 1, along the rows)");
    parser.add_option("--copies", o.copies, "Number of labels (default 1)");
    parser.add_option("--preparer", o.preparer, "Who prepared the solution");
    parser.add_option("--use-within", o.useWithin, "Days the solution keeps: adds a use-before date (0: none)");
    parser.add_option("--note", o.note, "A free line at the bottom of the label");
}

PreparedLabel prepareLabel(const LabelOptions& o)
{
    // The label options are checked before the problem is set up, so an error in them is reported
    // first.
    const report::LabelFormat& format = chosenFormat(o);
    // One time stamp dates both the problem and the label job.
    const std::tm when = reportTime();
    PreparedLabel label;
    // The returned label owns the controller, and the job is made from that controller's problem
    // and compound.
    label.controller = setUpProblem(o.problem, when);
    // The preparer and the note are converted from UTF-8 with text::fromUtf8 before they reach the
    // report code.
    const report::LabelChoices choices{
        std::string(format.name), o.first, o.copies,
        report::LabelSettings{text::fromUtf8(o.preparer), o.useWithin, text::fromUtf8(o.note)}};
    // No actual amount is recorded on the command line: the label gives the concentration asked for.
    label.job = report::makeLabelJob(label.controller->problem(), label.controller->compound(), nullptr, when, choices);
    switch (label.job.status) {
    case report::LabelJobStatus::Ok:
        return label;
    case report::LabelJobStatus::NoSolute:
        throw UsageError{"the problem has no solute to label"};
    case report::LabelJobStatus::NoConcentration:
        // The message depends on where the problem came from: with a --state file it is the saved
        // desired concentration that is 0, otherwise --conc was not above 0.
        throw UsageError{o.problem.stateFile.empty() ? "--conc: a label needs a concentration above 0"
                                                     : "--state: the desired concentration is 0: nothing to label"};
    default:
        // chosenFormat() has refused every choice the job could refuse.
        throw UsageError{text::toUtf8(label.job.message)};
    }
}

std::vector<std::string> labelWarnings(const PreparedLabel& label)
{
    std::vector<std::string> lines;
    // missingText is empty when nothing is missing; otherwise optionFor appends the option that
    // would supply the value.
    const calc::Missing missing = label.controller->problem().missing;
    if (const std::string_view text = calc::missingText(missing); !text.empty())
        lines.push_back(text::toUtf8(text) + optionFor(missing));
    for (const std::string& warning : label.job.warnings)
        lines.push_back(text::toUtf8(warning));
    return lines;
}

std::string saveReportIfAsked(const LabelOptions& o, const PreparedLabel& label)
{
    // Without --save nothing is written, and the empty result reads the same as a successful save.
    if (o.problem.saveFile.empty())
        return {};
    const report::SaveResult saved = report::saveReportFile(o.problem.saveFile, label.controller->currentReport());
    return saved.saved ? std::string() : "--save: " + saved.message;
}

} // namespace cli
