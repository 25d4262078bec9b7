// Puts the database window into service beside the main window: the router shows, places and hides it and
// feeds it candidates and selections; the window hands chosen rows back to the router.
#pragma once

namespace ui {

class CommandRouter;
class DatabaseDialog;
class MainWindow;

// The dialog must list the router's own table (router.controller().table()) and must go before the router.
void linkDatabaseDialog(DatabaseDialog& dialog, CommandRouter& router, MainWindow& window);

} // namespace ui
