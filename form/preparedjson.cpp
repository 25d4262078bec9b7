/*
 * Turns the as-prepared record and its result into the ordered JSON written with the state, and
 * reads the record back with each field checked. Writing goes through recordToJson, which
 * asPreparedToJson also uses to test for an untouched record, and then adds the result fields that
 * fit the status. Reading goes through RecordReader. The readers for the record and for its nested
 * flask and device objects share one error string that keeps only the first failure, and once it
 * is set every further read does nothing. The kKinds table is the one list behind both
 * kindOptionName and deviceFromName, so a name that is written is also a name that reads back.
 */
#include "form/preparedjson.h"

#include "data/units.h"
#include "form/unitspelling.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace form {

namespace {

using calc::AsPreparedStatus;
using data::GlasswareKind;
using data::UnitKind;
using nlohmann::json;
using nlohmann::ordered_json;

// Pairs each glassware kind with its option name. The flask is listed so that kindOptionName can
// name it, although deviceFromName refuses it.
constexpr std::array<std::pair<GlasswareKind, const char*>, 6> kKinds = {{
    {GlasswareKind::VolumetricFlask, "volumetric-flask"},
    {GlasswareKind::OneMarkPipette, "one-mark-pipette"},
    {GlasswareKind::GraduatedPipette, "graduated-pipette"},
    {GlasswareKind::GraduatedCylinder, "graduated-cylinder"},
    {GlasswareKind::Burette, "burette"},
    {GlasswareKind::PistonPipette, "piston-pipette"},
}};

// Any system other than Us is written as iso. The reader refuses any other name and maps every
// accepted name except us to Iso, so the two sides agree.
const char* standardName(data::ToleranceSystem system)
{
    return system == data::ToleranceSystem::Us ? "us" : "iso";
}

// The name written as status. The empty fallback is reached only by a value outside the six
// enumerators listed.
const char* statusName(AsPreparedStatus status)
{
    switch (status) {
    case AsPreparedStatus::Ok:
        return "ok";
    case AsPreparedStatus::NothingRecorded:
        return "nothingRecorded";
    case AsPreparedStatus::NoSolute:
        return "noSolute";
    case AsPreparedStatus::NoCalculation:
        return "noCalculation";
    case AsPreparedStatus::InvalidAmount:
        return "invalidAmount";
    case AsPreparedStatus::NotExpressible:
        return "notExpressible";
    }
    return "";
}

// The name written in each budget entry's input field; empty for a value not listed.
const char* inputName(calc::BudgetInput input)
{
    switch (input) {
    case calc::BudgetInput::Mass:
        return "mass";
    case calc::BudgetInput::Purity:
        return "purity";
    case calc::BudgetInput::FlaskTolerance:
        return "flaskTolerance";
    case calc::BudgetInput::FlaskTemperature:
        return "flaskTemperature";
    case calc::BudgetInput::DeviceTolerance:
        return "deviceTolerance";
    case calc::BudgetInput::DeviceRandom:
        return "deviceRandom";
    case calc::BudgetInput::DeviceTemperature:
        return "deviceTemperature";
    case calc::BudgetInput::FirstSolution:
        return "firstSolution";
    case calc::BudgetInput::SecondSolution:
        return "secondSolution";
    }
    return "";
}

// The name written in each budget entry's distribution field; empty for a value not listed.
const char* distributionName(calc::Distribution distribution)
{
    switch (distribution) {
    case calc::Distribution::Rectangular:
        return "rectangular";
    case calc::Distribution::Triangular:
        return "triangular";
    case calc::Distribution::Normal:
        return "normal";
    }
    return "";
}

// The calculation holds its texts in cp1252, and the JSON is written in UTF-8.
std::string utf8(std::string_view cp1252)
{
    return text::toUtf8(cp1252);
}

// Looks up the unit at index in its kind's table and gives its name in UTF-8. It is written beside
// the index so that a reader sees the unit, and asPreparedFromJson checks the pair.
std::string unitNameOf(UnitKind kind, int index)
{
    return utf8(data::unitName(data::unitAt(kind, index)));
}

// The flask object carries only standard, class and toleranceML. Kind and nominalML are written
// for the device alone, which is why the reader asks for them only when device is true. The class
// char becomes a one-character string, so 'B' gives "B".
ordered_json choiceToJson(const calc::GlasswareChoice& choice, bool device)
{
    ordered_json out;
    if (device)
        out["kind"] = kindOptionName(choice.kind);
    out["standard"] = standardName(choice.system);
    out["class"] = std::string(1, choice.glassClass);
    if (device)
        out["nominalML"] = choice.nominalML;
    out["toleranceML"] = choice.toleranceML;
    return out;
}

// The keys differ from the member names for the limits: purityHalfWidth is written as
// purityTolerance, and so on. asPreparedFromJson reads by these keys, so a key renamed here must
// be renamed there too.
ordered_json recordToJson(const calc::AsPreparedInput& input)
{
    ordered_json out;
    out["actual"] = input.actualAmount;
    out["actualMassUnit"] = input.actualMassUnit;
    out["actualMassUnitName"] = unitNameOf(UnitKind::Mass, input.actualMassUnit);
    out["actualVolumeUnit"] = input.actualVolumeUnit;
    out["actualVolumeUnitName"] = unitNameOf(UnitKind::Volume, input.actualVolumeUnit);
    out["readabilityG"] = input.balance.readabilityG;
    out["balanceErrorG"] = input.balance.maxErrorG;
    out["repeatabilityG"] = input.balance.repeatabilityG;
    out["flask"] = choiceToJson(input.flask, false);
    out["device"] = choiceToJson(input.device, true);
    out["temperatureRangeK"] = input.temperatureRangeK;
    out["purityTolerance"] = input.purityHalfWidth;
    out["stockTolerance"] = input.stockHalfWidth;
    out["secondTolerance"] = input.secondHalfWidth;
    return out;
}

// Reads the fields of the record, each checked as the options check them.
class RecordReader {
public:
    // The error string is shared with the caller and with nested readers. A non-object fails here,
    // so field never reaches contains for it.
    RecordReader(const json& object, std::string path, std::string& error)
        : m_object(object), m_path(std::move(path)), m_error(error)
    {
        if (!m_object.is_object())
            fail(m_path + " is not an object");
    }

    // Gives null without a message once any error is set, so that only the first failure is
    // reported; a missing name is such a failure.
    const json* field(const char* name)
    {
        if (!m_error.empty())
            return nullptr;
        if (!m_object.contains(name)) {
            fail("missing field " + m_path + "." + name);
            return nullptr;
        }
        return &m_object.at(name);
    }

    // Leaves out unchanged on any failure. With positive set, 0 is refused as well as negatives;
    // otherwise 0 is allowed. NaN and infinities are refused either way.
    void number(const char* name, double& out, bool positive = false)
    {
        const json* value = field(name);
        if (!value)
            return;
        const bool ok = value->is_number() && std::isfinite(value->get<double>()) &&
                        (positive ? value->get<double>() > 0 : value->get<double>() >= 0);
        if (!ok) {
            fail("field " + m_path + "." + name + " is not a " +
                 (positive ? "positive number" : "number of 0 or more"));
            return;
        }
        out = value->get<double>();
    }

    // Accepts an index from 0 to the table's size less one. A table of 5 units gives 0 to 4, so 5,
    // -1 and 2.0 are refused, the last because JSON stores it as a float, not an integer.
    void unit(const char* name, std::int32_t& out, UnitKind kind)
    {
        const json* value = field(name);
        if (!value)
            return;
        const auto last = static_cast<std::int64_t>(data::unitTable(kind).size()) - 1;
        if (!value->is_number_integer() || value->get<std::int64_t>() < 0 || value->get<std::int64_t>() > last) {
            fail("field " + m_path + "." + name + " is not a whole number from 0 to " + std::to_string(last));
            return;
        }
        out = static_cast<std::int32_t>(value->get<std::int64_t>());
    }

    // Gives an empty text on failure. The callers' own checks then see that empty text, but
    // because fail keeps the first message, those checks add no second message.
    std::string text(const char* name)
    {
        const json* value = field(name);
        if (!value)
            return {};
        if (!value->is_string()) {
            fail("field " + m_path + "." + name + " is not a text");
            return {};
        }
        return value->get<std::string>();
    }

    // Reads a nested object through a reader with the longer path, so its messages name fields
    // such as asPrepared.device.toleranceML. Values are written into out as they are read, so out
    // may be partly updated when the read fails.
    void choice(const char* name, calc::GlasswareChoice& out, bool device)
    {
        const json* value = field(name);
        if (!value)
            return;
        RecordReader inner(*value, m_path + "." + name, m_error);
        // An absent or mistyped kind gives an empty name, which deviceFromName refuses; the
        // earlier message is the one kept.
        if (device && !deviceFromName(inner.text("kind"), out.kind))
            inner.fail("field " + m_path + "." + name + ".kind is not one of " + kDevices);
        const std::string standard = inner.text("standard");
        // The standard is judged only when no error is set, so an empty text from a failed read is
        // not reported as a wrong standard.
        if (m_error.empty() && standard != "iso" && standard != "us")
            inner.fail("field " + m_path + "." + name + ".standard is neither iso nor us");
        out.system = standard == "us" ? data::ToleranceSystem::Us : data::ToleranceSystem::Iso;
        const std::string glassClass = inner.text("class");
        if (m_error.empty() && glassClass != "A" && glassClass != "B")
            inner.fail("field " + m_path + "." + name + ".class is neither A nor B");
        // An empty class always comes with an error already set, and then falls back to 'A'. A
        // valid class is one letter, so its first char is the whole text.
        out.glassClass = glassClass.empty() ? 'A' : glassClass[0];
        if (device)
            inner.number("nominalML", out.nominalML);
        inner.number("toleranceML", out.toleranceML);
    }

    // Keeps the first message and drops later ones, which are often follow-ons of the first.
    void fail(std::string message)
    {
        if (m_error.empty())
            m_error = std::move(message);
    }

private:
    const json& m_object;
    std::string m_path;
    std::string& m_error;
};

} // namespace

// A linear search of kKinds; empty for a kind not listed.
const char* kindOptionName(GlasswareKind kind)
{
    for (const auto& [k, name] : kKinds) {
        if (k == kind)
            return name;
    }
    return "";
}

// Matches the exact spelling only and skips the flask, so "volumetric-flask" is refused. kind is
// written only on success.
bool deviceFromName(const std::string& name, GlasswareKind& kind)
{
    for (const auto& [k, n] : kKinds) {
        if (name == n && k != GlasswareKind::VolumetricFlask) {
            kind = k;
            return true;
        }
    }
    return false;
}

ordered_json asPreparedToJson(const form::FormController& controller)
{
    const calc::AsPreparedInput& input = controller.asPreparedInput();
    ordered_json out = recordToJson(input);
    // Whole serializations are compared, so any setting changed from its default keeps the object
    // even when no amount is recorded. The amount test spares the second serialization whenever an
    // amount is set.
    if (input.actualAmount == 0 && out == recordToJson(calc::AsPreparedInput{}))
        return nullptr;
    const calc::AsPreparedResult& r = controller.asPrepared();
    out["status"] = statusName(r.status);
    // A status other than Ok carries no numbers, except NotExpressible, which still carries the
    // concentration in g/L.
    if (r.status != AsPreparedStatus::Ok) {
        if (r.status == AsPreparedStatus::NotExpressible)
            out["concentrationGPerL"] = r.concentrationGPerL;
    } else {
        const std::string unit = unitNameOf(UnitKind::Concentration, r.concentrationUnit);
        out["concentration"] = r.concentration;
        // The texts are rounded to 6 and 3 significant digits. For example, 0.1234567 gives
        // "0.123457", and an expanded uncertainty of 0.0012345 gives "0.00123".
        out["concentrationText"] = text::format("%.6g", r.concentration);
        out["concentrationGPerL"] = r.concentrationGPerL;
        out["unit"] = r.concentrationUnit;
        out["unitName"] = unit;
        out["target"] = r.targetConcentration;
        out["deviationPercent"] = r.deviationPercent;
        out["combinedUncertainty"] = r.combinedUncertainty;
        out["coverageFactor"] = r.coverageFactor;
        out["expandedUncertainty"] = r.expandedUncertainty;
        out["expandedUncertaintyText"] = text::format("%.3g", r.expandedUncertainty);
        out["relativeExpandedPercent"] = r.relativeExpandedPercent;
        // One object per budget entry, in the result's order. Label, unit and basis are cp1252
        // texts converted to UTF-8.
        ordered_json budget = ordered_json::array();
        for (const calc::BudgetEntry& e : r.budget) {
            ordered_json entry;
            entry["input"] = inputName(e.input);
            entry["label"] = utf8(e.label);
            entry["value"] = e.value;
            entry["unit"] = utf8(e.unit);
            entry["halfWidth"] = e.halfWidth;
            entry["basis"] = utf8(e.basis);
            entry["distribution"] = distributionName(e.distribution);
            entry["standardUncertainty"] = e.standardUncertainty;
            entry["sensitivity"] = e.sensitivity;
            entry["contribution"] = e.contribution;
            entry["sharePercent"] = e.sharePercent;
            budget.push_back(std::move(entry));
        }
        out["budget"] = std::move(budget);
    }
    const calc::MinimumWeight& minimum = r.minimumWeight;
    // Written for any status, but only when the minimum-weight check applies.
    if (minimum.applies) {
        ordered_json check;
        check["minimumG"] = minimum.minimumG;
        check["repeatabilityG"] = minimum.repeatabilityG;
        check["massG"] = minimum.massG;
        check["below"] = minimum.below;
        out["minimumWeight"] = std::move(check);
    }
    // Always present and empty when there are no warnings, so readers need not test for the key.
    ordered_json warnings = ordered_json::array();
    for (const calc::Warning& warning : r.warnings)
        warnings.push_back(utf8(warning.text));
    out["warnings"] = std::move(warnings);
    return out;
}

// error is cleared first, so a leftover message cannot make a good read fail. Fields are read in
// order, and the first failure stops the rest; on false, input may already hold the values read
// before it.
bool asPreparedFromJson(const json& object, calc::AsPreparedInput& input, std::string& error)
{
    error.clear();
    RecordReader r(object, "asPrepared", error);
    r.number("actual", input.actualAmount);
    r.unit("actualMassUnit", input.actualMassUnit, UnitKind::Mass);
    r.unit("actualVolumeUnit", input.actualVolumeUnit, UnitKind::Volume);
    // The tuples copy the unit indices, so this loop must follow the two unit reads. A name field
    // is optional. When present, it must be a text that unitIndex maps to the same index, so a
    // name edited without its index is refused.
    for (const auto& [key, kind, index] :
         {std::tuple{"actualMassUnitName", UnitKind::Mass, input.actualMassUnit},
          std::tuple{"actualVolumeUnitName", UnitKind::Volume, input.actualVolumeUnit}}) {
        if (error.empty() && object.contains(key)) {
            const json& name = object.at(key);
            if (!name.is_string() || unitIndex({kind}, name.get<std::string>()) != index)
                r.fail(std::string("field asPrepared.") + key + " is not the unit its index " + std::to_string(index) +
                       " names (" + unitNameOf(kind, index) + ")");
        }
    }
    // A readability of 0 is refused; the balance error and the repeatability may be 0.
    r.number("readabilityG", input.balance.readabilityG, true);
    r.number("balanceErrorG", input.balance.maxErrorG);
    r.number("repeatabilityG", input.balance.repeatabilityG);
    r.choice("flask", input.flask, false);
    r.choice("device", input.device, true);
    r.number("temperatureRangeK", input.temperatureRangeK);
    r.number("purityTolerance", input.purityHalfWidth);
    r.number("stockTolerance", input.stockHalfWidth);
    r.number("secondTolerance", input.secondHalfWidth);
    return error.empty();
}

} // namespace form
