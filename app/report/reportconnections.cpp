/*
 * Builds the report window for the main window and connects it to the command router, either at
 * once or later through a maker the router calls. Both paths go through attach, which stamps the
 * banner, registers the window and subscribes it to report changes, clears and focus requests.
 */
#include "app/report/reportconnections.h"

#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "app/report/reportwindow.h"

#include <ctime>

namespace ui {

namespace {

ReportWindow* attach(CommandRouter& router, MainWindow& window, const std::tm& started)
{
    auto* report = new ReportWindow(&window);
    report->setBanner(started);
    router.connectDialog(report);
    router.setReportWindow(report);
    // The signal carries no text; the report is read from the controller each time.
    QObject::connect(&router, &CommandRouter::reportChanged, report,
                     [report, &router] { report->setReport(router.controller().report()); });
    QObject::connect(&router, &CommandRouter::reportCleared, report, &ReportWindow::clearReport);
    QObject::connect(&router, &CommandRouter::companionFocusRequested, report, [report](form::Control control) {
        // Only requests for the Hide button are honoured, and only while the window is visible.
        if (control == form::Control::ReportHideButton && report->isVisible())
            report->focusControl(ReportWindow::kHideButton);
    });
    return report;
}

} // namespace

ReportWindow* attachReportWindow(CommandRouter& router, MainWindow& window)
{
    return attach(router, window, router.controller().now());
}

void attachReportWindowOnFirstUse(CommandRouter& router, MainWindow& window)
{
    router.setReportWindowMaker(
        [&router, &window, started = router.controller().now()] { attach(router, window, started); });
}

} // namespace ui
