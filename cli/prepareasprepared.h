// "brevant-calc prepare" and the solution as prepared: the options that record the amount actually used and
// the balance, flask and device, and the two lines printed after the results (form/preparedjson.h writes and
// reads the JSON state's part).
#pragma once

#include "calc/asprepared.h"
#include "form/formcontroller.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The options as typed; empty when not given.
struct AsPreparedOptions {
    std::string actual;
    std::string readability, balanceError, repeatability;
    std::string flaskClass, flaskStandard, flaskTolerance;
    std::string device, deviceClass, deviceNominal, deviceTolerance;
    std::string temperatureRange;
    std::string purityTolerance, stockTolerance, secondTolerance;

    bool any() const;
};

void addAsPreparedOptions(CLI::App& parser, AsPreparedOptions& options);

// Records the options in the controller on top of what it holds (a state's own record, or the defaults),
// the problem being set up already. Throws UsageError for bad input: a value that is no number or has a unit
// of the wrong family, an option the problem does not use (a device when a solid is weighed), an amount that
// cannot have been used (a volume of the first solution above the final volume).
void applyAsPrepared(const AsPreparedOptions& options, form::FormController& controller);

// "c (actual) = 0.100118 mol/L" and "U (k = 2) = 0.000103 mol/L (0.102 %)", UTF-8, when an amount is
// recorded; nothing otherwise. False when an amount is recorded but gave no concentration (the line says
// why).
bool writeAsPreparedLines(const form::FormController& controller, std::ostream& out);

// Why a recorded amount gave no concentration, as one line for stderr (UTF-8); empty when it gave one, when
// nothing is recorded, or when the problem itself is not computed (its own message says what is missing).
std::string asPreparedFailure(const form::FormController& controller);

// The warnings of the record (UTF-8), for stderr: none while no amount is recorded, so that a problem alone
// warns as it always did (the mass result's minimum-weight check is the window's).
std::vector<std::string> asPreparedWarnings(const form::FormController& controller);

} // namespace cli
