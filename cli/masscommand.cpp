/*
 * Computes the formula masses for "brevant-calc mass" and finds the table compounds that match
 * each one. addMassCommand keeps the FORMULA arguments and the --json flag in shared storage
 * captured by its run lambda. The lambda hands them to massOfFormulas, or to massOfLines when
 * there are no arguments, and each of these feeds its formulas through a single MassWriter.
 * MassWriter::weigh evaluates a formula with the writer's engine state, looks its mass key up in
 * the table, and writes either one JSON object or text lines. It records any failure so that
 * status() returns 1 at the end.
 */
#include "cli/masscommand.h"

#include "cli/command.h"
#include "cli/jsonformat.h"
#include "data/strings.h"
#include "expr/formulamass.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace cli {

namespace {

// The table rows that a lookup found: the record's row for one match, the first display positions for more.
std::vector<int> matchedRows(const data::CompoundRecord& record, const data::CompoundTable& table, int matches)
{
    // One match uses the record's tableIndex. Several matches take the first `matches` entries of
    // the table's display order, capped at its size. Zero matches give an empty list.
    if (matches == 1)
        return {record.tableIndex};
    std::vector<int> rows;
    for (int k = 0; k < matches && k < static_cast<int>(table.displayOrder().size()); ++k)
        rows.push_back(table.displayOrder()[static_cast<std::size_t>(k)]);
    return rows;
}

class MassWriter {
public:
    MassWriter(data::CompoundTable& table, bool json, std::ostream& out, std::ostream& err)
        : m_table(table), m_json(json), m_out(out), m_err(err)
    {
        // These settings are made once and kept for every call of weigh, so each formula is
        // evaluated with the same engine state.
        m_state.tokenStyle = 1;
        m_state.digits = 2;
    }

    // `number` counts the formulas from 1: lines of the input when `fromInput`, else arguments.
    void weigh(const std::string& formula, int number, bool fromInput);
    // A single failed formula makes the status 1, even if later formulas succeed.
    int status() const { return m_failed ? 1 : 0; }

private:
    data::CompoundTable& m_table;
    bool m_json;
    std::ostream& m_out;
    std::ostream& m_err;
    expr::EngineState m_state;
    bool m_failed = false;
};

void MassWriter::weigh(const std::string& formula, int number, bool fromInput)
{
    const auto mass = expr::RequestFormulaMass(m_state, text::fromUtf8(formula));
    // The lookup record is an empty record whose only field set is formulaWeight, the mass's
    // lookup key.
    data::CompoundRecord record = data::emptyCompoundRecord();
    record.formulaWeight = mass.lookupKey;
    // Each lookup starts from a fresh display order instead of the one the previous formula left,
    // and matchedRows reads that order.
    m_table.resetDisplayOrder();
    const int matches = data::LookupCompound(record, m_table);
    const auto rows = matchedRows(record, m_table, matches);
    // Input that is too long is shown as kTooLongText instead of its text.
    const std::string shownInput = mass.tooLong ? std::string(expr::kTooLongText) : mass.input;
    // Why no mass came out: the engine's message, or that the line held no formula at all.
    std::string error;
    // A molar mass of 0 counts as a failure. The message is kTooLongText for input that is too
    // long, the engine's result text when evaluation failed, and "no molar mass" otherwise.
    if (mass.molarMass == 0) {
        m_failed = true;
        error = mass.tooLong ? std::string(expr::kTooLongText)
                             : (mass.evaluation.failed() ? text::toUtf8(mass.result) : std::string("no molar mass"));
    }

    if (m_json) {
        nlohmann::ordered_json j = formatObject("brevant-mass");
        // Only formulas read from standard input carry a "line" key; arguments are not numbered in
        // JSON.
        if (fromInput)
            j["line"] = number;
        j["prepared"] = text::toUtf8(mass.prepared);
        j["input"] = text::toUtf8(shownInput);
        j["formula"] = text::toUtf8(mass.formula);
        j["display"] = text::toUtf8(mass.display);
        j["result"] = text::toUtf8(mass.result);
        j["formulaWeight"] = mass.lookupKey;
        j["molarMass"] = mass.molarMass;
        j["matches"] = matches;
        j["compounds"] = nlohmann::ordered_json::array();
        for (const int row : rows) {
            const auto& compound = m_table.row(row);
            j["compounds"].push_back({{"index", row},
                                      {"name", text::toUtf8(compound.name.view())},
                                      {"formula", text::toUtf8(compound.formula.view())}});
        }
        j["molarMassUnit"] = "g/mol";
        // The "error" key is present only for a formula that gave no mass.
        if (!error.empty())
            j["error"] = error;
        // dump() without indentation keeps each object on one output line.
        m_out << j.dump() << '\n';
        return;
    }
    // In text mode the error goes to the error stream as well, naming the line or argument number
    // and the formula as given.
    if (!error.empty())
        m_err << "brevant-calc: " << (fromInput ? "line " : "argument ") << number << ": " << formula << ": " << error
              << '\n';
    // For input that is too long, only the raw formula and the marker are printed, with no
    // compound lines.
    if (mass.tooLong) {
        m_out << text::toUtf8(formula) << ": " << shownInput << '\n';
        return;
    }
    m_out << text::toUtf8(mass.input) << ": " << text::toUtf8(mass.display) << '\n';
    // A lookup key of 0 prints the mass line only, with no compound lines.
    if (mass.lookupKey == 0)
        return;
    // LoadString returns an optional, and the fallback text is printed when it has no value.
    if (rows.empty())
        m_out << "  " << text::toUtf8(data::LoadString(10301).value_or("Unknown compound")) << '\n';
    for (const int row : rows) {
        const auto& compound = m_table.row(row);
        m_out << text::format("  %d  %s  %s", row, text::toUtf8(compound.formula.view()),
                              text::toUtf8(compound.name.view()))
              << '\n';
    }
}

} // namespace

int massOfFormulas(const std::vector<std::string>& formulas, data::CompoundTable& table, bool json, std::ostream& out,
                   std::ostream& err)
{
    MassWriter writer(table, json, out, err);
    // Arguments are numbered by position from 1.
    for (std::size_t i = 0; i < formulas.size(); ++i)
        writer.weigh(formulas[i], static_cast<int>(i) + 1, false);
    return writer.status();
}

int massOfLines(std::istream& in, data::CompoundTable& table, bool json, std::ostream& out, std::ostream& err)
{
    MassWriter writer(table, json, out, err);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Dropping the CR lets CRLF input behave like LF input.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines of only spaces and tabs are skipped without being weighed.
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        writer.weigh(line, number, true);
    }
    return writer.status();
}

Command addMassCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "mass", "Formula mass of formulas as the input line computes it (CuSO4*5H2O is "
                "the salt plus its water), and the table compounds it matches; exit status 1 when any gave no mass");
    // The values are filled in during parsing, after this function has returned; the lambda keeps
    // copies of the shared pointers, so the storage lives as long as the command.
    auto formulas = std::make_shared<std::vector<std::string>>();
    auto json = std::make_shared<bool>(false);
    parser->add_option("FORMULA", *formulas,
                       "Formulas or expressions, at most 30 characters each; none: one per line of standard input");
    parser->add_flag("--json", *json,
                     "One JSON object per formula: line (from standard input), prepared, input, formula, display, "
                     "result, formulaWeight, molarMass, matches, compounds, molarMassUnit, error");
    return {parser, [formulas, json] {
                data::CompoundTable table;
                // With no FORMULA arguments the formulas are read from standard input, one per
                // line.
                const int status = formulas->empty() ? massOfLines(std::cin, table, *json, std::cout, std::cerr)
                                                     : massOfFormulas(*formulas, table, *json, std::cout, std::cerr);
                // A failed standard output turns an otherwise successful status into 1.
                return std::cout ? status : 1;
            }};
}

} // namespace cli
