/*
 * Lists the compound table for the compounds subcommand, either as JSON lines or as an aligned
 * text table. Each JSON line is the format head with the record's fields merged in after it.
 * Record texts are Windows-1252 and are converted to UTF-8 cell by cell. Column widths are then
 * measured in code points, so the padding lines up.
 */
#include "cli/compoundscommand.h"

#include "cli/command.h"
#include "cli/jsonformat.h"
#include "data/compoundtable.h"
#include "data/strings.h"
#include "form/compoundjson.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace cli {

namespace {

// What kind of density data the record carries, in a few words.
std::string densityText(const data::CompoundRecord& r)
{
    // A polynomial shows its range and temperature. The degree sign is a Windows-1252 byte, and
    // the literal is split after \xB0 so that the C is not read as a further hex digit of the
    // escape.
    if (r.hasDensityPolynomial())
        return text::format("polynomial 0-%d %% at %g \xB0"
                            "C",
                            r.densityLimit, r.densityTemperature);
    // Otherwise a nonzero first coefficient is a density at the reagent's percent; 0 there means
    // the record has no density data.
    if (r.densityCoefficients[0] != 0)
        return text::format("%g g/mL at %g %%", r.densityCoefficients[0], r.reagentPercent);
    return "none";
}

std::string hydrateText(const data::CompoundRecord& r)
{
    if (r.hydrateTenths == 0)
        return "";
    // Without a known name the number is shown from its tenths, so 15 gives "1.5 hydrate".
    const auto name = data::hydrateName(r.hydrateTenths);
    return text::format("%s %s", name ? std::string(*name) : text::format("%g hydrate", r.hydrateTenths / 10.0),
                        r.hydrateCas.view());
}

std::size_t displayWidth(const std::string& utf8)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), that is, the code points:
    // "°C" is 3 bytes but has width 2.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void listCompounds(const data::CompoundTable& table, bool json, std::ostream& out)
{
    if (json) {
        for (int i = 0; i < table.count(); ++i) {
            nlohmann::ordered_json object = formatObject("brevant-compound");
            object.update(form::compoundToJson(table.row(i)));
            out << object.dump() << '\n';
        }
        return;
    }
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"index", "formula", "name", "weight", "CAS", "H F I S", "density", "source", "hydrate"});
    for (int i = 0; i < table.count(); ++i) {
        const auto& r = table.row(i);
        rows.push_back({
            std::to_string(i),
            text::toUtf8(r.formula.view()),
            text::toUtf8(r.name.view()),
            text::format("%.3f", r.formulaWeight),
            text::toUtf8(r.cas.view()),
            text::format("%d %d %d %s", r.health, r.flammability, r.instability, data::specialHazardCode(r.special)),
            text::toUtf8(densityText(r)),
            r.sourceKind == data::SourceKind::Solution ? "solution" : "solid",
            text::toUtf8(hydrateText(r)),
        });
    }
    // Widths include the header row. Each cell but the last is padded to its column's width plus
    // two spaces, so "NaCl" in a 7-wide column gets 5 spaces.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(row[c]));
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size())
                line.append(widths[c] - displayWidth(row[c]) + 2, ' ');
        }
        // An empty last cell, such as a compound without a hydrate, leaves the previous column's
        // padding at the end of the line; that padding is trimmed.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
}

Command addCompoundsCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand("compounds", "List the built-in compound table");
    // The flag writes into this shared bool, which the run lambda keeps alive after this function
    // returns.
    auto json = std::make_shared<bool>(false);
    parser->add_flag("--json", *json, "One JSON object per row with every field of the record");
    return {parser, [json] {
                data::CompoundTable table;
                listCompounds(table, *json, std::cout);
                // Exit status is 1 when writing to standard output failed.
                return std::cout ? 0 : 1;
            }};
}

} // namespace cli
