// The "asPrepared" object of the JSON state of "brevant-calc prepare": what the user recorded (the amount
// actually used, the balance, flask and device, the limits) and what it gives. Written by --json, read back by
// --state.
#pragma once

#include "calc/asprepared.h"
#include "data/glassware.h"
#include "form/formcontroller.h"

#include <nlohmann/json.hpp>

#include <string>

namespace form {

// The record and, when an amount is recorded, the status, the concentration, deviation, u_c, U, k, the budget,
// the minimum-weight check and the warnings (texts in UTF-8). Null when nothing is recorded and every setting
// is the default, so that such a state stays what it always was.
nlohmann::ordered_json asPreparedToJson(const form::FormController& controller);

// Reads the record of such an object, each value checked as the options check it; on failure false with
// `error` naming the field at fault.
bool asPreparedFromJson(const nlohmann::json& object, calc::AsPreparedInput& input, std::string& error);

// The name of a kind of glassware in options and JSON ("one-mark-pipette"), and back for the devices that
// measure a volume (not the flask).
const char* kindOptionName(data::GlasswareKind kind);
bool deviceFromName(const std::string& name, data::GlasswareKind& kind);

// What --device and the JSON's device.kind accept, for messages.
inline constexpr const char* kDevices =
    "one-mark-pipette, graduated-pipette, graduated-cylinder, burette, piston-pipette";

} // namespace form
