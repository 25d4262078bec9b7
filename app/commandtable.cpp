/*
 * Holds the menu and accelerator layout as compile-time data, with lookups over it. kRows gives
 * every menu item in popup order, followed by the keys that have no item. commandTable and
 * menuPopups hand the arrays out as spans. acceleratorCommand turns a pressed key into the command
 * of the first row bound to it. insertFragment maps each Insert command to the text it adds to the
 * input line.
 */
#include "app/commandtable.h"

#include <array>
#include <utility>

namespace ui {

namespace {

// The key of every row without an accelerator; acceleratorCommand skips rows holding it.
constexpr QKeyCombination kNone{};
constexpr QKeyCombination ctrl(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier, key);
}

using enum Command;
using enum MenuPopup;
using enum MenuRule;

// Row order is menu order within each popup, with separatorBefore marking breaks. Abbreviations
// has two rows: the Insert one has no key and the View one has F8. A key lookup stops at the first
// row whose key matches, so no two rows may carry the same key.
constexpr std::array kRows = {
    CommandRow{New, File, "&New\tCtrl + N", false, ctrl(Qt::Key_N), Always},
    CommandRow{CopyReport, File, "&Copy Report\tCtrl + R", true, ctrl(Qt::Key_R), NeedsDialog},
    CommandRow{SaveReport, File, "&Save Report...\tCtrl + S", false, ctrl(Qt::Key_S), NeedsDialog},
    CommandRow{PrintReport, File, "&Print Report...\tCtrl + P", true, ctrl(Qt::Key_P), NeedsDialog},
    CommandRow{PrintLabel, File, "Print &Label...\tCtrl + L", false, ctrl(Qt::Key_L), NeedsDialog},
    CommandRow{Exit, File, "E&xit", true, kNone, Always},

    // Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Del are only written in the texts: the edit controls handle those
    // keys themselves.
    CommandRow{Undo, Edit, "&Undo\tCtrl + Z", false, kNone, FocusUndo},
    CommandRow{Cut, Edit, "Cu&t\tCtrl + X", true, kNone, FocusSelection},
    CommandRow{Copy, Edit, "&Copy\tCtrl + C", false, kNone, FocusSelection},
    CommandRow{Paste, Edit, "&Paste\tCtrl + V", false, kNone, ClipboardText},
    CommandRow{Delete, Edit, "&Delete\tDel", false, kNone, Always},
    CommandRow{SelectAll, Edit, "Select &All\tCtrl + A", true, ctrl(Qt::Key_A), Always},
    CommandRow{EncloseExpression, Edit, "&Enclose Expression\tCtrl + Y", false, ctrl(Qt::Key_Y), Always},
    CommandRow{ClearInputLine, Edit, "Clear Input Line\tEsc", true, QKeyCombination(Qt::Key_Escape), Always},

    CommandRow{Abbreviations, Insert, "&Abbreviations...", false, kNone, NeedsDialog},
    CommandRow{InsertH2O, Insert, "H2O", true, kNone, Always},
    CommandRow{InsertOH, Insert, "OH", false, kNone, Always},
    CommandRow{InsertCN, Insert, "CN", false, kNone, Always},
    CommandRow{InsertCH2, Insert, "CH2", false, kNone, Always},
    CommandRow{InsertCO3, Insert, "CO3", false, kNone, Always},
    CommandRow{InsertNO2, Insert, "NO2", true, kNone, Always},
    CommandRow{InsertNO3, Insert, "NO3", false, kNone, Always},
    CommandRow{InsertNH3, Insert, "NH3", false, kNone, Always},
    CommandRow{InsertNH4, Insert, "NH4", false, kNone, Always},
    CommandRow{InsertSO3, Insert, "SO3", true, kNone, Always},
    CommandRow{InsertSO4, Insert, "SO4", false, kNone, Always},
    CommandRow{InsertPO4, Insert, "PO4", false, kNone, Always},
    CommandRow{InsertCrO4, Insert, "CrO4", false, kNone, Always},
    CommandRow{InsertCr2O7, Insert, "Cr2O7", false, kNone, Always},

    CommandRow{Abbreviations, View, "View/Change MW...\tF8", false, QKeyCombination(Qt::Key_F8), NeedsDialog},
    CommandRow{ShowDatabase, View, "Show &Database...\tF9", false, QKeyCombination(Qt::Key_F9), CheckDatabaseShown},
    CommandRow{ShowReport, View, "Show Lab &Report...\tF10", false, QKeyCombination(Qt::Key_F10), CheckReportShown},
    CommandRow{AlwaysOnTop, View, "Always on &Top\tF11", true, QKeyCombination(Qt::Key_F11), CheckTopmost},

    CommandRow{OnlineHelp, Help, "Online &Help\tF1", false, QKeyCombination(Qt::Key_F1), Always},
    CommandRow{About, Help, "&About Brevant\tShift + F1", true, QKeyCombination(Qt::ShiftModifier, Qt::Key_F1), Always},

    CommandRow{NoOperation, None, {}, false, QKeyCombination(Qt::Key_F12), Always},
    CommandRow{Enter, None, {}, false, QKeyCombination(Qt::Key_Return), Always},
    CommandRow{Tab, None, {}, false, QKeyCombination(Qt::Key_Tab), Always},
    // Qt reports Shift+Tab as Backtab, with or without the Shift modifier depending on the platform.
    CommandRow{BackTab, None, {}, false, QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab), Always},
};

constexpr std::array<std::pair<MenuPopup, std::string_view>, 5> kPopups = {{
    {File, "&File"},
    {Edit, "&Edit"},
    {Insert, "&Insert"},
    {View, "&View"},
    {Help, "&Help"},
}};

// Each fragment is wrapped in parentheses, as in "(SO4)". A command missing from this list gets an
// empty view from insertFragment.
constexpr std::array<std::pair<Command, std::string_view>, 14> kFragments = {{
    {InsertH2O, "(H2O)"},
    {InsertOH, "(OH)"},
    {InsertCN, "(CN)"},
    {InsertCH2, "(CH2)"},
    {InsertCO3, "(CO3)"},
    {InsertNO2, "(NO2)"},
    {InsertNO3, "(NO3)"},
    {InsertNH3, "(NH3)"},
    {InsertNH4, "(NH4)"},
    {InsertSO3, "(SO3)"},
    {InsertSO4, "(SO4)"},
    {InsertPO4, "(PO4)"},
    {InsertCrO4, "(CrO4)"},
    {InsertCr2O7, "(Cr2O7)"},
}};

} // namespace

std::span<const CommandRow> commandTable()
{
    return kRows;
}

std::span<const std::pair<MenuPopup, std::string_view>> menuPopups()
{
    return kPopups;
}

// Normalizes the key and then scans kRows in order. It returns false and leaves *command untouched
// when no row matches. For example, keypad Enter arrives as KeypadModifier + Key_Enter and becomes
// NoModifier + Key_Return, the Enter row. A Backtab reported without Shift becomes Shift+Backtab,
// the BackTab row.
bool acceleratorCommand(QKeyCombination key, Command* command)
{
    // Dropping the keypad flag lets keypad keys match the same rows as the main keyboard.
    Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    Qt::Key code = key.key();
    if (code == Qt::Key_Enter)
        code = Qt::Key_Return;
    // Backtab always gets Shift here, because the table's BackTab row holds Shift+Backtab.
    if (code == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    const QKeyCombination wanted(modifiers, code);
    for (const CommandRow& row : kRows) {
        // The kNone test keeps a key that equals the empty combination from matching the rows that
        // have no accelerator.
        if (row.key != kNone && row.key == wanted) {
            *command = row.command;
            return true;
        }
    }
    return false;
}

std::string_view insertFragment(Command command)
{
    // A linear scan of the fourteen entries; the first entry whose command matches gives the
    // fragment.
    for (const auto& [insert, fragment] : kFragments) {
        if (insert == command)
            return fragment;
    }
    // Any command that is not an Insert command lands here.
    return {};
}

} // namespace ui
