// Hooks the report window into the main window's command router: the window shows what the controller
// composed and sends its buttons and its hiding to the router.
#pragma once

namespace ui {

class CommandRouter;
class MainWindow;
class ReportWindow;

// Creates the report window (hidden, with its banner) as the main window's companion and connects it.
ReportWindow* attachReportWindow(CommandRouter& router, MainWindow& window);
// The same, but the window is made and connected only when it is first shown: the program starts without
// building it. Its banner keeps the time of this call.
void attachReportWindowOnFirstUse(CommandRouter& router, MainWindow& window);

} // namespace ui
