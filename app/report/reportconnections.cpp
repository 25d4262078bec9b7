#include "app/report/reportconnections.h"

#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "app/report/reportwindow.h"

namespace ui {

ReportWindow* attachReportWindow(CommandRouter& router, MainWindow& window)
{
    auto* report = new ReportWindow(&window);
    report->setBanner(router.controller().now());
    router.connectDialog(report);
    router.setReportWindow(report);
    QObject::connect(&router, &CommandRouter::reportChanged, report,
                     [report, &router] { report->setReport(router.controller().report()); });
    QObject::connect(&router, &CommandRouter::reportCleared, report, &ReportWindow::clearReport);
    QObject::connect(&router, &CommandRouter::companionFocusRequested, report, [report](form::Control control) {
        if (control == form::Control::ReportHideButton && report->isVisible())
            report->focusControl(ReportWindow::kHideButton);
    });
    return report;
}

} // namespace ui
