// Puts the molar-mass (Abbreviations) dialog into service: the router runs it modally over the main window
// whenever a formula gives no molar mass or the user asks for it, and shows what its OK changed.
#pragma once

namespace ui {

class CommandRouter;
class MainWindow;

// Makes the Abbreviations command open the dialog over the main window.
void attachAbbreviationsDialog(CommandRouter& router, MainWindow& window);

} // namespace ui
