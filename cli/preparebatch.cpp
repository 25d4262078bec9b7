/*
 * Reads a batch stream line by line and prepares one problem per line that is neither blank nor a
 * '#' comment. A line starting with '{' is a JSON state; any other line is split into words as a
 * shell would split them and parsed by a fresh command-line parser. BatchRunner holds the state of
 * the whole batch: the result table and a flag that makes the exit status 1 once any line fails to
 * set up, fails to save or is not computed. Each line is set up, then saved if asked, then
 * checked, then written as one JSON object or as one table row with its messages on stderr.
 */
#include "cli/preparebatch.h"

#include "calc/quantity.h"
#include "cli/jsonformat.h"
#include "cli/prepareasprepared.h"
#include "cli/prepareoptions.h"
#include "form/problemfile.h"
#include "report/reportfile.h"
#include "text/cp1252.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace cli {

namespace {

// What a batch line may say: the options of one problem, as after "brevant-calc prepare".
ProblemOptions parseOptionLine(std::string_view line)
{
    std::string error;
    auto words = splitWords(line, error);
    if (!words)
        throw UsageError{error};
    // A line copied from a shell command may keep the command's name.
    if (!words->empty() && words->front() == "prepare")
        words->erase(words->begin());
    for (const std::string& word : *words) {
        // The option name is the text before any '=', so "--json=true" is caught as well as
        // "--json" standing alone.
        const std::string option = word.substr(0, word.find('='));
        if (option == "--json" || option == "--format" || option == "--batch" || option == "--save-dir")
            throw UsageError{option + ": says how the whole batch is written; give it after --batch, not on a line"};
    }
    ProblemOptions options;
    // A new parser and a new ProblemOptions for each line, so no value from an earlier line
    // carries over.
    CLI::App parser;
    // With no help flag, "--help" on a line is refused as an unknown argument and does not print
    // the command's help in the middle of the batch.
    parser.set_help_flag();
    addProblemOptions(parser, options);
    addAsPreparedOptions(parser, options.asPrepared);
    // CLI11's vector overload of parse takes its arguments from the back of the vector, so the
    // words must be reversed to be read in the order typed.
    std::reverse(words->begin(), words->end());
    try {
        parser.parse(*words);
    } catch (const CLI::ParseError& parseError) {
        throw UsageError{parseError.what()};
    }
    return options;
}

class BatchRunner {
public:
    BatchRunner(const BatchSettings& settings, std::ostream& out, std::ostream& err)
        : m_settings(settings), m_out(out), m_err(err), m_table(out, settings.table, true, !settings.saveDir.empty())
    {
    }

    int run(std::istream& in)
    {
        if (!m_settings.json)
            m_table.writeHeader();
        std::string line;
        // Every line read is counted, including skipped ones, so a reported number is the line's
        // number in the file.
        for (int number = 1; std::getline(in, line); ++number) {
            // Drops the CR of a CRLF line ending, so a file saved on Windows gives the same words.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Editors on Windows begin a UTF-8 file with a byte-order mark; it is no part of the first line.
            if (number == 1 && line.starts_with("\xEF\xBB\xBF"))
                line.erase(0, 3);
            const auto start = line.find_first_not_of(" \t");
            // A line of only blanks counts as empty. After this check the text handed to runLine
            // starts at a character that is not a blank, so its front() always exists.
            if (start == std::string::npos || line[start] == '#')
                continue;
            runLine(number, std::string_view(line).substr(start));
        }
        return m_failed ? 1 : 0;
    }

private:
    void runLine(int number, std::string_view line);
    void fail(int number, std::string_view line, const std::string& message);
    // An indent of -1 dumps the object on a single line, which keeps one object per output line.
    void write(const nlohmann::ordered_json& object)
    {
        // A line's own text may be no valid UTF-8; the object must still be valid JSON.
        m_out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }

    const BatchSettings& m_settings;
    std::ostream& m_out;
    std::ostream& m_err;
    ResultTable m_table;
    bool m_failed = false;
};

void BatchRunner::fail(int number, std::string_view line, const std::string& message)
{
    // A bad line is reported and the batch goes on; only the exit status records the failure.
    m_failed = true;
    // In JSON mode the error goes to stdout among the results, so every problem line yields
    // exactly one object there.
    if (m_settings.json) {
        nlohmann::ordered_json error = formatObject("brevant-error");
        error["line"] = number;
        error["error"] = message;
        error["input"] = std::string(line);
        write(error);
    } else {
        m_err << "brevant-calc: line " << number << ": " << message << '\n';
    }
}

void BatchRunner::runLine(int number, std::string_view line)
{
    std::unique_ptr<form::FormController> controller;
    std::string saveFile;
    try {
        if (line.front() == '{') {
            // allow_exceptions is false, so bad JSON gives a discarded value and no exception.
            const nlohmann::json state = nlohmann::json::parse(line, nullptr, false);
            if (state.is_discarded())
                throw UsageError{"not valid JSON"};
            // The origin is empty because fail() already names the line; a JSON line carries no
            // --save, so saveFile stays empty.
            controller = setUpFromState(state, m_settings.when, "");
        } else {
            const ProblemOptions options = parseOptionLine(line);
            controller = setUpProblem(options, m_settings.when);
            saveFile = options.saveFile;
        }
    } catch (const UsageError& error) {
        fail(number, line, error.message);
        return;
    }

    // A failed --save or --save-dir ends the line before any row or object is written for it.
    if (!saveFile.empty()) {
        const report::SaveResult saved = report::saveReportFile(saveFile, controller->currentReport());
        if (!saved.saved) {
            fail(number, line, "--save: " + saved.message);
            return;
        }
    }
    std::string savedAs;
    if (!m_settings.saveDir.empty()) {
        const SavedReport saved = saveIntoFolder(m_settings.saveDir, *controller);
        if (!saved.message.empty()) {
            fail(number, line, "--save-dir: " + saved.message);
            return;
        }
        savedAs = saved.path;
    }

    const calc::Missing missing = controller->problem().missing;
    const std::string notPrepared = asPreparedFailure(*controller);
    // A line that set up but was not computed, or whose recorded amount gave no concentration, is
    // still written out but marks the batch as failed.
    if (missing != calc::Missing::Nothing || !notPrepared.empty())
        m_failed = true;
    if (m_settings.json) {
        write(form::stateToJson(*controller, {number, savedAs}));
        return;
    }
    // The row comes first, then this line's messages on stderr in a fixed order: form warnings,
    // the missing input, as-prepared warnings, as-prepared failure. Controller texts are
    // Windows-1252 and are converted; the as-prepared texts are already UTF-8.
    m_table.writeRow(*controller, number, savedAs);
    const std::string prefix = "brevant-calc: line " + std::to_string(number) + ": ";
    for (const std::string& warning : controller->warnings())
        m_err << prefix << "warning: " << text::toUtf8(warning) << '\n';
    if (missing != calc::Missing::Nothing)
        m_err << prefix << text::toUtf8(calc::missingText(missing)) << optionFor(missing) << '\n';
    for (const std::string& warning : asPreparedWarnings(*controller))
        m_err << prefix << "warning: " << warning << '\n';
    if (!notPrepared.empty())
        m_err << prefix << notPrepared << '\n';
}

} // namespace

std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string& error)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        // A blank ends the current word. inWord is also set by a quote, so '' or "" on its own
        // yields one empty word.
        if (ch == ' ' || ch == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (ch == '\\') {
            // A backslash at the very end of the line adds nothing.
            if (i + 1 < line.size())
                word += line[++i];
        } else if (ch == '\'') {
            const auto end = line.find('\'', i + 1);
            if (end == std::string_view::npos) {
                error = "a quote (') is not closed";
                return std::nullopt;
            }
            word += line.substr(i + 1, end - i - 1);
            i = end;
        } else if (ch == '"') {
            std::size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                if (line[j] == '\\' && j + 1 < line.size() &&
                    std::string_view("\"\\$`").find(line[j + 1]) != std::string_view::npos)
                    ++j;
                word += line[j];
            }
            if (j >= line.size()) {
                error = "a quote (\") is not closed";
                return std::nullopt;
            }
            i = j;
        } else {
            word += ch;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

int runBatch(std::istream& in, const BatchSettings& settings, std::ostream& out, std::ostream& err)
{
    // Each call uses a new runner, so the failed flag and the table header belong to this batch
    // alone.
    return BatchRunner(settings, out, err).run(in);
}

} // namespace cli
