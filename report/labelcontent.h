// What a bottle label of the prepared solution says: its name and formula, the concentration (the one
// actually prepared with its uncertainty when recorded, else the one asked for), the solvent, the date, who
// prepared it, a use-before date, the NFPA 704 ratings and a free line. Texts are Windows-1252.
#pragma once

#include "calc/asprepared.h"
#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <ctime>
#include <string>
#include <vector>

namespace report {

// The user's choices for every label.
struct LabelSettings {
    std::string preparer;  // who prepared the solution; empty: no name on the label
    int useWithinDays = 0; // 0: no use-before date; else 1 to kMaxUseWithinDays
    std::string note;      // a free line; empty: none
};

inline constexpr int kMaxUseWithinDays = 36500; // a hundred years

// The four fields of the NFPA 704 diamond, as the database window shows them.
struct LabelHazards {
    std::string health;       // "0" .. "4"
    std::string flammability; // "0" .. "4"
    std::string instability;  // "0" .. "4"
    std::string special;      // "", "OX", "W" or "OX,W"
    bool waterStruck = false; // the "W" of special is struck through
};

struct LabelContent {
    // The report title's name: "SODIUM CHLORIDE"; the formula for a compound the table does not know.
    std::string title;
    // The solute in the solution: "NaCl", "CuSO4" (also when made from a hydrate); empty when the title
    // says the same ("EDTA").
    std::string formula;
    std::string concentration; // "c = 0.1 mol/L", or "c = 0.10012 \xB1 0.00010 mol/L" as prepared
    // The same concentration in the other family a user may need: mass concentration for an amount
    // concentration ("= 5.8443 g/L") and the other way round; empty for mass fractions and molalities.
    std::string otherConcentration;
    bool asPrepared = false; // the concentrations are the ones actually prepared, with U (k = 2)
    std::string solvent;     // "in water", or "in 0.5 mol/L NaCl" for the second solution
    std::string prepared;    // "Prepared 2026-01-02 by A. Chemist"
    std::string useBefore;   // "Use before 2026-02-01"; empty without a use-within setting
    std::string note;        // the settings' free line
    bool hasHazards = false; // the compound carries ratings (a table row): the diamond is drawn
    LabelHazards hazards;
    std::vector<std::string> warnings; // what the user should know: the actual concentration not computed, ...
};

enum class LabelStatus {
    Ok,
    NoSolute,        // no formula weight: nothing to label
    NoConcentration, // the desired concentration is 0 or no number: the label would say nothing true
    BadSetting,      // a use-within number of days outside 0 to kMaxUseWithinDays
};

struct LabelResult {
    LabelStatus status = LabelStatus::Ok;
    LabelContent content; // filled when status is Ok
};

// The label of the problem and compound as the form holds them. `asPrepared` is what calc::asPrepared gave
// for them, or nullptr when no actual amount is recorded; a result that is not Ok leaves the target
// concentration on the label with a warning. `prepared` is the day the solution was made (only the date
// fields are read; the core never reads the clock).
LabelResult makeLabelContent(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const calc::AsPreparedResult* asPrepared, const std::tm& prepared,
                             const LabelSettings& settings);

// "2026-01-02" for the date fields of `when`; the day `days` later, counted on the calendar.
std::string isoDate(const std::tm& when);
std::string isoDateAfter(const std::tm& when, int days);

// "0.10012 \xB1 0.00010": the uncertainty with two significant digits and the value rounded to the same
// decimal place, as a measurement result is usually written; "%.6g \xB1 %.2g" where that would not give a
// short fixed-point text.
std::string valueWithUncertainty(double value, double uncertainty);

} // namespace report
