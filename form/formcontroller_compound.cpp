// The form controller's actions on the solute: the input line's evaluation, names, New, a database row, the
// molar-mass dialog and a saved state.
#include "form/formcontroller.h"

#include "calc/densities.h"
#include "data/strings.h"
#include "data/units.h"
#include "form/formcontrols.h"
#include "text/format.h"

#include <algorithm>
#include <cmath>

namespace form {

namespace {

// Orders two strings with only 'A' to 'Z' folded to lower case, so "nacl" and "NaCl" compare
// equal. Used with stable_sort, such equal names keep the order in which they were added.
bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
        return lower(x) < lower(y);
    });
}

} // namespace

// Stores the chosen name and adds it to the choice list if it is new, so a name typed outside the
// synonyms stays selectable. It then hides the list and shows the compound line again. The list is
// re-sorted only when a name was added, so its existing order is kept otherwise.
Effects FormController::chooseName(std::string_view name)
{
    m_compound.name.assign(name);
    const std::string stored = m_compound.name.str();
    auto& items = at(Control::NameChoiceList).items;
    // Reads the name back through str() after assign() rather than using the argument, so the list
    // holds exactly what the record keeps; an empty name is never listed.
    if (!stored.empty() && std::find(items.begin(), items.end(), stored) == items.end()) {
        items.push_back(stored);
        std::stable_sort(items.begin(), items.end(), lessIgnoringCase);
    }
    refreshForm();
    at(Control::CompoundLine).visible = true;
    at(Control::NameChoiceList).visible = false;
    Effects effects;
    // The report names the compound.
    if (m_form.reportShown && m_problem.formulaWeight != 0) {
        composeReport();
        effects.reportChanged = true;
    } else {
        m_reportCurrent = false;
    }
    return effects;
}

// Builds the name choices from the compound's name followed by its ';'-separated synonyms, then
// sorts them. Duplicates between the name and the synonyms are not removed.
void FormController::fillNameList()
{
    std::vector<std::string> items;
    if (!m_compound.name.empty())
        items.push_back(m_compound.name.str());
    const std::string_view synonyms = m_compound.synonyms.view();
    std::size_t start = 0;
    // One space after each ';' is skipped and empty pieces are dropped. For "salt; table salt;;x":
    // "salt" (0..4), start 6 after the space, "table salt" up to 16, the empty piece at 17 is
    // skipped, then "x" to the end. The loop stops once start passes size(), which also ends it
    // cleanly for an empty or ';'-terminated string.
    while (start <= synonyms.size()) {
        const std::size_t end = std::min(synonyms.find(';', start), synonyms.size());
        if (end > start)
            items.emplace_back(synonyms.substr(start, end - start));
        start = end + 1;
        if (start < synonyms.size() && synonyms[start] == ' ')
            ++start;
    }
    std::stable_sort(items.begin(), items.end(), lessIgnoringCase);
    at(Control::NameChoiceList).items = std::move(items);
}

// Typed input has its water of crystallisation joined into the weighed formula.
Effects FormController::evaluateInput(Control focused)
{
    return evaluateLine(focused, true);
}

// Weighs the input line through the engine, finds the compound record, then writes mass, hydrate,
// temperature and concentrations back into the problem and the form before recalculating. A line
// longer than kMaxInputLength is replaced by the too-long text without evaluation, and so is one
// the engine reports as too long.
Effects FormController::evaluateLine(Control focused, bool joinHydrateWater)
{
    Effects effects;
    auto& p = m_problem;
    auto& c = m_compound;
    ControlState& input = at(Control::InputLine);
    if (input.text.size() > kMaxInputLength) {
        input.text = std::string(expr::kTooLongText);
        input.modified = false;
        return effects;
    }
    const expr::FormulaMass mass = expr::RequestFormulaMass(m_engine, input.text, joinHydrateWater);
    if (mass.tooLong) {
        input.text = std::string(expr::kTooLongText);
        input.modified = false;
        return effects;
    }

    int candidates = 1;
    // A negative tableIndex encodes a row chosen from the database as row - count. With 100 rows,
    // row 7 is stored as -93 and adding 100 gives 7 back.
    if (c.tableIndex < 0) {
        // Chosen through the database: the chosen row stands, no lookup.
        c.tableIndex += m_table.count();
    } else {
        // Otherwise the engine's lookup key becomes the formula weight the table is searched by.
        // LookupCompound returns the number of matching records.
        c.formulaWeight = mass.lookupKey;
        candidates = data::LookupCompound(c, m_table);
        takeSuppliedForm();
    }
    // With several matches the database list is shown for picking, and the found row is encoded
    // negative again, so the next evaluation keeps it instead of looking it up. Zero matches take
    // neither branch.
    if (candidates > 1) {
        effects.showCandidates = true;
        effects.candidateCount = candidates;
        effects.selectDatabaseRow = 0;
        m_form.databaseShown = false;
        toggleDatabase();
        c.tableIndex -= m_table.count();
    } else if (candidates == 1) {
        // Translates the table row into its position in the list's display order. A row missing
        // from that order selects nothing.
        const auto& order = m_table.displayOrder();
        const auto found = std::find(order.begin(), order.end(), c.tableIndex);
        if (found != order.end())
            effects.selectDatabaseRow = static_cast<int>(found - order.begin());
    }

    // The line comes back as the engine repaired it: "nacl" is weighed, named and reported as NaCl.
    c.formula.assign(mass.formula);
    // Hydrate water is held in tenths: 50 shows as "5", and 0 leaves the edit empty.
    at(Control::HydrateEdit).text = c.hydrateTenths != 0 ? text::format("%g", c.hydrateTenths / 10.0) : "";
    // A mass that overflowed (1.7976931348623157e308 read back as infinity) is no mass at all.
    p.formulaWeight = std::isfinite(mass.molarMass) ? mass.molarMass : 0;
    // The hydrate's weight adds that many waters. 50 tenths adds 5 × kWaterFormulaWeight to the
    // anhydrous weight.
    p.hydrateFormulaWeight = p.formulaWeight + c.hydrateTenths / 10.0 * calc::kWaterFormulaWeight;
    input.text = mass.formula;
    input.modified = false;
    at(Control::HydrateFormulaLabel).text = c.formula.str();
    fillNameList();

    Effects ignored; // the radio buttons' focus is not where the evaluation leaves it
    // The radios are set from the problem's source and diluent kinds. Their focus and effects are
    // discarded, and only a report change is kept.
    applyRadio(p.solidSource() ? Control::SolidRadio : Control::Solution1Radio, ignored);
    applyRadio(p.secondSolution() ? Control::Solution2Radio : Control::WaterRadio, ignored);
    effects.reportChanged |= ignored.reportChanged;

    // The record's density temperature becomes the water's, and the water density follows it.
    p.temperatureC = c.densityTemperature;
    p.waterTemperature = data::fromCelsius(c.densityTemperature, p.temperatureUnit);
    p.waterDensity = calc::waterDensityInUnit(p);
    at(Control::Temperature).text = text::format("%.3g", p.waterTemperature);
    // The record's reagent percentage becomes the source concentration, and the second solution's
    // concentration restarts at 0.
    p.concentration[1] = c.reagentPercent;
    at(Control::Concentration1).text = text::format("%.5g", p.concentration[1]);
    at(Control::Concentration2).text = "0";

    setDensityToolTips(false);
    for (int role = 0; role < 3; ++role)
        takeOver(concentrationEdit(role));
    showWaterDensity();
    refreshForm();
    merge(effects, calculate());

    // Focus normally stays where the evaluation started, without selecting. A solution radio that
    // had focus is applied again after the recalculation.
    effects.focus = focused;
    effects.selectAll = false;
    if (focused == Control::Solution1Radio || focused == Control::Solution2Radio) {
        Effects again;
        applyRadio(focused, again);
        effects.reportChanged |= again.reportChanged;
    }
    if (candidates > 1)
        effects.focus = Control::DatabaseNameList;
    // A weight of zero, whether missing or overflowed, asks for the molar-mass dialog.
    if (p.formulaWeight == 0)
        effects.openMolarMassDialog = true;
    return effects;
}

// Writes the problem and compound into the form's controls. Afterwards every control is marked
// unmodified, so these values are not taken as user edits.
void FormController::showProblem()
{
    const auto& p = m_problem;
    const auto& c = m_compound;
    at(Control::InputLine).text = c.formula.str();
    at(Control::InputLine).modified = false;
    at(Control::Volume0).text = text::format("%g", p.volume[0]);
    for (int role = 0; role < 3; ++role) {
        at(concentrationEdit(role)).text = text::format("%g", p.concentration[role]);
        at(concentrationBox(role)).selection = p.concentrationUnit[role];
        // Densities are shown by magnitude, so a negative stored density appears positive.
        at(densityEdit(role)).text = text::format("%g", std::fabs(p.density[role]));
        at(densityBox(role)).selection = p.densityUnit;
        at(densityLabel(role)).text = "Density =";
        at(volumeBox(role)).selection = p.volumeUnit[role];
    }
    at(Control::HydrateFormulaLabel).text = c.formula.str();
    at(Control::HydrateEdit).text = c.hydrateTenths != 0 ? text::format("%g", c.hydrateTenths / 10.0) : "";
    at(Control::Temperature).text = text::format("%g", p.waterTemperature);
    at(Control::TemperatureUnit).selection = p.temperatureUnit;
    at(Control::MassUnit).selection = p.massUnit;
    m_sourceUnitSelection = p.concentrationUnit[1];
    // A source unit that is not a purity unit leaves the purity box at selection 1.
    m_purityUnitSelection = data::isPurityUnit(p.concentrationUnit[1]) ? p.concentrationUnit[1] : 1;
    at(Control::PurityUnit).selection = m_purityUnitSelection;
    for (auto& [control, state] : m_form.controls)
        state.modified = false;
}

// Clears the as-prepared record and looks up the compound with no formula weight. The problem is
// reset to defaults only if that lookup finds no weight. The effects of calculate() are discarded
// here.
Effects FormController::newProblem()
{
    Effects effects;
    m_asPreparedInput.actualAmount = 0;
    m_asPrepared = {};
    m_compound.formulaWeight = 0;
    data::LookupCompound(m_compound, m_table);
    if (m_compound.formulaWeight == 0)
        m_problem = calc::newProblem();
    takeSuppliedForm();
    showProblem();
    at(Control::NameChoiceList).items.clear();
    at(Control::NameChoiceList).text.clear();
    at(Control::PurityUnit).selection = m_purityUnitSelection = 1;

    Effects ignored;
    applyRadio(m_problem.solidSource() ? Control::SolidRadio : Control::Solution1Radio, ignored);
    applyRadio(m_problem.secondSolution() ? Control::Solution2Radio : Control::WaterRadio, ignored);
    at(Control::Volume1).text.clear();
    at(Control::FirstResultLabel).text = "m =";
    at(Control::Volume2).text.clear();
    at(Control::SecondResultLabel).text = "V(H2O) =";
    // With no weight the report is cleared; otherwise the form is recalculated. Either way the
    // stored report is emptied.
    if (m_compound.formulaWeight == 0) {
        effects.reportCleared = true;
    } else {
        refreshForm();
        calculate();
    }
    m_reportCurrent = false;
    m_report.clear();
    updateColours();
    effects.focus = Control::InputLine;
    return effects;
}

// A compound just chosen is taken as it is supplied and made up with water.
void FormController::takeSuppliedForm()
{
    // The source kind comes from the record, and the diluent is always reset to water.
    m_problem.source = m_compound.sourceKind;
    m_problem.diluent = calc::DiluentKind::Water;
}

// Loads a database row as the compound and evaluates it. A row outside 0..count-1 does nothing.
Effects FormController::insertDatabaseRow(int row)
{
    if (row < 0 || row >= m_table.count())
        return {};
    Effects effects;
    // The input line is only refilled when the previous compound was not itself chosen from the
    // database. Otherwise the list is flagged for restoring.
    if (m_compound.tableIndex >= 0) {
        m_compound = m_table.row(row);
        at(Control::InputLine).text = m_compound.formula.str();
    } else {
        effects.restoreDatabaseList = true;
        m_compound = m_table.row(row);
    }
    // Row - count is negative, so evaluateLine keeps this row. With 50 rows, row 3 becomes -47,
    // and -47 + 50 = 3.
    m_compound.tableIndex = row - m_table.count();
    takeSuppliedForm();
    merge(effects, evaluateInput(Control::DatabaseNameList));
    m_form.databaseShown = false;
    effects.focus = Control::Volume0;
    effects.selectAll = true;
    return effects;
}

// Validates the dialog's mass, evaluates it as the input line and, if it yields a weight, adopts
// the abbreviation as formula, name and input text. Input longer than kMaxInputLength is refused,
// and at most kReadLength characters are read.
MolarMassResult FormController::acceptMolarMass(std::string_view abbreviation, std::string_view molarMassText)
{
    MolarMassResult result;
    if (molarMassText.size() > kMaxInputLength) {
        result.status = MolarMassStatus::MassTooLong;
        result.massText = "Error !";
        return result;
    }
    const std::string massText(molarMassText.substr(0, std::min(molarMassText.size(), kReadLength)));
    result.massText = massText;
    if (massText.empty()) {
        result.status = MolarMassStatus::MassEmpty;
        return result;
    }
    // A mass starting with '0' is rejected before it is evaluated.
    if (massText[0] == '0') {
        result.status = MolarMassStatus::MassStartsWithZero;
        return result;
    }
    at(Control::InputLine).text = massText;
    // The mass may be a product such as 2*58.44: no water of crystallisation is joined here.
    result.effects = evaluateLine(Control::InputLine, false);
    // The dialog is the caller, so a zero weight reports MassNotANumber instead of asking for the
    // dialog again.
    result.effects.openMolarMassDialog = false;
    if (m_problem.formulaWeight == 0) {
        result.status = MolarMassStatus::MassNotANumber;
        return result;
    }
    // The mass is echoed as the weight actually computed: "58.440" comes back as "58.44".
    result.massText = text::format("%g", m_problem.formulaWeight);
    // By this point the mass is already in the problem. A too-long abbreviation only leaves the
    // name and formula unchanged.
    if (abbreviation.size() > kMaxInputLength) {
        result.status = MolarMassStatus::AbbreviationTooLong;
        return result;
    }
    const std::string name(abbreviation.substr(0, std::min(abbreviation.size(), kReadLength)));
    m_compound.formula.assign(name);
    at(Control::InputLine).text = name;
    at(Control::HydrateFormulaLabel).text = name;
    m_compound.name.assign(name);
    auto& items = at(Control::NameChoiceList).items;
    if (std::find(items.begin(), items.end(), name) == items.end()) {
        items.push_back(name);
        std::stable_sort(items.begin(), items.end(), lessIgnoringCase);
    }
    refreshForm();
    merge(result.effects, calculate());
    result.effects.focus = Control::Volume0;
    result.effects.selectAll = true;
    return result;
}

Effects FormController::cancelMolarMass()
{
    at(Control::Volume1).text.clear();
    at(Control::Volume2).text.clear();
    Effects effects;
    effects.focus = Control::Volume0;
    effects.selectAll = true;
    return effects;
}

// Reloads a saved compound and problem, then sets the radios directly from the problem rather than
// through applyRadio. It finally recalculates and always recomposes the report.
Effects FormController::restore(const data::CompoundRecord& compound, const calc::SolutionProblem& problem)
{
    m_compound = compound;
    m_problem = problem;
    showProblem();
    fillNameList();
    const bool solid = problem.solidSource();
    const bool water = !problem.secondSolution();
    at(Control::SolidRadio).checked = solid;
    at(Control::Solution1Radio).checked = !solid;
    at(Control::WaterRadio).checked = water;
    at(Control::Solution2Radio).checked = !water;
    // A solid source and a solution source get different tooltip strings. A missing string gives
    // an empty tooltip.
    at(Control::Concentration1).toolTip = std::string(data::LoadString(solid ? 10004 : 10005).value_or(""));
    // Positive densities are reformatted with densityText and zero ones are cleared. Negative ones
    // keep the magnitude text that showProblem wrote.
    for (int role = 0; role < 3; ++role) {
        if (m_problem.density[role] > 0)
            at(densityEdit(role)).text = calc::densityText(m_problem.density[role]);
        else if (m_problem.density[role] == 0)
            at(densityEdit(role)).text.clear();
    }
    at(Control::DensityLabel2).text = water ? "Density of H2O =" : "Density =";
    // With water as the diluent, the second row shows the water density to four decimals.
    if (water)
        at(Control::Density2).text = text::format("%.4f", m_problem.waterDensity);
    setUnitToolTips();
    setDensityToolTips(false);
    refreshForm();
    Effects effects = calculate();
    composeReport();
    effects.reportChanged = true;
    return effects;
}

} // namespace form
