// "brevant-calc label": sets up the problem as "prepare" does and prints its bottle label's texts, the
// format and where the copies go; --svg writes the label (or each sheet) as SVG.
#include "cli/labelcommand.h"

#include "calc/quantity.h"
#include "cli/prepareoptions.h"
#include "data/compoundtable.h"
#include "report/labelcontent.h"
#include "report/labelformats.h"
#include "report/labeljob.h"
#include "report/labellayout.h"
#include "report/labelsvg.h"
#include "report/reportfile.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace cli {

namespace {

// Used when neither --format nor --sheet is given, and named in the help for --format.
constexpr std::string_view kDefaultFormat = report::kDefaultLabelFormat;

// Parsed label options, with the problem's own options filled in by addProblemOptions. first is a
// 1-based position on the sheet, copies is the number of labels, and useWithin is a number of days
// where 0 adds no use-before date; their ranges are checked only when the command runs.
struct LabelOptions {
    ProblemOptions problem;
    std::string format;
    std::string sheet;
    int first = 1;
    int copies = 1;
    std::string preparer;
    int useWithin = 0;
    std::string note;
    std::string svgFile;
};

// Gives the comma-separated names of every format of one kind, used in help texts and in the error
// for an unknown name.
std::string formatNames(report::LabelFormatKind kind)
{
    std::string names;
    for (const report::LabelFormat& format : report::labelFormats()) {
        if (format.kind == kind)
            names += (names.empty() ? "" : ", ") + std::string(format.name);
    }
    return names;
}

const report::LabelFormat& chosenFormat(const LabelOptions& o)
{
    // Resolves the one format to use or throws a UsageError. Giving both options is refused before
    // any lookup.
    if (!o.format.empty() && !o.sheet.empty())
        throw UsageError{"--sheet: give either a single label's --format or a --sheet"};
    const bool sheet = !o.sheet.empty();
    const std::string name = sheet ? o.sheet : (o.format.empty() ? std::string(kDefaultFormat) : o.format);
    const report::LabelFormatKind kind = sheet ? report::LabelFormatKind::Sheet : report::LabelFormatKind::Single;
    const report::LabelFormat* format = report::findLabelFormat(name, kind);
    if (format == nullptr)
        throw UsageError{std::string(sheet ? "--sheet" : "--format") + ": unknown " + (sheet ? "sheet" : "label size") +
                         " '" + name + "'; accepted: " + formatNames(kind)};
    // The first position must fit on one page of the chosen format. For a single label, the
    // message points to --sheet instead.
    if (o.first < 1 || o.first > format->labelsPerPage())
        throw UsageError{sheet ? text::format("--first: the first free position of this sheet is from 1 to %d",
                                              format->labelsPerPage())
                               : std::string("--first: a single label has only position 1; choose a --sheet")};
    if (o.copies < 1 || o.copies > report::kMaxLabelCopies)
        throw UsageError{text::format("--copies: from 1 to %d", report::kMaxLabelCopies)};
    return *format;
}

int runLabel(const LabelOptions& o)
{
    try {
        // Every option is checked before the problem is set up, so a bad option fails with status
        // 2 before anything is computed.
        const report::LabelFormat& format = chosenFormat(o);
        if (o.useWithin < 0 || o.useWithin > report::kMaxUseWithinDays)
            throw UsageError{
                text::format("--use-within: from 0 (no use-before date) to %d days", report::kMaxUseWithinDays)};
        // The time is read once and passed to both the setup and the label content, so both see
        // the same moment.
        const std::tm when = reportTime();
        const std::unique_ptr<form::FormController> controller = setUpProblem(o.problem, when);
        const calc::SolutionProblem& problem = controller->problem();
        const data::CompoundRecord& compound = controller->compound();

        const report::LabelSettings settings{text::fromUtf8(o.preparer), o.useWithin, text::fromUtf8(o.note)};
        const report::LabelResult result = report::makeLabelContent(problem, compound, nullptr, when, settings);
        // Each status other than Ok becomes a usage error with exit status 2. The concentration
        // message names --state when the problem came from a state file, and --conc otherwise.
        switch (result.status) {
        case report::LabelStatus::Ok:
            break;
        case report::LabelStatus::NoSolute:
            throw UsageError{"the problem has no solute to label"};
        case report::LabelStatus::NoConcentration:
            throw UsageError{o.problem.stateFile.empty() ? "--conc: a label needs a concentration above 0"
                                                         : "--state: the desired concentration is 0: nothing to label"};
        case report::LabelStatus::BadSetting:
            throw UsageError{"--use-within: out of range"};
        }
        const report::LabelContent& content = result.content;
        // The layout fits the content to the format's label size in millimetres. The plan spreads
        // the copies over pages, starting from the first free position.
        const report::LabelLayout layout = report::layoutLabel(content, format.labelWidthMm, format.labelHeightMm);
        const report::LabelPlan plan = report::planLabels(format, o.first, o.copies);

        // The report is saved before any SVG is written. A failed save ends the command with
        // status 1 rather than 2.
        if (!o.problem.saveFile.empty()) {
            const report::SaveResult saved = report::saveReportFile(o.problem.saveFile, controller->currentReport());
            if (!saved.saved) {
                std::cerr << "brevant-calc: --save: " << saved.message << '\n';
                return 1;
            }
        }
        std::vector<std::string> written;
        if (!o.svgFile.empty()) {
            // A single label's copies are all alike: one file. Each sheet differs in its positions.
            const int pages = format.kind == report::LabelFormatKind::Single ? 1 : plan.pageCount;
            // Pages count from 0, and labelPagePath turns each one into a file name. Following the
            // help for --svg, that is FILE for the first page, then FILE-2.svg and so on. written
            // keeps the paths so they can be printed once all pages are saved.
            for (int page = 0; page < pages; ++page) {
                const std::string svg = format.kind == report::LabelFormatKind::Single
                                            ? report::labelSvg(layout, content)
                                            : report::labelPageSvg(format, plan, page, layout, content);
                const std::filesystem::path path = report::labelPagePath(o.svgFile, page);
                const report::SaveResult saved = report::saveReportFile(path, svg);
                // A failed file stops the command at once with status 1; pages already written
                // stay on disk.
                if (!saved.saved) {
                    std::cerr << "brevant-calc: --svg: " << saved.message << '\n';
                    return 1;
                }
                written.push_back(path.string());
            }
        }

        // Warnings go to standard error only after the files are written. A result left empty is
        // reported with its reason, followed by optionFor's text for that cause.
        const std::string_view missing = calc::missingText(problem.missing);
        if (!missing.empty())
            std::cerr << "brevant-calc: warning: " << text::toUtf8(missing) << optionFor(problem.missing) << '\n';
        for (const std::string& warning : content.warnings)
            std::cerr << "brevant-calc: warning: " << text::toUtf8(warning) << '\n';
        for (const std::string& warning : layout.warnings)
            std::cerr << "brevant-calc: warning: " << text::toUtf8(warning) << '\n';

        // Prints one line per laid-out text box, in the layout's order.
        for (const report::LabelTextBox& box : layout.texts)
            std::cout << text::toUtf8(report::labelFieldText(content, box.field)) << '\n';
        // An empty special rating prints as none.
        if (content.hasHazards)
            std::cout << text::toUtf8(text::format("NFPA 704: health %s, flammability %s, instability %s, special %s",
                                                   content.hazards.health, content.hazards.flammability,
                                                   content.hazards.instability,
                                                   content.hazards.special.empty() ? "none" : content.hazards.special))
                      << '\n';
        else
            std::cout << "NFPA 704: no ratings for this solute\n";
        // Then prints where the copies go and the path of each SVG file written.
        std::cout << report::labelPlacement(format, plan, o.copies, o.first) << '\n';
        for (const std::string& path : written)
            std::cout << "SVG: " << path << '\n';
        // Flushing first lets a write error show in the stream state, so such an error yields
        // status 1.
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const UsageError& error) {
        std::cerr << "brevant-calc: " << error.message << '\n';
        return 2;
    }
}

} // namespace

Command addLabelCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "label", "Print the bottle label of a prepared solution (name, concentration, date, NFPA 704 ratings) and "
                 "write it as SVG");
    // The options bind into one shared LabelOptions that the run lambda keeps alive. The help
    // texts list the formats known when the command is added.
    auto o = std::make_shared<LabelOptions>();
    addProblemOptions(*parser, o->problem);
    parser->add_option("--format", o->format,
                       "Size of a single label (default " + std::string(kDefaultFormat) +
                           "): " + formatNames(report::LabelFormatKind::Single));
    parser->add_option("--sheet", o->sheet,
                       "A sheet of labels instead: " + formatNames(report::LabelFormatKind::Sheet));
    parser->add_option("--first", o->first, "First free position on a partly used sheet (from 1, along the rows)");
    parser->add_option("--copies", o->copies, "Number of labels (default 1)");
    parser->add_option("--preparer", o->preparer, "Who prepared the solution");
    parser->add_option("--use-within", o->useWithin, "Days the solution keeps: adds a use-before date (0: none)");
    parser->add_option("--note", o->note, "A free line at the bottom of the label");
    parser->add_option("--svg", o->svgFile,
                       "Write the label as SVG (a sheet: one file per page, FILE, FILE-2.svg, ...)");
    return {parser, [o] { return runLabel(*o); }};
}

} // namespace cli
