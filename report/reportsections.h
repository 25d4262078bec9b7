// The laboratory report's sections after its heading, one function each, over one problem as the last
// calculation left it. Used by the report composer (report/reportcomposer.h); the bottle label borrows the
// solute's names and the concentration's letter, so that the two say the same.
#pragma once

#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"
#include "data/units.h"
#include "text/format.h"

#include <string>
#include <string_view>

namespace report {

// The formula with the waters of crystallisation of the form on hand ("CuSO4×5H2O"), as the report names
// the solute; a refused hydrate number names the anhydrous salt.
std::string soluteFormula(const data::CompoundRecord& compound);

// The solute as the report names it: the title's upper-case name ("SODIUM CHLORIDE"), the lower-case name of
// the task sentence ("sodium chloride"; "EDTA" stays) and soluteFormula().
struct SoluteNames {
    std::string upperName;
    std::string lowerName;
    std::string formulaText;
};
SoluteNames soluteNames(const data::CompoundRecord& compound);

// The letter of the title's "c(NaCl) = ..." for the family of a concentration unit: 'w' mass fraction, 'c'
// amount concentration, 'b' molality, 'y' mass concentration ('c' for an unknown unit).
char familyLetter(int concentrationUnit);

class ReportSections {
public:
    ReportSections(const calc::SolutionProblem& problem, const data::CompoundRecord& compound);

    // Each appends its section to text(), with CR LF line ends.
    void title();       // the compound's name, the desired concentration and a rule
    void task();        // what to do in one sentence, or what is missing
    void source();      // SOURCE: name, formula, formula weight, CAS number and NFPA ratings
    void calculation(); // CALCULATION: step by step with dimensional analysis, or what is missing
    void procedure();   // PROCEDURE: how to weigh or measure, dissolve and fill up
    void safetyNotes(); // SAFETY NOTES:
    void disclaimer();  // DISCLAIMER: and the home page

    const std::string& text() const { return m_text; }

private:
    template <typename... Args>
    void add(std::string_view pattern, const Args&... args)
    {
        m_text += text::format(pattern, args...);
    }

    // The calculation's parts, in the order the section writes them.
    void baseUnits();
    void dataLines(int role);
    void desiredMolarConcentration();
    void sourceMolarConcentration(int role);
    void dilution();
    void solidInWater();
    void solidInSecondSolution();
    void mixing();
    void purityCorrection();
    void conversions();
    void conversionLine(int role, bool& headingWritten);

    std::string_view concentrationUnit(int role) const;
    std::string_view volumeUnit(int role) const;
    std::string_view massUnit() const;
    double concentrationFactor(int role) const;
    data::ConcentrationFamily family(int role) const;
    bool isAmount(int role) const { return family(role) == data::ConcentrationFamily::AmountConcentration; }
    // c0, c1, c2 in mol/L of the anhydrous solute, as the calculation left them.
    double molarConcentration(int role) const;
    double purity() const; // the solid's purity as a fraction
    bool impure() const { return m_problem.solidSource() && purity() < 1; }
    // The mass before the purity correction (the calculation divides only by a purity that is not 0), in g.
    double pureMassG() const;
    std::string desiredConcentration() const; // "0.1 mol/L"

    const calc::SolutionProblem& m_problem;
    const data::CompoundRecord& m_compound;
    double m_molarMass;        // M, g/mol of the anhydrous solute
    double m_hydrateMolarMass; // Mh, g/mol of the form on hand; M when the hydrate number is refused
    int m_hydrateTenths;       // the form on hand's waters of crystallisation x 10; 0 when refused
    std::string m_upperName;   // "SODIUM CHLORIDE"
    std::string m_lowerName;   // "sodium chloride"; a name like "EDTA" stays as it is
    std::string m_formula;     // the anhydrous formula
    std::string m_solute;      // soluteFormula()
    std::string m_cas;         // of the form on hand
    std::string m_text;
};

} // namespace report
