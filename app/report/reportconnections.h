// Hooks the report window and the Abbreviations dialog into the main window's command router: the report
// window shows what the controller composed and sends its buttons and its hiding to the router; the
// Abbreviations dialog runs over the main window whenever the router asks for a molar mass.
#pragma once

namespace ui {

class CommandRouter;
class MainWindow;
class ReportWindow;

// Creates the report window (hidden, with its banner) as the main window's companion and connects it.
ReportWindow* attachReportWindow(CommandRouter& router, MainWindow& window);
// Makes command 2287 open the Abbreviations dialog over the main window.
void attachAbbreviationsDialog(CommandRouter& router, MainWindow& window);

} // namespace ui
