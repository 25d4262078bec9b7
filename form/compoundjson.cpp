/*
 * Turns a compound record into ordered JSON, with one key per field in a fixed order; the record's
 * texts go through text::toUtf8.
 */
#include "form/compoundjson.h"

#include "text/cp1252.h"

namespace form {

nlohmann::ordered_json compoundToJson(const data::CompoundRecord& record)
{
    // Takes the source kind stored in the record and water as the diluent.
    return compoundToJson(record, record.sourceKind, calc::DiluentKind::Water);
}

nlohmann::ordered_json compoundToJson(const data::CompoundRecord& r, calc::SourceKind source, calc::DiluentKind diluent)
{
    nlohmann::ordered_json j;
    j["formulaWeight"] = r.formulaWeight;
    j["formula"] = text::toUtf8(r.formula.view());
    j["name"] = text::toUtf8(r.name.view());
    j["cas"] = text::toUtf8(r.cas.view());
    j["synonyms"] = text::toUtf8(r.synonyms.view());
    j["health"] = r.health;
    j["flammability"] = r.flammability;
    j["instability"] = r.instability;
    j["special"] = r.special;
    j["densityTemperature"] = r.densityTemperature;
    j["reagentPercent"] = r.reagentPercent;
    j["densityCoefficients"] = r.densityCoefficients;
    j["densityLimit"] = r.densityLimit;
    // Source and diluent come from the arguments, not the record, so a compound is saved as the
    // current problem uses it.
    j["sourceKind"] = source;
    j["diluentKind"] = diluent;
    j["hydrateTenths"] = r.hydrateTenths;
    j["hydrateCas"] = text::toUtf8(r.hydrateCas.view());
    j["tableIndex"] = r.tableIndex;
    return j;
}

} // namespace form
