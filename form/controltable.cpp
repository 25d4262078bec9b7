/*
 * Holds the fixed description of the form's controls in one static table of 43 rows and answers
 * lookups on it by control, by object name and by role. Each row gives the control and its object
 * name (no two rows share one). It also gives the kind, the role from calc, the starting text, the
 * rectangle, the font, the alignment, the unit list, the tooltip and the accessible name. Every
 * lookup scans the table from the start. A unit list becomes the abbreviations of one of data's
 * unit tables only when unitAbbreviations is asked for it.
 */
#include "form/controltable.h"

#include "calc/solutionproblem.h"
#include "data/strings.h"
#include "data/units.h"

#include <algorithm>

namespace form {

namespace {

using enum Control;
using K = ControlKind;
using U = UnitList;
using A = Alignment;

using calc::kDesired;
using calc::kSecond;
using calc::kSource;

// kSystem is a default Font, used only by the diluent group and the source label. The other rows
// give explicit sizes: 12 or 13 for most controls and 14 for the input line. True in the second
// place appears only for the source group and the compound line.
constexpr Font kSystem{};
constexpr Font kArial12{12, false};
constexpr Font kArial13{13, false};

// clang-format off
constexpr ControlRow kRows[] = {
//   control              objectName               kind               role      text                geometry             font         align      units             tooltip                               accessible name
    {InputLine,           "inputLine",             K::LineEdit,       kNoRole,  "",                 {10, 17, 143, 25},   {14, false}, A::Centre, U::None,          10000,                                "Solute formula"},
    {SourceGroup,         "sourceGroup",           K::GroupBox,       kNoRole,  "",                 {0, 118, 320, 122},  {12, true},  A::Left,   U::None,          {},                                   "Source"},
    {DiluentGroup,        "diluentGroup",          K::GroupBox,       kNoRole,  "",                 {0, 230, 320, 109},  kSystem,     A::Left,   U::None,          {},                                   "Diluent"},
    {SourceLabel,         "sourceLabel",           K::Label,          kNoRole,  "Source: ",         {10, 117, 53, 18},   kSystem,     A::Left,   U::None,          {},                                   {}},
    {ShowDatabaseButton,  "showDatabaseButton",    K::PushButton,     kNoRole,  "Show Database",    {163, 16, 143, 27},  kArial12,    A::Centre, U::None,          {},                                   "Show Database"},
    {ShowReportButton,    "showReportButton",      K::PushButton,     kNoRole,  "Show Lab Report",  {1, 339, 320, 24},   kArial12,    A::Centre, U::None,          "Calculate Quantity and Show Report", "Show Lab Report"},
    {Volume0,             "volume0Edit",           K::LineEdit,       kDesired, "1000",             {10, 53, 75, 23},    kArial12,    A::Centre, U::None,          10001,                                "Final volume"},
    {VolumeUnit0,         "volumeUnit0Box",        K::UnitBox,        kDesired, "",                 {85, 53, 70, 23},    kArial12,    A::Left,   U::Volume,        {},                                   "Final volume unit"},
    {Concentration0,      "concentration0Edit",    K::LineEdit,       kDesired, "0.1",              {163, 53, 75, 23},   kArial12,    A::Centre, U::None,          10002,                                "Desired concentration"},
    {ConcentrationUnit0,  "concentrationUnit0Box", K::UnitBox,        kDesired, "",                 {238, 53, 70, 23},   kArial12,    A::Left,   U::Concentration, {},                                   "Desired concentration unit"},
    {Density0,            "density0Edit",          K::LineEdit,       kDesired, "",                 {163, 83, 75, 23},   kArial12,    A::Centre, U::None,          {},                                   "Density of the desired solution"},
    {DensityUnit0,        "densityUnit0Box",       K::UnitBox,        kDesired, "",                 {238, 83, 70, 23},   kArial12,    A::Left,   U::Density,       {},                                   "Density unit of the desired solution"},
    {DensityLabel0,       "density0Label",         K::Label,          kDesired, "Density =",        {12, 86, 145, 18},   kArial12,    A::Right,  U::None,          {},                                   {}},
    {SolidRadio,          "solidRadio",            K::RadioButton,    kNoRole,  "Solid",            {15, 148, 50, 20},   kArial12,    A::Left,   U::None,          {},                                   "Solid"},
    {Solution1Radio,      "solution1Radio",        K::RadioButton,    kNoRole,  "Solution 1 ",      {15, 180, 72, 20},   kArial12,    A::Left,   U::None,          {},                                   "Solution 1"},
    {HydrateFormulaLabel, "hydrateFormulaLabel",   K::Label,          kNoRole,  "",                 {93, 146, 128, 18},  kArial13,    A::Right,  U::None,          {},                                   {}},
    {HydrateTimesLabel,   "hydrateTimesLabel",     K::Label,          kNoRole,  "\xD7",             {227, 145, 6, 18},   kArial13,    A::Centre, U::None,          {},                                   {}},
    {HydrateEdit,         "hydrateEdit",           K::LineEdit,       kNoRole,  "",                 {238, 144, 27, 19},  kArial13,    A::Centre, U::None,          {},                                   "Waters of crystallisation"},
    {HydrateWaterLabel,   "hydrateWaterLabel",     K::Label,          kNoRole,  "H2O",              {269, 146, 30, 18},  kArial13,    A::Left,   U::None,          {},                                   {}},
    {Concentration1,      "concentration1Edit",    K::LineEdit,       kSource,  "Purity of ...",    {163, 178, 75, 23},  kArial12,    A::Centre, U::None,          10004,                                "Purity of solid compound"},
    {ConcentrationUnit1,  "concentrationUnit1Box", K::UnitBox,        kSource,  "",                 {238, 178, 70, 23},  kArial12,    A::Left,   U::Concentration, {},                                   "Concentration unit of the first solution"},
    {PurityUnit,          "purityUnitBox",         K::UnitBox,        kSource,  "",                 {238, 178, 70, 23},  kArial12,    A::Left,   U::Purity,        {},                                   "Purity unit"},
    {Density1,            "density1Edit",          K::LineEdit,       kSource,  "",                 {163, 208, 75, 23},  kArial12,    A::Centre, U::None,          {},                                   "Density of the first solution"},
    {DensityUnit1,        "densityUnit1Box",       K::UnitBox,        kSource,  "",                 {238, 208, 70, 23},  kArial12,    A::Left,   U::Density,       {},                                   "Density unit of the first solution"},
    {DensityLabel1,       "density1Label",         K::Label,          kSource,  "Density =",        {12, 211, 145, 18},  kArial12,    A::Right,  U::None,          {},                                   {}},
    {WaterRadio,          "waterRadio",            K::RadioButton,    kNoRole,  "H2O",              {15, 248, 50, 23},   kArial12,    A::Left,   U::None,          {},                                   "H2O (water)"},
    {Solution2Radio,      "solution2Radio",        K::RadioButton,    kNoRole,  "Solution 2 ",      {15, 278, 100, 23},  kArial12,    A::Left,   U::None,          {},                                   "Solution 2"},
    {Temperature,         "temperatureEdit",       K::LineEdit,       kNoRole,  "20",               {192, 247, 45, 23},  kArial12,    A::Centre, U::None,          {},                                   "Water temperature"},
    {TemperatureUnit,     "temperatureUnitBox",    K::UnitBox,        kNoRole,  "",                 {238, 247, 45, 23},  kArial12,    A::Left,   U::Temperature,   {},                                   "Water temperature unit"},
    {Concentration2,      "concentration2Edit",    K::LineEdit,       kSecond,  "0",                {163, 278, 75, 23},  kArial12,    A::Centre, U::None,          {},                                   "Concentration of the second solution"},
    {ConcentrationUnit2,  "concentrationUnit2Box", K::UnitBox,        kSecond,  "",                 {238, 278, 70, 23},  kArial12,    A::Left,   U::Concentration, {},                                   "Concentration unit of the second solution"},
    {Density2,            "density2Edit",          K::LineEdit,       kSecond,  "0.9982",           {163, 308, 75, 23},  kArial12,    A::Centre, U::None,          {},                                   "Density of water"},
    {DensityUnit2,        "densityUnit2Box",       K::UnitBox,        kSecond,  "",                 {238, 308, 70, 23},  kArial12,    A::Left,   U::Density,       {},                                   "Density unit of water"},
    {DensityLabel2,       "density2Label",         K::Label,          kSecond,  "Density of H2O =", {12, 311, 145, 18},  kArial12,    A::Right,  U::None,          {},                                   {}},
    {Volume1,             "volume1Edit",           K::LineEdit,       kSource,  "",                 {163, 376, 75, 23},  kArial12,    A::Centre, U::None,          {},                                   "First result"},
    {VolumeUnit1,         "volumeUnit1Box",        K::UnitBox,        kSource,  "",                 {238, 376, 70, 23},  kArial12,    A::Left,   U::Volume,        {},                                   "Volume unit of the first result"},
    {MassUnit,            "massUnitBox",           K::UnitBox,        kNoRole,  "",                 {238, 376, 70, 23},  kArial12,    A::Left,   U::Mass,          {},                                   "Mass unit of the result"},
    {FirstResultLabel,    "result1Label",          K::Label,          kNoRole,  "m =",              {10, 379, 147, 18},  kArial12,    A::Right,  U::None,          {},                                   {}},
    {Volume2,             "volume2Edit",           K::LineEdit,       kSecond,  "",                 {163, 410, 75, 23},  kArial12,    A::Centre, U::None,          10012,                                "Second result"},
    {VolumeUnit2,         "volumeUnit2Box",        K::UnitBox,        kSecond,  "",                 {238, 410, 70, 23},  kArial12,    A::Left,   U::Volume,        {},                                   "Volume unit of the second result"},
    {SecondResultLabel,   "result2Label",          K::Label,          kNoRole,  "V (H2O) =",        {10, 413, 147, 18},  kArial12,    A::Right,  U::None,          {},                                   {}},
    {CompoundLine,        "compoundLine",          K::CompoundLine,   kNoRole,  "",                 {58, 117, 250, 18},  {13, true},  A::Left,   U::None,          10023,                                "Compound name"},
    {NameChoiceList,      "nameChoiceList",        K::NameChoiceList, kNoRole,  "",                 {62, 114, 246, 125}, kArial13,    A::Left,   U::None,          {},                                   "Compound name and synonyms"},
};
// clang-format on

} // namespace

// The span views the static table, so it stays valid for the whole run and keeps the rows in table
// order. Some rows share a rectangle: ConcentrationUnit1 and PurityUnit both use {238, 178, 70,
// 23}, VolumeUnit1 and MassUnit both use {238, 376, 70, 23}, and NameChoiceList covers most of
// CompoundLine. A caller that lays the form out from this span therefore places each pair on the
// same spot.
std::span<const ControlRow> controlTable()
{
    return kRows;
}

// Each control appears in exactly one row, so the first match is its only row. Controls absent
// from the table, Control::None among them, give nullptr, which objectNameOf, roleOf and
// accessibleText all check before use.
const ControlRow* findControlRow(Control control)
{
    const auto* found = std::find_if(std::begin(kRows), std::end(kRows),
                                     [control](const ControlRow& row) { return row.control == control; });
    return found == std::end(kRows) ? nullptr : found;
}

// The view points at a string literal held in the static table, so it stays valid for the whole
// run. An unknown control gives an empty view.
std::string_view objectNameOf(Control control)
{
    const ControlRow* row = findControlRow(control);
    return row != nullptr ? row->objectName : std::string_view();
}

// This is the reverse of objectNameOf: "volume0Edit" gives Volume0. The match is exact and
// case-sensitive, and no row has an empty name, so an empty or unknown name gives Control::None.
Control controlNamed(std::string_view objectName)
{
    for (const ControlRow& row : kRows) {
        if (row.objectName == objectName)
            return row.control;
    }
    return Control::None;
}

// The role tells which solution a field describes. kDesired covers the final solution's row
// (Volume0 to DensityLabel0) and kSource covers the first solution and the first result. kSecond
// covers the second solution and the second result. MassUnit and FirstResultLabel have no role
// even though they sit on the first result's line.
int roleOf(Control control)
{
    const ControlRow* row = findControlRow(control);
    // A control that is not in the table gets kNoRole, the same as the radio buttons, groups and
    // buttons.
    return row != nullptr ? row->role : kNoRole;
}

// A nonzero string id takes precedence over inline text. For example, InputLine's 10000 is loaded
// from the string resources, while ShowReportButton carries its text inline. A resource that
// LoadString cannot find gives an empty tooltip instead of an error. The result is copied into a
// std::string, so it does not borrow LoadString's storage.
std::string startingToolTip(const ControlRow& row)
{
    if (row.toolTip.string != 0)
        return std::string(data::LoadString(row.toolTip.string).value_or(std::string_view()));
    return std::string(row.toolTip.text);
}

// Each list maps to one table in data; Purity is the only list that comes from a function call
// rather than a constant. Three unit boxes share the Concentration list, and three share Volume
// and Density each.
std::vector<std::string> unitAbbreviations(UnitList units)
{
    switch (units) {
    case UnitList::Volume:
        return data::abbreviations(data::kVolumeUnits);
    case UnitList::Concentration:
        return data::abbreviations(data::kConcentrationUnits);
    case UnitList::Purity:
        return data::abbreviations(data::purityUnits());
    case UnitList::Density:
        return data::abbreviations(data::kDensityUnits);
    case UnitList::Temperature:
        return data::abbreviations(data::kTemperatureUnits);
    case UnitList::Mass:
        return data::abbreviations(data::kMassUnits);
    // None, and any value that no case matches, falls through to the empty list, so a control
    // without units gets no items.
    case UnitList::None:
        break;
    }
    return {};
}

} // namespace form
