// Puts the label dialog into service: Print Label runs it modally over the main window for the problem the
// form holds, starting from the choices kept in the settings and keeping them again when it closes.
#pragma once

class QSettings;

namespace ui {

class CommandRouter;
class MainWindow;

// Makes the Print Label command open the dialog. `settings` keeps the dialog's choices and outlives the
// router's use of it.
void attachLabelDialog(CommandRouter& router, MainWindow& window, QSettings& settings);

} // namespace ui
