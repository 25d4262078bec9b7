// The report's section "AS PREPARED:": the amount actually used, the concentration it made with its
// expanded uncertainty, the uncertainty budget and the warnings. Windows-1252, lines ended by CR LF.
#pragma once

#include "calc/asprepared.h"
#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <string>

namespace report {

// The section, from "\r\n\r\nAS PREPARED:" to its last line, for the report composer to append after the
// calculation. Empty when no amount is recorded (or there is no solute), so that such a report stays as
// it was. `result` is what calc::asPrepared gave for the same problem, compound and input.
std::string composeAsPreparedSection(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                                     const calc::AsPreparedInput& input, const calc::AsPreparedResult& result);

// The minimum-weight warning as a report line ("\r\nWarning: ...\r\n"), for a report without an actual
// amount; empty when the mass to weigh is not below the balance's minimum weight.
std::string composeMinimumWeightNote(const calc::MinimumWeight& check, const calc::SolutionProblem& problem);

} // namespace report
