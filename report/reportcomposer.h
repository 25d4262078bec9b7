// The laboratory report as text: the problem restated, the calculation step by step with dimensional
// analysis, the procedure, safety notes and disclaimer. Windows-1252, lines ended by CR LF.
#pragma once

#include "calc/asprepared.h"
#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <ctime>
#include <string>

namespace report {

// The heading's date: "%B %d, %Y  %H:%M:%S" with English month names, whatever the process locale.
std::string reportDate(const std::tm& when);

struct ComposedReport {
    std::string text;
    // True when the composition ran to its end; without a solute the text is the heading alone and the
    // report's current flag keeps its value.
    bool complete = false;
};

// The line the report adds after the calculation when a molality was computed far from dilute (the exact
// mass and the difference, or without a density model how to make it exact); empty otherwise. The same
// text goes to the first result's tooltip and to brevant-calc's JSON.
std::string molalityNote(const calc::SolutionProblem& problem, const data::CompoundRecord& compound);

// Composes the report of the problem as the last calculation left it. `when` is the time in the heading.
ComposedReport ComposeReport(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const std::tm& when);

// The same with the section "AS PREPARED:" between the calculation and the procedure when `input` records an
// amount (`result` is calc::asPrepared of the same problem, compound and input); without one the report is
// the one above, byte for byte.
ComposedReport ComposeReport(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const std::tm& when, const calc::AsPreparedInput& input,
                             const calc::AsPreparedResult& result);

} // namespace report
