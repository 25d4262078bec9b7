// The main form's controls, each described once: number, object name, kind, the row of the problem it
// belongs to, starting text, place, font and starting tooltip. The controller starts its form state from
// this table, the window builder makes the widgets from it, and the binding and the tests find controls
// through it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace form {

// The form's controls by their traditional numbers. Two pairs of labels share a number in that numbering
// (the result labels, 1462, and the hydrate row's formula and "×" labels, 1500); the second of each pair
// gets a free number here (1463, 1503) so that every control has its own key.
enum class Control {
    None = 0, // no control: the focus stays where it is, or a widget outside the form
    InputLine = 1310,
    NameChoiceList = 1380,
    CompoundLine = 1381,
    SourceLabel = 1382, // "Source: "; a click opens the name choice list
    Volume0 = 1400,     // final volume
    Volume1 = 1401,     // first result: mass of solid or volume of the first solution
    Volume2 = 1402,     // second result: volume of water or of the second solution
    Concentration0 = 1410,
    Concentration1 = 1411, // purity of the solid, or concentration of the first solution
    Concentration2 = 1412,
    Density0 = 1420,
    Density1 = 1421,
    Density2 = 1422,
    VolumeUnit0 = 1430,
    VolumeUnit1 = 1431, // first result's volume unit (solution source)
    VolumeUnit2 = 1432,
    ConcentrationUnit0 = 1440,
    ConcentrationUnit1 = 1441, // first solution's unit (solution source)
    ConcentrationUnit2 = 1442,
    PurityUnit = 1443, // the four mass-fraction units (solid source)
    DensityUnit0 = 1450,
    DensityUnit1 = 1451,
    DensityUnit2 = 1452,
    MassUnit = 1459,
    FirstResultLabel = 1462,
    SecondResultLabel = 1463,
    DensityLabel0 = 1480,
    DensityLabel1 = 1481,
    DensityLabel2 = 1482,
    SolidRadio = 1490,
    Solution1Radio = 1491,
    WaterRadio = 1495,
    Solution2Radio = 1496,
    SourceGroup = 1498,
    DiluentGroup = 1499,
    HydrateFormulaLabel = 1500,
    HydrateEdit = 1501,
    HydrateWaterLabel = 1502, // "H2O"
    HydrateTimesLabel = 1503, // "×"
    Temperature = 1510,
    TemperatureUnit = 1511,
    ShowDatabaseButton = 1550,
    ShowReportButton = 1551,
    // Controls of the companion windows that an action may focus; they are not in the form's table.
    ReportHideButton = 4004,
    DatabaseNameList = 5002,
};

enum class ControlKind {
    LineEdit,
    UnitBox,
    Label,
    RadioButton,
    GroupBox,
    PushButton,
    CompoundLine,   // a borderless, read-only line on the panel's colour; a click opens the name choice list
    NameChoiceList, // an edit field over an always-open list of names
};

// The unit table a unit box lists (data/units.h).
enum class UnitList { None, Volume, Concentration, Purity, Density, Temperature, Mass };

enum class Alignment { Left, Centre, Right };

// Place in pixels from the form's top left.
struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Arial (or a metric-compatible sans serif) at a pixel height; a height of 0 keeps the system's dialog font.
struct Font {
    int pixelHeight = 0;
    bool italic = false;
};

// A tooltip: one of the numbered texts (data/strings.h), a fixed text of its own, or none.
struct ToolTip {
    constexpr ToolTip() = default;
    constexpr ToolTip(int stringNumber) : string(stringNumber) {}
    constexpr ToolTip(const char* fixed) : text(fixed) {}

    int string = 0; // the text's number; 0: none
    std::string_view text;
};

// The row of the problem's three-element arrays a control belongs to (calc::Role), or kNoRole.
inline constexpr int kNoRole = -1;

struct ControlRow {
    Control control;
    std::string_view objectName; // the widget's object name ("volume0Edit")
    ControlKind kind;
    int role;              // calc::kDesired, kSource, kSecond or kNoRole
    std::string_view text; // starting text (Windows-1252); radio buttons and push buttons their caption
    Geometry geometry;
    Font font;
    Alignment alignment; // of the text in edits and labels
    UnitList units;      // unit boxes: the list they offer
    // The starting tooltip. Unit boxes and the fields they describe take theirs from the unit selected.
    ToolTip toolTip;
    // What a screen reader calls the control: the field's meaning (Windows-1252). Empty for a label, which is
    // read by its own text; a unit box adds the unit selected, a result field is named by its label
    // (form/accessibletext.h).
    std::string_view accessibleName;
};

// Every control of the form in creation order, which is also the stacking order.
std::span<const ControlRow> controlTable();

// The row of a control of the form, or nullptr for None and the companions' controls.
const ControlRow* findControlRow(Control control);
// The object name of a control of the form, or an empty view.
std::string_view objectNameOf(Control control);
// The control of the form with that object name, or Control::None.
Control controlNamed(std::string_view objectName);
// The row of the problem a control belongs to, or kNoRole (also for a control not in the table).
int roleOf(Control control);

// The starting tooltip of a row (Windows-1252); empty when it has none.
std::string startingToolTip(const ControlRow& row);
// The unit abbreviations a unit box lists (Windows-1252), in unit table order.
std::vector<std::string> unitAbbreviations(UnitList units);

// The controls of one kind in the problem's three rows, by role.
inline constexpr std::array kConcentrationEdits = {Control::Concentration0, Control::Concentration1,
                                                   Control::Concentration2};
inline constexpr std::array kDensityEdits = {Control::Density0, Control::Density1, Control::Density2};
inline constexpr std::array kDensityBoxes = {Control::DensityUnit0, Control::DensityUnit1, Control::DensityUnit2};
inline constexpr std::array kDensityLabels = {Control::DensityLabel0, Control::DensityLabel1, Control::DensityLabel2};
inline constexpr std::array kConcentrationBoxes = {Control::ConcentrationUnit0, Control::ConcentrationUnit1,
                                                   Control::ConcentrationUnit2};
inline constexpr std::array kVolumeBoxes = {Control::VolumeUnit0, Control::VolumeUnit1, Control::VolumeUnit2};

} // namespace form
