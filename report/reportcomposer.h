// The laboratory report as text: the problem restated, the calculation step by step with dimensional
// analysis, the procedure, safety notes and disclaimer. Windows-1252, lines ended by CR LF.
#pragma once

#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <ctime>
#include <string>

namespace report {

// The heading's date: "%B %d, %Y  %H:%M:%S" with English month names, whatever the process locale.
std::string reportDate(const std::tm& when);

// The solute as the report names it: the title's upper-case name ("SODIUM CHLORIDE"), the lower-case name of
// the task sentence ("sodium chloride"; "EDTA" stays) and the formula of the form on hand ("CuSO4\xD75H2O").
// A hydrate number no solid can have names the anhydrous salt.
struct SoluteNames {
    std::string upperName;
    std::string lowerName;
    std::string formulaText;
};
SoluteNames soluteNames(const data::CompoundRecord& compound);

// The letter of the title's "c(NaCl) = ..." for the family of a concentration unit: 'w' mass fraction, 'c'
// amount concentration, 'b' molality, 'y' mass concentration ('c' for an unknown unit).
char familyLetter(int concentrationUnit);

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

} // namespace report
