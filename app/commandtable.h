// One row per command: the popup of the menu bar it sits in, its menu text (with its '&' mnemonic and, after
// a tab, the shortcut as the menu shows it) and the key of the accelerator table that runs it.
#pragma once

#include "app/command.h"

#include <QKeyCombination>

#include <span>
#include <string_view>

namespace ui {

// The popups of the menu bar, and RecentProblems, a submenu of File placed where its first row comes.
enum class MenuPopup { None, File, Edit, Insert, View, Help, RecentProblems };

enum class MenuRule {
    Always,
    NeedsDialog,    // enabled while the window that serves the command exists
    FocusUndo,      // enabled while the focused control can undo
    FocusSelection, // enabled while the focused control has selected text
    ClipboardText,  // enabled while the clipboard holds text
    CheckTopmost,
    CheckReportShown,
    CheckDatabaseShown,
    RecentEntry, // shown while the recent list has that many entries, its text the file's
    RecentList,  // enabled while the recent list is not empty
    CheckPreparedShown,
};

struct CommandRow {
    Command command;
    MenuPopup popup;       // MenuPopup::None: an accelerator without a menu item
    std::string_view text; // menu text; empty for an accelerator without a menu item
    bool separatorBefore;  // a separator line comes before this item in its popup
    QKeyCombination key;   // the accelerator; QKeyCombination() when the command has none
    MenuRule rule;
};

// The menu items in menu order, then the accelerators that have no item. A command can have two rows
// ("&Abbreviations..." and "View/Change MW..." run the same command).
std::span<const CommandRow> commandTable();

// The popup titles in menu-bar order.
std::span<const std::pair<MenuPopup, std::string_view>> menuPopups();

// A submenu: the popup it sits in and its title.
struct Submenu {
    MenuPopup popup;
    MenuPopup parent;
    std::string_view title;
};
std::span<const Submenu> submenus();

// The recent-list entry a command opens (0 for RecentProblem1), or -1 for any other command.
int recentProblemIndex(Command command);
// The command of a recent-list entry (0..7).
Command recentProblemCommand(int index);

// The command the accelerator table binds to that key, or nothing. Enter on the keypad counts as Enter.
bool acceleratorCommand(QKeyCombination key, Command* command);

// The fragment an Insert command puts into the input line ("(SO4)"), or an empty view for other commands.
std::string_view insertFragment(Command command);

} // namespace ui
