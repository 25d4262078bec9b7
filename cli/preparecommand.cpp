// "brevant-calc prepare": sets up one solution problem through the form's controller, in the form's own
// order, and prints the results and the laboratory report (or the whole state as JSON, or a table row);
// with --batch, one problem per line of a file or of standard input.
#include "calc/quantity.h"
#include "cli/command.h"
#include "cli/prepareasprepared.h"
#include "cli/preparebatch.h"
#include "cli/prepareoptions.h"
#include "cli/prepareoutput.h"
#include "form/problemfile.h"
#include "report/reportfile.h"
#include "text/cp1252.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace cli {

namespace {

struct PrepareOptions {
    ProblemOptions problem;
    bool json = false;
    std::string format;
    std::string saveDir;
    std::string batch;
    // Kept because "--batch" with no value leaves `batch` empty, just as when the option is
    // absent; only the option's count tells the two apart.
    CLI::Option* batchOption = nullptr;
};

std::optional<TableFormat> tableFormat(const PrepareOptions& o)
{
    // No --format means the text output, or JSON.
    if (o.format.empty())
        return std::nullopt;
    // An unknown format name is reported before any conflict with --json.
    if (o.format != "tsv" && o.format != "csv")
        throw UsageError{"--format: '" + o.format + "'; accepted: tsv, csv"};
    if (o.json)
        throw UsageError{"--format: give either --json or --format"};
    return o.format == "tsv" ? TableFormat::Tsv : TableFormat::Csv;
}

void requireFolder(const std::string& folder)
{
    // The error_code overload makes a path that cannot be examined count as "not a folder" without
    // throwing. An empty folder means no --save-dir, and it passes.
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        throw UsageError{"--save-dir: '" + folder + "' is not a folder"};
}

int runBatchCommand(const PrepareOptions& o, const std::tm& when, std::optional<TableFormat> table)
{
    // In batch mode every problem option must come from the lines; mixing them in on the command
    // line is refused, and so are a state file and as-prepared options.
    if (o.problem.setsUpProblem() || !o.problem.stateFile.empty() || o.problem.asPrepared.any())
        throw UsageError{"--batch: the problems come from the batch's lines; give --formula, --state and the "
                         "others there"};
    if (!o.problem.saveFile.empty())
        throw UsageError{"--save: a batch saves its reports with --save-dir DIR, or with --save on a line"};
    BatchSettings settings;
    settings.json = o.json;
    settings.table = table.value_or(TableFormat::Tsv);
    settings.saveDir = o.saveDir;
    settings.when = when;
    // No value, or "-", reads standard input.
    const std::string source = o.batch.empty() ? "-" : o.batch;
    int status = 0;
    if (source == "-") {
        status = runBatch(std::cin, settings, std::cout, std::cerr);
    } else {
        // A pipe is welcome (--batch <(...)); a folder is not a list of problems.
        std::error_code error;
        if (std::filesystem::is_directory(source, error))
            throw UsageError{"--batch: cannot read '" + source + "': it is a folder"};
        // Binary mode leaves CR in place; the runner strips it from each line itself.
        std::ifstream in(source, std::ios::binary);
        if (!in)
            throw UsageError{"--batch: cannot read '" + source + "'"};
        status = runBatch(in, settings, std::cout, std::cerr);
        // bad() marks a read error, unlike the end of the file, so a failed read turns the status
        // to 1 even when every line read went well.
        if (in.bad()) {
            std::cerr << "brevant-calc: --batch: reading '" << source << "' failed\n";
            status = 1;
        }
    }
    std::cout.flush();
    // A failed write to stdout, such as a full disk, also gives status 1.
    return std::cout ? status : 1;
}

int runSingle(const PrepareOptions& o, const std::tm& when, std::optional<TableFormat> table)
{
    const std::unique_ptr<form::FormController> controller = setUpProblem(o.problem, when);
    // Both saves happen before anything is printed; a failed save returns 1 with only its message
    // on stderr.
    if (!o.problem.saveFile.empty()) {
        const report::SaveResult saved = report::saveReportFile(o.problem.saveFile, controller->currentReport());
        if (!saved.saved) {
            std::cerr << "brevant-calc: --save: " << saved.message << '\n';
            return 1;
        }
    }
    std::string savedAs;
    if (!o.saveDir.empty()) {
        const SavedReport saved = saveIntoFolder(o.saveDir, *controller);
        if (!saved.message.empty()) {
            std::cerr << "brevant-calc: --save-dir: " << saved.message << '\n';
            return 1;
        }
        savedAs = saved.path;
    }
    // Diagnostics go to stderr before the results on stdout, in the same order a batch line uses.
    for (const std::string& warning : controller->warnings())
        std::cerr << "brevant-calc: warning: " << text::toUtf8(warning) << '\n';
    const calc::Missing missing = controller->problem().missing;
    if (missing != calc::Missing::Nothing)
        std::cerr << "brevant-calc: " << text::toUtf8(calc::missingText(missing)) << optionFor(missing) << '\n';
    for (const std::string& warning : asPreparedWarnings(*controller))
        std::cerr << "brevant-calc: warning: " << warning << '\n';
    const std::string notPrepared = asPreparedFailure(*controller);
    if (!notPrepared.empty())
        std::cerr << "brevant-calc: " << notPrepared << '\n';

    if (o.json) {
        // The folder of --save-dir comes as the user typed it, maybe not UTF-8; the JSON must stay valid.
        std::cout << form::problemFileText(*controller, {0, savedAs});
    } else if (table) {
        // Row number 0 marks a single problem, not a batch line.
        ResultTable writer(std::cout, *table, false, !o.saveDir.empty());
        writer.writeHeader();
        writer.writeRow(*controller, 0, savedAs);
    } else {
        writeResultsAndReport(*controller, std::cout);
    }
    std::cout.flush();
    // 0 only when output succeeded, the problem was computed and any recorded amount gave a
    // concentration.
    return std::cout && missing == calc::Missing::Nothing && notPrepared.empty() ? 0 : 1;
}

int runPrepare(const PrepareOptions& o)
{
    try {
        const std::optional<TableFormat> table = tableFormat(o);
        requireFolder(o.saveDir);
        // The report date is read once, after the cheap checks, so SOURCE_DATE_EPOCH is checked
        // only for a command that is otherwise valid.
        const std::tm when = reportTime();
        if (o.batchOption->count() > 0)
            return runBatchCommand(o, when, table);
        return runSingle(o, when, table);
    } catch (const UsageError& error) {
        std::cerr << "brevant-calc: " << error.message << '\n';
        // Bad input exits with 2, which keeps it apart from 1, a problem that was not computed or
        // output that failed.
        return 2;
    }
}

} // namespace

Command addPrepareCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "prepare", "Calculate how to prepare a solution and print the results and the laboratory report");
    parser->footer("Values take a unit after the number (\"250 mL\", \"1 mM\"); \"%\" is a mass fraction (w/w), "
                   "\"% w/v\" is grams per 100 mL. brevant-calc units lists every unit and its spellings.\n");
    // Shared ownership keeps the options alive after this function returns; the parser writes into
    // their fields and the callback reads them.
    auto o = std::make_shared<PrepareOptions>();
    addProblemOptions(*parser, o->problem);
    addAsPreparedOptions(*parser, o->problem.asPrepared);
    parser->add_flag("--json", o->json, "Print the whole state as JSON instead (with --batch: one object per line)");
    parser->add_option("--format", o->format,
                       "Print a table instead: tsv or csv, a header and one row per problem (formula, compound, "
                       "mode, volume, concentration, the two results with their units)");
    // expected(0, 1) lets --batch stand alone, meaning standard input, or take one file.
    o->batchOption = parser
                         ->add_option("--batch", o->batch,
                                      "Prepare one problem per line of FILE (- or none: standard input), each a "
                                      "JSON state or the options above as text; a table unless --json")
                         ->expected(0, 1)
                         ->type_name("[FILE]");
    parser->add_option("--save-dir", o->saveDir,
                       "Save each report into this folder under its default name; a name already taken gets a "
                       "number, no file is replaced");
    return {parser, [o] { return runPrepare(*o); }};
}

} // namespace cli
