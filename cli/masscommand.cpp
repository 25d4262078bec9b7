#include "cli/masscommand.h"

#include "cli/command.h"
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
    if (matches == 1)
        return {record.tableIndex};
    std::vector<int> rows;
    for (int k = 0; k < matches && k < static_cast<int>(table.displayOrder().size()); ++k)
        rows.push_back(table.displayOrder()[static_cast<std::size_t>(k)]);
    return rows;
}

} // namespace

int massOfFormulas(const std::vector<std::string>& formulas, data::CompoundTable& table, bool json, std::ostream& out)
{
    expr::EngineState state;
    state.tokenStyle = 1;
    state.digits = 2;
    int status = 0;
    for (const auto& formula : formulas) {
        const auto mass = expr::RequestFormulaMass(state, text::fromUtf8(formula));
        data::CompoundRecord record = data::emptyCompoundRecord();
        record.formulaWeight = mass.lookupKey;
        table.resetDisplayOrder();
        const int matches = data::LookupCompound(record, table);
        const auto rows = matchedRows(record, table, matches);
        const std::string shownInput = mass.tooLong ? std::string(expr::kTooLongText) : mass.input;
        if (mass.molarMass == 0)
            status = 1;

        if (json) {
            nlohmann::ordered_json j;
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
                const auto& compound = table.row(row);
                j["compounds"].push_back({{"index", row},
                                          {"name", text::toUtf8(compound.name.view())},
                                          {"formula", text::toUtf8(compound.formula.view())}});
            }
            out << j.dump() << '\n';
            continue;
        }
        if (mass.tooLong) {
            out << text::toUtf8(formula) << ": " << shownInput << '\n';
            continue;
        }
        out << text::toUtf8(mass.input) << ": " << text::toUtf8(mass.display) << '\n';
        if (mass.lookupKey == 0)
            continue;
        if (rows.empty())
            out << "  " << text::toUtf8(data::LoadString(10301).value_or("Unknown compound")) << '\n';
        for (const int row : rows) {
            const auto& compound = table.row(row);
            out << text::format("  %d  %s  %s", row, text::toUtf8(compound.formula.view()),
                                text::toUtf8(compound.name.view()))
                << '\n';
        }
    }
    return status;
}

Command addMassCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "mass", "Formula mass of formulas as the input line computes it (CuSO4*5H2O is "
                "the salt plus its water), and the table compounds it matches; exit status 1 when any gave no mass");
    auto formulas = std::make_shared<std::vector<std::string>>();
    auto json = std::make_shared<bool>(false);
    parser->add_option("FORMULA", *formulas, "Formulas or expressions, at most 30 characters each")->required();
    parser->add_flag(
        "--json", *json,
        "One JSON object per formula: prepared, input, formula, display, result, formulaWeight, molarMass, "
        "matches, compounds");
    return {parser, [formulas, json] {
                data::CompoundTable table;
                const int status = massOfFormulas(*formulas, table, *json, std::cout);
                return std::cout ? status : 1;
            }};
}

} // namespace cli
