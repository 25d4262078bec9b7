/*
 * Prints the unit tables for the units subcommand, either as aligned text or as one JSON object
 * per unit. kSections drives the walk: each entry names a table kind and, for the concentration
 * table, the family whose rows it keeps, so that one table is split into four sections. listUnits
 * reads each unit's name, spellings and description from the data layer and converts them with
 * text::toUtf8. In text mode it buffers the rows until every section is read, so one pair of
 * column widths serves all sections. addUnitsCommand registers the subcommand and its --json flag,
 * then runs listUnits on standard output.
 */
#include "cli/unitscommand.h"

#include "cli/jsonformat.h"
#include "data/units.h"
#include "text/cp1252.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace cli {

namespace {

using data::ConcentrationFamily;
using data::UnitKind;

// One printed section: the rows of the table of this kind whose family equals family, headed by
// the title and the options that accept these units.
struct Section {
    UnitKind kind;
    ConcentrationFamily family; // Unknown for the tables without families
    const char* title;
    const char* options;
    const char* base; // what the factor converts to; nullptr: converted by a rule (temperature)
};

constexpr Section kSections[] = {
    {UnitKind::Volume, ConcentrationFamily::Unknown, "Volume", "--volume, --result-volume-unit", "L"},
    {UnitKind::Mass, ConcentrationFamily::Unknown, "Mass", "--mass-unit", "g"},
    {UnitKind::Density, ConcentrationFamily::Unknown, "Density", "--density0, --density1, --density2", "g/L"},
    {UnitKind::Temperature, ConcentrationFamily::Unknown, "Temperature", "--temperature", nullptr},
    {UnitKind::Concentration, ConcentrationFamily::MassFraction, "Concentration, mass fraction (w/w)",
     "--conc, --c1, --c2; the first four also --purity", "fraction"},
    {UnitKind::Concentration, ConcentrationFamily::AmountConcentration, "Concentration, amount concentration",
     "--conc, --c1, --c2", "mol/L"},
    {UnitKind::Concentration, ConcentrationFamily::Molality, "Concentration, molality", "--conc, --c1, --c2", "mol/g"},
    {UnitKind::Concentration, ConcentrationFamily::MassConcentration, "Concentration, mass concentration",
     "--conc, --c1, --c2", "g/L"},
};

// JSON kind name. Concentration falls out of the switch to the final return, which also answers
// any value outside the enum.
const char* kindName(UnitKind kind)
{
    switch (kind) {
    case UnitKind::Volume:
        return "volume";
    case UnitKind::Mass:
        return "mass";
    case UnitKind::Density:
        return "density";
    case UnitKind::Temperature:
        return "temperature";
    case UnitKind::Concentration:
        break;
    }
    return "concentration";
}

// JSON family name. Unknown, or any value outside the enum, gives an empty string, which listUnits
// never writes because it omits the family key for Unknown.
const char* familyName(ConcentrationFamily family)
{
    switch (family) {
    case ConcentrationFamily::MassFraction:
        return "mass fraction";
    case ConcentrationFamily::AmountConcentration:
        return "amount concentration";
    case ConcentrationFamily::Molality:
        return "molality";
    case ConcentrationFamily::MassConcentration:
        return "mass concentration";
    case ConcentrationFamily::Unknown:
        break;
    }
    return "";
}

struct Row {
    std::string name;
    std::string spellings;
    std::string description;
};

// Counts the bytes that are not UTF-8 continuation bytes (bit pattern 10xxxxxx), so each code
// point counts once: "°C" is three bytes but has width 2. A character that takes two terminal
// columns still counts as one.
std::size_t displayWidth(const std::string& utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Appends spaces up to width columns. The min keeps the unsigned subtraction from wrapping when
// the text is already wider, and such text gets no padding. Example: "mL" padded to 6 becomes "mL"
// followed by four spaces.
std::string padded(const std::string& utf8, std::size_t width)
{
    return utf8 + std::string(width - std::min(width, displayWidth(utf8)), ' ');
}

} // namespace

void listUnits(bool json, std::ostream& out)
{
    // Each section paired with its buffered text rows. The pointers into kSections stay valid
    // because the array has static storage.
    std::vector<std::pair<const Section*, std::vector<Row>>> sections;
    // Widest name and widest spelling list over all sections, so the columns line up across
    // section boundaries.
    std::size_t nameWidth = 0;
    std::size_t spellingWidth = 0;
    for (const Section& section : kSections) {
        std::vector<Row> rows;
        const auto table = data::unitTable(section.kind);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const data::UnitEntry& unit = table[i];
            // Entries of other families are skipped, which is how one concentration table yields
            // one section per family. It is also why index below is the position in the whole
            // table, not within the section.
            if (unit.family != section.family)
                continue;
            const int index = static_cast<int>(i);
            const auto spellings = data::otherSpellings(section.kind, index);
            if (json) {
                // JSON objects are written as soon as they are built, one line per unit. Nothing
                // is buffered, and the width counters stay unused.
                nlohmann::ordered_json object = formatObject("brevant-unit");
                object["kind"] = kindName(section.kind);
                if (section.family != ConcentrationFamily::Unknown)
                    object["family"] = familyName(section.family);
                object["index"] = index;
                object["name"] = text::toUtf8(data::unitName(&unit));
                object["abbreviation"] = text::toUtf8(unit.abbreviation);
                object["spellings"] = nlohmann::ordered_json::array();
                for (const std::string_view spelling : spellings)
                    object["spellings"].push_back(text::toUtf8(spelling));
                // Temperature has no base because it is converted by a rule, so its objects carry
                // neither factor nor base.
                if (section.base != nullptr) {
                    object["factor"] = unit.factor;
                    object["base"] = section.base;
                }
                if (section.kind == UnitKind::Concentration)
                    object["purity"] = data::isPurityUnit(index);
                object["description"] = text::toUtf8(unit.description);
                out << object.dump() << '\n';
                continue;
            }
            // Spellings are joined with ", " and no leading separator: {a, b} becomes "a, b", and
            // a unit with no other spellings gets an empty column.
            Row row{text::toUtf8(data::unitName(&unit)), {}, text::toUtf8(unit.description)};
            for (const std::string_view spelling : spellings)
                row.spellings += (row.spellings.empty() ? "" : ", ") + text::toUtf8(spelling);
            nameWidth = std::max(nameWidth, displayWidth(row.name));
            spellingWidth = std::max(spellingWidth, displayWidth(row.spellings));
            rows.push_back(std::move(row));
        }
        sections.emplace_back(&section, std::move(rows));
    }
    // In JSON mode every unit has already been printed, and the collected sections hold only empty
    // row lists.
    if (json)
        return;
    for (const auto& [section, rows] : sections) {
        out << section->title << ": " << section->options << '\n';
        // Each row is a two-space indent, then the name and spelling columns, each padded two
        // columns past the widest entry, then the description without padding.
        for (const Row& row : rows)
            out << "  " << padded(row.name, nameWidth + 2) << padded(row.spellings, spellingWidth + 2)
                << row.description << '\n';
    }
}

Command addUnitsCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "units", "List every unit of every family with the spellings the options accept for it (mM for mmol/L)");
    // The flag writes into the bool by reference, and the returned callback runs after this
    // function has returned. The bool therefore lives in shared storage that the callback co-owns.
    auto json = std::make_shared<bool>(false);
    parser->add_flag("--json", *json,
                     "One JSON object per unit: kind, family, index, name, abbreviation, spellings, factor, base, "
                     "purity, description");
    return {parser, [json] {
                listUnits(*json, std::cout);
                std::cout.flush();
                // The exit status is 1 when the stream has failed, for example on a write error
                // surfaced by the flush, and 0 otherwise.
                return std::cout ? 0 : 1;
            }};
}

} // namespace cli
