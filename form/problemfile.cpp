/*
 * Writes the solution problem, its results and the as-prepared record as one ordered JSON state,
 * and reads such a state back with every field checked. stateToJson gathers numbers, unit indices
 * with their names, and the form's texts from a FormController. stateFromJson first lets
 * checkFormat accept the format and version, then reads the fields into a LoadedState through
 * Reader objects that share one error string. readProblem is the loading path for raw bytes:
 * parse, stateFromJson, a check against the compound table, and then a restore into a scratch
 * controller to find inputs no form can hold. Each stage stops once error is set, so the first
 * failure is the message given.
 */
#include "form/problemfile.h"

#include "calc/quantity.h"
#include "data/units.h"
#include "form/compoundjson.h"
#include "form/preparedjson.h"
#include "form/unitspelling.h"
#include "report/reportcomposer.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace form {

namespace {

using nlohmann::json;

// Reads one field; a missing or mistyped field is reported by its path.
class Reader {
public:
    // Unlike the record reader, this one does not check the object here; field treats a non-object
    // like a missing field.
    Reader(const json& object, std::string path, std::string& error)
        : m_object(object), m_path(std::move(path)), m_error(error)
    {
    }

    // Null once error is set, so only the first failure is reported and later reads do nothing.
    const json* field(const char* name)
    {
        if (!m_error.empty())
            return nullptr;
        if (!m_object.is_object() || !m_object.contains(name)) {
            m_error = "missing field " + where(name);
            return nullptr;
        }
        return &m_object.at(name);
    }

    // Any finite value is taken here; the few values that must be positive or non-negative are
    // checked after all fields are read.
    void number(const char* name, double& out)
    {
        const json* value = field(name);
        if (!value)
            return;
        // A typed option cannot be NaN or infinite either: null (how JSON writes NaN) and 1e999 are refused.
        if (value->is_number() && std::isfinite(value->get<double>()))
            out = value->get<double>();
        else
            m_error = "field " + where(name) + " is not a finite number";
    }

    // The bounds are inclusive. For health, with 0 and 4, the values 0 to 4 are taken and 5, -1
    // and 2.5 are refused.
    void integer(const char* name, std::int32_t& out, std::int32_t low, std::int32_t high)
    {
        const json* value = field(name);
        if (!value)
            return;
        if (!value->is_number_integer() || value->get<std::int64_t>() < low || value->get<std::int64_t>() > high) {
            m_error = "field " + where(name) + " is not a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high);
            return;
        }
        out = static_cast<std::int32_t>(value->get<std::int64_t>());
    }

    // Converts the UTF-8 text to cp1252 before storing it in the fixed-size text the compound
    // uses.
    template <std::size_t N>
    void text(const char* name, text::FixedText<N>& out)
    {
        const json* value = field(name);
        if (!value)
            return;
        if (!value->is_string()) {
            m_error = "field " + where(name) + " is not a text";
            return;
        }
        out.assign(text::fromUtf8(value->get<std::string>()));
    }

    // Needs exactly N elements. Each element is copied into an object under the key "v", so read
    // can call number or integer with the name "v". The loop stops at the first failing element.
    template <typename T, std::size_t N, typename Read>
    void array(const char* name, std::array<T, N>& out, Read read)
    {
        const json* value = field(name);
        if (!value)
            return;
        if (!value->is_array() || value->size() != N) {
            m_error = "field " + where(name) + " is not an array of " + std::to_string(N);
            return;
        }
        for (std::size_t i = 0; i < N && m_error.empty(); ++i) {
            json wrapper = json::object();
            wrapper["v"] = (*value)[i];
            Reader element(wrapper, where(name) + "[" + std::to_string(i) + "]", m_error);
            // Makes messages name the element as problem.volume[1] rather than
            // problem.volume[1].v.
            element.m_element = true;
            read(element, out[i]);
        }
    }

private:
    // An array element is read through a wrapper object; its messages name it by its index alone.
    std::string where(const char* name) const { return m_element ? m_path : m_path + "." + name; }

    const json& m_object;
    bool m_element = false;
    std::string m_path;
    std::string& m_error;
};

// Writes the three roles of a problem quantity as a JSON array, in role order.
template <typename T>
json triple(const std::array<T, 3>& values)
{
    return json::array({values[0], values[1], values[2]});
}

// A unit by the name typed input knows it by (UTF-8): "mL", "fraction".
std::string nameOf(data::UnitKind kind, int index)
{
    return text::toUtf8(data::unitName(data::unitAt(kind, index)));
}

// Gives the names of the three unit indices, in the same order in which triple writes the values.
json names(data::UnitKind kind, const std::array<std::int32_t, 3>& indexes)
{
    return json::array({nameOf(kind, indexes[0]), nameOf(kind, indexes[1]), nameOf(kind, indexes[2])});
}

// A text of the file as a message shows it: quoted, with its line breaks and other control characters
// escaped, so that the message stays one line.
std::string quoted(const std::string& text)
{
    // A text with a line break between a and b shows as the quoted a\nb, with the break written as
    // backslash n. Bytes that are not UTF-8 are replaced rather than making dump throw.
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A unit's name beside its index is what a reader sees; when a state carries one, it must name the same unit
// (a name edited alone would otherwise be silently ignored). Any spelling of that unit will do.
void checkUnitName(const json& object, const char* key, data::UnitKind kind, int index, int element, std::string& error)
{
    // Does nothing once an error is set or when the key is absent, so files without names still
    // load. It must run after the index it compares with has been read.
    if (!error.empty() || !object.is_object() || !object.contains(key))
        return;
    const json* value = &object.at(key);
    std::string where = std::string("problem.") + key;
    // An element from 0 to 2 picks one role from an array of three; -1 means the field is a single
    // name.
    if (element >= 0) {
        if (!value->is_array() || value->size() != 3) {
            error = "field " + where + " is not an array of 3";
            return;
        }
        value = &(*value)[static_cast<std::size_t>(element)];
        where += "[" + std::to_string(element) + "]";
    }
    if (!value->is_string()) {
        error = "field " + where + " is not a text";
        return;
    }
    const std::string name = value->get<std::string>();
    if (unitIndex({kind}, name) != index)
        error = "field " + where + ": " + quoted(name) + " is not the unit its index " + std::to_string(index) +
                " names (" + nameOf(kind, index) + ")";
}

// Files written before the format had a name and a version load as they are; anything that names another
// format or a version this program does not know is refused rather than misread.
void checkFormat(const json& state, std::string& error, std::string_view program)
{
    // A format that is present must be a text equal to kProblemFormat; an absent format is not
    // checked.
    if (state.contains("format")) {
        const json& format = state.at("format");
        if (!format.is_string())
            error = "field format is not a text";
        else if (format.get<std::string>() != kProblemFormat)
            error = "the format is " + quoted(format.get<std::string>()) + ", not " + std::string(kProblemFormat);
    }
    if (error.empty() && state.contains("version")) {
        const json& version = state.at("version");
        // The version must be an integer equal to kProblemVersion. The message shows the value as
        // written, so a version given as the text "2" appears with its quotes.
        if (!version.is_number_integer() || version.get<std::int64_t>() != kProblemVersion)
            error = "version " + version.dump() + " of " + std::string(kProblemFormat) + " is unknown to this " +
                    std::string(program) + " (it reads version " + std::to_string(kProblemVersion) + ")";
    }
}

// The largest valid index of a unit table, taken from the table's size at compile time; a table of
// 4 units gives 3.
template <std::size_t N>
std::int32_t lastIndex(const std::array<data::UnitEntry, N>&)
{
    return static_cast<std::int32_t>(N) - 1;
}

} // namespace

// ordered_json keeps keys in insertion order, so the file lists them in the order they are set
// here.
nlohmann::ordered_json stateToJson(FormController& controller, const StateExtras& extras)
{
    using data::UnitKind;
    const calc::SolutionProblem& p = controller.problem();
    nlohmann::ordered_json problem;
    problem["volume"] = triple(p.volume);
    problem["volumeUnit"] = triple(p.volumeUnit);
    problem["volumeUnitName"] = names(UnitKind::Volume, p.volumeUnit);
    problem["concentration"] = triple(p.concentration);
    problem["concentrationUnit"] = triple(p.concentrationUnit);
    problem["concentrationUnitName"] = names(UnitKind::Concentration, p.concentrationUnit);
    problem["density"] = triple(p.density);
    problem["densityUnit"] = p.densityUnit;
    problem["densityUnitName"] = nameOf(UnitKind::Density, p.densityUnit);
    problem["formulaWeight"] = p.formulaWeight;
    problem["hydrateFormulaWeight"] = p.hydrateFormulaWeight;
    problem["mass"] = p.mass;
    problem["massUnit"] = p.massUnit;
    problem["massUnitName"] = nameOf(UnitKind::Mass, p.massUnit);
    problem["waterTemperature"] = p.waterTemperature;
    problem["temperatureUnit"] = p.temperatureUnit;
    problem["temperatureUnitName"] = nameOf(UnitKind::Temperature, p.temperatureUnit);
    problem["waterDensity"] = p.waterDensity;
    problem["volumeL"] = triple(p.volumeL);
    problem["concentrationStd"] = triple(p.concentrationStd);
    problem["densityStd"] = triple(p.densityStd);
    problem["solidMass"] = p.solidMass;
    problem["temperatureC"] = p.temperatureC;
    problem["waterDensityStd"] = p.waterDensityStd;

    // The texts the form's controls show, converted from cp1252.
    const FormState& form = controller.state();
    nlohmann::ordered_json results;
    results["first"] = text::toUtf8(form[Control::Volume1].text);
    results["second"] = text::toUtf8(form[Control::Volume2].text);
    results["firstLabel"] = text::toUtf8(form[Control::FirstResultLabel].text);
    results["secondLabel"] = text::toUtf8(form[Control::SecondResultLabel].text);
    results["compoundLine"] = text::toUtf8(form[Control::CompoundLine].text);
    // The results again as numbers for programs, beside the texts the form shows and with their units.
    const bool computed = p.missing == calc::Missing::Nothing;
    // A result number is written only when nothing is missing and the number is finite. Otherwise
    // it is null, while the text beside it is still the form's.
    const auto number = [computed](double value) { return computed && std::isfinite(value) ? json(value) : json(); };
    // A solid source yields a mass as the first result, and a solution yields a first volume. The
    // keys differ accordingly, but both copy the same first result text.
    if (p.solidSource()) {
        results["mass"] = number(p.mass);
        results["massText"] = results["first"];
        results["massUnit"] = nameOf(UnitKind::Mass, p.massUnit);
    } else {
        results["volume1"] = number(p.volume[1]);
        results["volume1Text"] = results["first"];
        results["volume1Unit"] = nameOf(UnitKind::Volume, p.volumeUnit[1]);
    }
    results["volume2"] = number(p.volume[2]);
    results["volume2Text"] = results["second"];
    results["volume2Unit"] = nameOf(UnitKind::Volume, p.volumeUnit[2]);

    // notComputed appears only when missingText gives a non-empty text for the problem's missing
    // input.
    const std::string_view missing = calc::missingText(p.missing);
    if (!missing.empty())
        results["notComputed"] = text::toUtf8(missing);
    const calc::MolalityCheck molality = calc::checkMolality(p, controller.compound());
    // The block is written only when the molality check is noteworthy; the exact mass and its
    // comparison are added only when the check is exact.
    if (molality.noteworthy) {
        nlohmann::ordered_json exact;
        if (molality.exact) {
            // The mass is divided by data::massFactor for the problem's mass unit, so that it
            // matches the unit named by exactMassUnit.
            exact["exactMass"] = molality.exactMassG / data::massFactor(p.massUnit);
            exact["exactMassUnit"] = nameOf(UnitKind::Mass, p.massUnit);
            exact["differencePercent"] = molality.differencePercent;
            exact["densityGPerML"] = molality.densityGPerML;
        }
        exact["soluteGPerKgWater"] = molality.soluteGPerKgWater;
        exact["note"] = text::toUtf8(report::molalityNote(p, controller.compound()));
        results["molality"] = exact;
    }
    nlohmann::ordered_json warnings = nlohmann::ordered_json::array();
    for (const std::string& warning : controller.warnings())
        warnings.push_back(text::toUtf8(warning));

    nlohmann::ordered_json state;
    state["format"] = kProblemFormat;
    state["version"] = kProblemVersion;
    // line is written only when positive, so 0 leaves it out.
    if (extras.line > 0)
        state["line"] = extras.line;
    state["compound"] = compoundToJson(controller.compound(), p.source, p.diluent);
    state["problem"] = problem;
    state["results"] = results;
    state["warnings"] = warnings;
    // asPreparedToJson gives null for an untouched record, and the key is then left out.
    if (nlohmann::ordered_json asPrepared = asPreparedToJson(controller); !asPrepared.is_null())
        state["asPrepared"] = std::move(asPrepared);
    if (!extras.savedAs.empty())
        state["savedAs"] = extras.savedAs;
    state["report"] = text::toUtf8(controller.currentReport());
    return state;
}

std::optional<LoadedState> stateFromJson(const nlohmann::json& json, std::string& error, std::string_view program)
{
    // Cleared first, so that a message from an earlier call cannot fail this one.
    error.clear();
    if (!json.is_object()) {
        error = "the state is not a JSON object";
        return std::nullopt;
    }
    checkFormat(json, error, program);
    if (!error.empty())
        return std::nullopt;
    LoadedState state;
    // Fields that the reads leave untouched keep the empty record's values.
    state.compound = data::emptyCompoundRecord();
    // Element readers for Reader::array: readNumber takes any finite number, and unitReader(high)
    // takes an index from 0 to high.
    const auto readNumber = [](Reader& r, double& out) { r.number("v", out); };
    const auto unitReader = [](std::int32_t high) {
        return [high](Reader& r, std::int32_t& out) { r.integer("v", out, 0, high); };
    };

    // With no compound key, the error is set before any read, so this reader over the whole state
    // reads nothing and the message names the missing field.
    Reader compound(json.contains("compound") ? json.at("compound") : json, "compound", error);
    if (!json.contains("compound"))
        error = "missing field compound";
    auto& c = state.compound;
    compound.number("formulaWeight", c.formulaWeight);
    compound.text("formula", c.formula);
    compound.text("name", c.name);
    compound.text("cas", c.cas);
    compound.text("synonyms", c.synonyms);
    compound.integer("health", c.health, 0, 4);
    compound.integer("flammability", c.flammability, 0, 4);
    compound.integer("instability", c.instability, 0, 4);
    compound.integer("special", c.special, 0, 3);
    compound.number("densityTemperature", c.densityTemperature);
    compound.number("reagentPercent", c.reagentPercent);
    compound.array("densityCoefficients", c.densityCoefficients, readNumber);
    compound.integer("densityLimit", c.densityLimit, 0, 100);
    std::int32_t sourceKind = 0;
    std::int32_t diluentKind = 0;
    compound.integer("sourceKind", sourceKind, 0, 1);
    compound.integer("diluentKind", diluentKind, 0, 4);
    // diluentKind passes the range check for 0 to 4, but only 0 (water) and 4 (solution) are kept;
    // a value of 2, say, is refused here.
    if (error.empty() && diluentKind != 0 && diluentKind != 4)
        error = "field compound.diluentKind is neither 0 nor 4";
    // State files keep the problem's source and diluent with the compound.
    c.sourceKind = sourceKind == 1 ? data::SourceKind::Solution : data::SourceKind::Solid;
    state.problem.source = c.sourceKind;
    state.problem.diluent = diluentKind == 4 ? calc::DiluentKind::Solution : calc::DiluentKind::Water;
    compound.integer("hydrateTenths", c.hydrateTenths, 0, calc::kMaxHydrateTenths);
    compound.text("hydrateCas", c.hydrateCas);
    // A negative index marks a compound still to be chosen; checkTableCompound turns it into a
    // row.
    compound.integer("tableIndex", c.tableIndex, -1000, 1000);

    Reader problem(json.contains("problem") ? json.at("problem") : json, "problem", error);
    // The error.empty() test keeps a failure in the compound from being replaced by this message.
    if (error.empty() && !json.contains("problem"))
        error = "missing field problem";
    auto& p = state.problem;
    problem.array("volume", p.volume, readNumber);
    problem.array("volumeUnit", p.volumeUnit, unitReader(lastIndex(data::kVolumeUnits)));
    problem.array("concentration", p.concentration, readNumber);
    problem.array("concentrationUnit", p.concentrationUnit, unitReader(lastIndex(data::kConcentrationUnits)));
    problem.array("density", p.density, readNumber);
    problem.integer("densityUnit", p.densityUnit, 0, lastIndex(data::kDensityUnits));
    problem.number("formulaWeight", p.formulaWeight);
    problem.number("hydrateFormulaWeight", p.hydrateFormulaWeight);
    problem.number("mass", p.mass);
    problem.integer("massUnit", p.massUnit, 0, lastIndex(data::kMassUnits));
    problem.number("waterTemperature", p.waterTemperature);
    problem.integer("temperatureUnit", p.temperatureUnit, 0, lastIndex(data::kTemperatureUnits));
    problem.number("waterDensity", p.waterDensity);
    problem.array("volumeL", p.volumeL, readNumber);
    problem.array("concentrationStd", p.concentrationStd, readNumber);
    problem.array("densityStd", p.densityStd, readNumber);
    problem.number("solidMass", p.solidMass);
    problem.number("temperatureC", p.temperatureC);
    problem.number("waterDensityStd", p.waterDensityStd);
    // The object the problem reader used, taken again because the name checks read keys directly,
    // not through the Reader.
    const nlohmann::json& problemJson = json.contains("problem") ? json.at("problem") : json;
    // Runs after the unit arrays are read, so each name is compared with the index just loaded for
    // its role.
    for (int role = 0; role < 3; ++role) {
        checkUnitName(problemJson, "volumeUnitName", data::UnitKind::Volume, p.volumeUnit[role], role, error);
        checkUnitName(problemJson, "concentrationUnitName", data::UnitKind::Concentration, p.concentrationUnit[role],
                      role, error);
    }
    checkUnitName(problemJson, "densityUnitName", data::UnitKind::Density, p.densityUnit, -1, error);
    checkUnitName(problemJson, "massUnitName", data::UnitKind::Mass, p.massUnit, -1, error);
    checkUnitName(problemJson, "temperatureUnitName", data::UnitKind::Temperature, p.temperatureUnit, -1, error);
    // The purity box lists only the first mass fractions: a solid's purity in another unit no form can show.
    if (error.empty() && p.solidSource() && !data::isPurityUnit(p.concentrationUnit[1]))
        error = "field problem.concentrationUnit[1] is no purity unit (" +
                acceptedUnits({data::UnitKind::Concentration, true}) + ")";
    // What the form derives itself must be what it could have derived.
    if (error.empty() && !(p.formulaWeight > 0))
        error = "field problem.formulaWeight is not a positive molar mass";
    // Zero is accepted; only values below it fail.
    if (error.empty() && !(p.waterDensity >= 0))
        error = "field problem.waterDensity is negative";
    // The record is read into a local and stored only when the read succeeds, so a partly read
    // record never reaches the state. Without an asPrepared key, the state's record stays as
    // constructed.
    if (error.empty() && json.contains("asPrepared")) {
        calc::AsPreparedInput asPrepared;
        if (asPreparedFromJson(json.at("asPrepared"), asPrepared, error))
            state.asPrepared = asPrepared;
    }
    if (!error.empty())
        return std::nullopt;
    return state;
}

// Indented by two spaces, with bytes that are not UTF-8 replaced rather than throwing, and ending
// in a newline.
std::string problemFileText(FormController& controller, const StateExtras& extras)
{
    return stateToJson(controller, extras).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// Only the purity and hydrate cases have a message naming the fields to correct. Any other missing
// input gives an empty text, which readProblem takes as no error.
std::string impossibleStateInput(calc::Missing missing)
{
    if (missing == calc::Missing::Purity)
        return "field problem.concentration[1]: " + std::string(calc::kPurityRange);
    if (missing == calc::Missing::Hydrate)
        return "field compound.hydrateTenths or problem.hydrateFormulaWeight: " + std::string(calc::kHydrateRange);
    return {};
}

std::string checkTableCompound(const data::CompoundRecord& compound, const data::CompoundTable& table)
{
    // A formula weight of 0 passes without a table lookup.
    if (compound.formulaWeight == 0)
        return {};
    // A compound still to be chosen among candidates keeps its row less the row count.
    const int row = compound.tableIndex < 0 ? compound.tableIndex + table.count() : compound.tableIndex;
    if (row >= 0 && row < table.count() && table.row(row).formulaWeight == compound.formulaWeight)
        return {};
    // The weight is shown with three decimals, so 58.4428 appears as 58.443.
    return "the compound " + quoted(text::toUtf8(compound.name.view())) + " (" +
           quoted(text::toUtf8(compound.formula.view())) + ", key " +
           text::toUtf8(text::format("%.3f", compound.formulaWeight)) + ") is not in the table of compounds";
}

// Gives all the file's bytes, or nullopt with a message that names the path.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error)
{
    const std::string shown = path.string();
    std::error_code failure;
    // With an error_code, status reports failures through failure instead of throwing. A failure
    // and a missing path give the same message.
    const auto status = std::filesystem::status(path, failure);
    if (failure || !std::filesystem::exists(status)) {
        error = "cannot read '" + shown + "': no such file";
        return std::nullopt;
    }
    // A directory, for instance, is refused before any attempt to open it.
    if (!std::filesystem::is_regular_file(status)) {
        error = "cannot read '" + shown + "': not a regular file";
        return std::nullopt;
    }
    // Binary mode hands the bytes to the parser unchanged, line endings included.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    // The stream test catches a file that could not be opened.
    if (!in || in.bad()) {
        error = "cannot read '" + shown + "'";
        return std::nullopt;
    }
    return bytes.str();
}

// The checks run in order: emptiness, JSON syntax, fields, the compound table, then what a form
// can hold. error holds the first failure, and the result is then nullopt.
std::optional<LoadedState> readProblem(std::string_view bytes, std::string& error, std::string_view program)
{
    error.clear();
    // A file of only spaces, tabs and line breaks is reported as empty rather than as a parse
    // error.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        error = "the file is empty";
        return std::nullopt;
    }
    json parsed;
    try {
        parsed = json::parse(bytes);
    } catch (const json::parse_error& failure) {
        const std::size_t at = std::min(failure.byte > 0 ? failure.byte - 1 : 0, bytes.size());
        const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        error = "not valid JSON (line " + std::to_string(line) + ")";
        return std::nullopt;
    } catch (const json::exception&) {
        // A number beyond the largest double is no syntax error but is thrown all the same.
        error = "not valid JSON (a number out of range)";
        return std::nullopt;
    }
    auto loaded = stateFromJson(parsed, error, program);
    if (!loaded)
        return std::nullopt;
    // A default-constructed compound table, which the loaded compound must match unless its
    // formula weight is 0.
    const data::CompoundTable table;
    error = checkTableCompound(loaded->compound, table);
    if (!error.empty())
        return std::nullopt;
    // Only a restored problem shows whether its numbers are ones a form can hold.
    FormController scratch(report::fixedClock(std::tm{}));
    scratch.restore(loaded->compound, loaded->problem);
    error = impossibleStateInput(scratch.problem().missing);
    if (!error.empty())
        return std::nullopt;
    return loaded;
}

} // namespace form
