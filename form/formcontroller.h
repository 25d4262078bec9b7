// The main form's behaviour without a window: what each user action does to the solution problem and the
// current compound, and what the form must show afterwards. The Qt main window forwards its widget events
// here and applies the returned state; brevant-calc drives the same operations.
//
// One request: input line -> expression engine (formula mass) -> compound lookup -> derived densities ->
// quantity calculation -> report text.
#pragma once

#include "calc/asprepared.h"
#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"
#include "data/compoundtable.h"
#include "expr/formulamass.h"
#include "form/controltable.h"
#include "report/clock.h"

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace form {

enum class TextColour { Default, Blue, Red };         // Blue is RGB(64, 64, 255), Red RGB(255, 0, 0)
enum class Background { Default, White, ButtonFace }; // the edit's background behind the text

// What one control shows. Texts are Windows-1252.
struct ControlState {
    std::string text; // edits and labels; radio buttons and buttons their caption
    bool enabled = true;
    bool visible = true;
    bool modified = false;          // edits: the user's text is not yet taken over (see FormController::typeText)
    bool checked = false;           // radio buttons
    int selection = -1;             // unit boxes: the selected index (= unit table index); -1 elsewhere
    std::vector<std::string> items; // unit boxes: the unit abbreviations; name choice list: its entries
    std::string toolTip;
    TextColour colour = TextColour::Default;
    Background background = Background::Default;

    bool operator==(const ControlState&) const = default;
};

// The whole form after an operation; the window diffs it against what it shows and applies the changes.
struct FormState {
    std::map<Control, ControlState> controls;
    bool reportShown = false;
    bool databaseShown = false;

    const ControlState& operator[](Control control) const { return controls.at(control); }
    bool operator==(const FormState&) const = default;
};

// What an operation asks of the windows beyond the form's own controls.
struct Effects {
    Control focus = Control::None;    // the control that takes the focus (one of the form's, the report window's
                                      // Hide button or the database's name list); None: the focus stays put
    bool selectAll = false;           // select the whole text of the newly focused control
    bool openMolarMassDialog = false; // the solute has no formula weight: ask for a name and a molar mass
    // The database lists must be refilled with the candidates, the first candidateCount positions of the
    // table's display order (an ambiguous lookup).
    bool showCandidates = false;
    int candidateCount = 0;
    bool restoreDatabaseList = false; // the database lists must show the whole table again, sorted as before
    int selectDatabaseRow = -1;       // display-order position to select in the database lists; -1: none
    bool reportChanged = false;       // the report window must show report() anew
    bool reportCleared = false;       // the report window must be emptied
};

// Result of the molar-mass dialog's OK.
enum class MolarMassStatus {
    Accepted,
    MassTooLong,         // more than 30 characters: the mass field shows "Error !"
    MassEmpty,           // nothing typed
    MassStartsWithZero,  // "0", "0.5": refused
    MassNotANumber,      // evaluates to no mass
    AbbreviationTooLong, // more than 30 characters: the abbreviation field shows "Error !"
};
struct MolarMassResult {
    MolarMassStatus status = MolarMassStatus::Accepted;
    std::string massText; // what the mass field shows afterwards ("%g" of the formula weight when accepted)
    Effects effects;
};

class FormController {
public:
    // `clock` dates the reports and their default file names: the desktop program passes the system's.
    explicit FormController(report::Clock clock = report::systemClock());

    // --- the state ---
    const FormState& state() const { return m_form; }
    const calc::SolutionProblem& problem() const { return m_problem; }
    const data::CompoundRecord& compound() const { return m_compound; }
    const data::CompoundTable& table() const { return m_table; }
    data::CompoundTable& table() { return m_table; }
    const expr::EngineState& engine() const { return m_engine; }
    // The last composed report (CR LF, Windows-1252) and whether it matches the problem.
    const std::string& report() const { return m_report; }
    bool reportCurrent() const { return m_reportCurrent; }
    // The report for saving, printing or copying: composed first when it is not current.
    const std::string& currentReport();
    // The time of the controller's clock: for the report window's banner.
    std::tm now() const { return m_clock(); }
    // The name proposed for saving or printing the report: "<formula>_<dd-mm-yyyy>" of the clock's date.
    std::string reportFileName() const;

    // --- field events ---
    // The text of an edit changed by the user (typing, pasting, an Edit or Insert menu command); never call it
    // for texts the window writes from the state. A number edit (final volume, concentrations, densities,
    // water temperature, hydrate number) takes the value over at once and recalculates. The input line only
    // stores the text and marks it modified: it is evaluated on Enter or when it loses the focus.
    Effects typeText(Control edit, std::string_view text);
    // The edit lost the focus: a modified input line is evaluated; a number edit shows its first ',' as '.'
    // (the hydrate edit only when longer than 2 characters, and it is emptied while there is no hydrate).
    // `newFocus` is the control that receives the focus (None when unknown); a modified input line's
    // evaluation gives the focus back to it.
    Effects leaveEdit(Control edit, Control newFocus = Control::None);
    // A unit box's selection (a unit table index) changed.
    Effects selectUnit(Control box, int index);
    // A radio button was clicked.
    Effects clickRadio(Control radio);
    // The compound line got the focus or "Source: " was clicked: the name choice list replaces the line, its
    // field showing the current name. What the user types or picks there reaches typeText(NameChoiceList).
    Effects openNameList();
    // The name choice list lost the focus with this text in its edit field: it becomes the compound's name.
    Effects chooseName(std::string_view name);
    // A double click in the name choice list, or Enter while it is shown: the field's text becomes the
    // compound's name and the focus moves to the "Show Lab Report" button.
    Effects acceptNameList();

    // --- commands ---
    Effects evaluateInput(Control focused = Control::InputLine); // 2600
    Effects calculate();                                         // 2601
    Effects refreshForm();                                       // 2605
    Effects newProblem();                                        // 2001
    Effects toggleReport();                                      // 2305
    Effects toggleDatabase();                                    // 2306
    void hideReport();                                           // the report window hid itself
    void hideDatabase();                                         // the database window hid itself
    // Enter, Tab and Shift+Tab with the focus on that control (None when it is outside the form).
    Effects enter(Control focused);
    Effects tab(Control focused);
    Effects backTab(Control focused);
    // The control the focus chain leads to from that control, or None for no move; depends on the problem.
    Control nextFocus(Control focused, bool backward) const;

    // --- companion dialogs ---
    // The database window hands over row `row` of the working table.
    Effects insertDatabaseRow(int row);
    // The molar-mass dialog's OK with its two fields, and its Cancel.
    MolarMassResult acceptMolarMass(std::string_view abbreviation, std::string_view molarMassText);
    Effects cancelMolarMass();

    // Conditions the form shows in red that do not stop the calculation, one line each (Windows-1252): a
    // density extrapolated beyond its model's range, a negative volume of water or of the second solution.
    std::vector<std::string> warnings() const;

    // Replaces the compound and the problem (a saved state), shows them in the form, recalculates and
    // recomposes the report.
    Effects restore(const data::CompoundRecord& compound, const calc::SolutionProblem& problem);

    // --- as prepared ---
    // What the user recorded for the current problem (the amount actually used, the balance, flask and
    // device) and what it gives. The amount is dropped when the problem changes its solute, when it turns
    // from weighing to measuring a volume or back, and on New; the settings stay. The result follows every
    // calculation, and the report gains its "AS PREPARED:" section while an amount is recorded.
    const calc::AsPreparedInput& asPreparedInput() const { return m_asPreparedInput; }
    const calc::AsPreparedResult& asPrepared() const { return m_asPrepared; }
    Effects setAsPrepared(const calc::AsPreparedInput& input);

private:
    void buildForm();
    void applyEnabling();
    void updateColours();
    void composeReport();
    void evaluateAsPrepared();
    std::string asPreparedKey() const;
    void takeOver(Control edit);
    void showWaterDensity();
    void showProblem();
    void setDensityToolTips(bool fromHydrate);
    void setUnitToolTips();
    void fillNameList();
    void applyRadio(Control radio, Effects& effects);
    void takeSuppliedForm();
    Effects evaluateLine(Control focused, bool joinHydrateWater);
    ControlState& at(Control control) { return m_form.controls.at(control); }

    report::Clock m_clock;
    data::CompoundTable m_table;
    data::CompoundRecord m_compound;
    calc::SolutionProblem m_problem;
    expr::EngineState m_engine;
    std::string m_report;
    bool m_reportCurrent = false;
    FormState m_form;
    int m_purityUnitSelection = 1; // the purity box's own selection (the form shows it under a solid source)
    int m_sourceUnitSelection = 1; // the first solution's unit box selection
    // The tooltips a refused field had before it was refused, given back when its value is accepted again.
    std::map<Control, std::string> m_acceptedTips;
    calc::AsPreparedInput m_asPreparedInput;
    calc::AsPreparedResult m_asPrepared;
    std::string m_asPreparedKey; // the solute and the kind of amount the recorded amount belongs to
};

} // namespace form
