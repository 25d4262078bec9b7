/*
 * Converts between a calculated controller and its JSON state, and reads such a state back into a
 * compound record and a solution problem. Every field lookup goes through Reader, and all Readers
 * made for one state share a single error string. As a result, the first failure is kept and every
 * later read does nothing. stateFromJson can therefore read field after field with no checks in
 * between and test the error once at the end. The problem's arrays are written as three-element
 * JSON arrays, which is exactly the shape Reader::array requires when reading them back.
 */
#include "cli/preparestate.h"

#include "calc/quantity.h"
#include "cli/compoundjson.h"
#include "data/units.h"
#include "report/reportcomposer.h"
#include "text/cp1252.h"

#include <cmath>
#include <limits>

namespace cli {

namespace {

using form::Control;
using nlohmann::json;

// Reads one field; a missing or mistyped field is reported by its path.
class Reader {
public:
    // `error` is held by reference and shared with sibling and element Readers. `path` prefixes
    // messages, e.g. "compound".
    Reader(const json& object, std::string path, std::string& error)
        : m_object(object), m_path(std::move(path)), m_error(error)
    {
    }

    // Returns null once any error is set, so a later fault never replaces the first one. A
    // non-object or an absent key gives e.g. "missing field compound.cas".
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

    // On failure `out` keeps the value it had.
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

    // Requires a JSON integer, so 2.0 is refused even though it is whole. The bounds are inclusive
    // and are compared as 64-bit values before narrowing, so 5000000000 is refused instead of
    // wrapping.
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

    template <std::size_t N>
    void text(const char* name, text::FixedText<N>& out)
    {
        const json* value = field(name);
        if (!value)
            return;
        // Any JSON type other than a string is refused here.
        if (!value->is_string()) {
            m_error = "field " + where(name) + " is not a text";
            return;
        }
        out.assign(text::fromUtf8(value->get<std::string>()));
    }

    // Requires exactly N elements. Each element is wrapped as {"v": element}, so the same `read`
    // callback reading "v" works for every element, with messages naming e.g. "problem.volume[1]".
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
        // Reading stops at the first bad element.
        for (std::size_t i = 0; i < N && m_error.empty(); ++i) {
            json wrapper = json::object();
            wrapper["v"] = (*value)[i];
            Reader element(wrapper, where(name) + "[" + std::to_string(i) + "]", m_error);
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

// Produces the three-element shape that Reader::array accepts for N = 3.
template <typename T>
json triple(const std::array<T, 3>& values)
{
    return json::array({values[0], values[1], values[2]});
}

} // namespace

// Problem fields use the same names stateFromJson reads. Results hold the form's shown texts, not
// the numbers behind them.
nlohmann::ordered_json stateToJson(form::FormController& controller)
{
    const calc::SolutionProblem& p = controller.problem();
    nlohmann::ordered_json problem;
    problem["volume"] = triple(p.volume);
    problem["volumeUnit"] = triple(p.volumeUnit);
    problem["concentration"] = triple(p.concentration);
    problem["concentrationUnit"] = triple(p.concentrationUnit);
    problem["density"] = triple(p.density);
    problem["densityUnit"] = p.densityUnit;
    problem["formulaWeight"] = p.formulaWeight;
    problem["hydrateFormulaWeight"] = p.hydrateFormulaWeight;
    problem["mass"] = p.mass;
    problem["massUnit"] = p.massUnit;
    problem["waterTemperature"] = p.waterTemperature;
    problem["temperatureUnit"] = p.temperatureUnit;
    problem["waterDensity"] = p.waterDensity;
    problem["volumeL"] = triple(p.volumeL);
    problem["concentrationStd"] = triple(p.concentrationStd);
    problem["densityStd"] = triple(p.densityStd);
    problem["solidMass"] = p.solidMass;
    problem["temperatureC"] = p.temperatureC;
    problem["waterDensityStd"] = p.waterDensityStd;

    const form::FormState& form = controller.state();
    nlohmann::ordered_json results;
    results["first"] = text::toUtf8(form[Control::Volume1].text);
    results["second"] = text::toUtf8(form[Control::Volume2].text);
    results["firstLabel"] = text::toUtf8(form[Control::FirstResultLabel].text);
    results["secondLabel"] = text::toUtf8(form[Control::SecondResultLabel].text);
    results["compoundLine"] = text::toUtf8(form[Control::CompoundLine].text);

    // notComputed appears only when something is missing.
    const std::string_view missing = calc::missingText(p.missing);
    if (!missing.empty())
        results["notComputed"] = text::toUtf8(missing);
    const calc::MolalityCheck molality = calc::checkMolality(p, controller.compound());
    // The molality block appears only when the check finds it noteworthy. exactMass,
    // differencePercent and density appear only for an exact check, with exactMassG divided by the
    // problem mass unit's factor.
    if (molality.noteworthy) {
        nlohmann::ordered_json exact;
        if (molality.exact) {
            exact["exactMass"] = molality.exactMassG / data::massFactor(p.massUnit);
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
    // Source and diluent go into the compound object; stateFromJson reads them back from there as
    // sourceKind and diluentKind.
    state["compound"] = compoundToJson(controller.compound(), p.source, p.diluent);
    state["problem"] = problem;
    state["results"] = results;
    state["warnings"] = warnings;
    state["report"] = text::toUtf8(controller.currentReport());
    return state;
}

std::optional<LoadedState> stateFromJson(const nlohmann::json& json, std::string& error)
{
    // Clearing first matters because every Reader below stops as soon as `error` is non-empty.
    error.clear();
    if (!json.is_object()) {
        error = "the state is not a JSON object";
        return std::nullopt;
    }
    LoadedState state;
    // Starts from an empty record, so members not read here keep its values.
    state.compound = data::emptyCompoundRecord();
    const auto readNumber = [](Reader& r, double& out) { r.number("v", out); };
    // Builds an element reader for unit indices from 0 to `high`, e.g. unitReader(9) accepts 0 to
    // 9 for the volume units.
    const auto unitReader = [](std::int32_t high) {
        return [high](Reader& r, std::int32_t& out) { r.integer("v", out, 0, high); };
    };

    // When "compound" is absent, the Reader refers to the top-level object. The error set next
    // then turns every read through it into a no-op.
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
    // The range check lets 0 to 4 through, but only 0 (water) and 4 (solution) are meaningful, so
    // e.g. 2 is refused here.
    if (error.empty() && diluentKind != 0 && diluentKind != 4)
        error = "field compound.diluentKind is neither 0 nor 4";
    // State files keep the problem's source and diluent with the compound.
    c.sourceKind = sourceKind == 1 ? data::SourceKind::Solution : data::SourceKind::Solid;
    state.problem.source = c.sourceKind;
    state.problem.diluent = diluentKind == 4 ? calc::DiluentKind::Solution : calc::DiluentKind::Water;
    compound.integer("hydrateTenths", c.hydrateTenths, 0, calc::kMaxHydrateTenths);
    compound.text("hydrateCas", c.hydrateCas);
    compound.integer("tableIndex", c.tableIndex, -1000, 1000);

    // The error.empty() test keeps an earlier compound error in place of this one.
    Reader problem(json.contains("problem") ? json.at("problem") : json, "problem", error);
    if (error.empty() && !json.contains("problem"))
        error = "missing field problem";
    auto& p = state.problem;
    problem.array("volume", p.volume, readNumber);
    problem.array("volumeUnit", p.volumeUnit, unitReader(9));
    problem.array("concentration", p.concentration, readNumber);
    problem.array("concentrationUnit", p.concentrationUnit, unitReader(15));
    problem.array("density", p.density, readNumber);
    problem.integer("densityUnit", p.densityUnit, 0, 7);
    problem.number("formulaWeight", p.formulaWeight);
    problem.number("hydrateFormulaWeight", p.hydrateFormulaWeight);
    problem.number("mass", p.mass);
    problem.integer("massUnit", p.massUnit, 0, 5);
    problem.number("waterTemperature", p.waterTemperature);
    problem.integer("temperatureUnit", p.temperatureUnit, 0, 2);
    problem.number("waterDensity", p.waterDensity);
    problem.array("volumeL", p.volumeL, readNumber);
    problem.array("concentrationStd", p.concentrationStd, readNumber);
    problem.array("densityStd", p.densityStd, readNumber);
    problem.number("solidMass", p.solidMass);
    problem.number("temperatureC", p.temperatureC);
    problem.number("waterDensityStd", p.waterDensityStd);
    // What the form derives itself must be what it could have derived.
    if (error.empty() && !(p.formulaWeight > 0))
        error = "field problem.formulaWeight is not a positive molar mass";
    // Zero passes; only a negative water density is refused.
    if (error.empty() && !(p.waterDensity >= 0))
        error = "field problem.waterDensity is negative";
    // Any error set along the way, even during the first read, ends up here as nullopt.
    if (!error.empty())
        return std::nullopt;
    return state;
}

} // namespace cli
