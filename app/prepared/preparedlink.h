// Puts the Prepared Solution window into service: the router shows and hides it, it follows every change
// of the form, and what the user records there goes to the form's controller, the balance and glassware also
// into the settings.
#pragma once

#include <functional>
#include <memory>

class QSettings;

namespace ui {

class CommandRouter;
class MainWindow;
class PreparedWindow;

// Where the settings are kept: the user's configuration of Brevant (tests give their own).
using SettingsStore = std::function<std::unique_ptr<QSettings>()>;
SettingsStore userSettings();

// Creates the window (hidden) as the main window's companion, loads the kept balance and glassware into the
// controller and connects both ways.
PreparedWindow* attachPreparedWindow(CommandRouter& router, MainWindow& window,
                                     SettingsStore settings = userSettings());

} // namespace ui
