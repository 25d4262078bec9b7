#include "app/report/reportconnections.h"

#include "app/abbreviationsdialog.h"
#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "app/report/reportprinter.h"
#include "app/report/reportwindow.h"

#include <QDir>
#include <QUrl>

namespace ui {

ReportWindow* attachReportWindow(CommandRouter& router, MainWindow& window)
{
    auto* report = new ReportWindow(&window);
    report->setBanner(localTimeNow());
    router.connectDialog(report);
    router.setReportWindow(report);
    QObject::connect(&router, &CommandRouter::reportChanged, report,
                     [report, &router] { report->setReport(router.controller().report()); });
    QObject::connect(&router, &CommandRouter::reportCleared, report, &ReportWindow::clearReport);
    QObject::connect(&router, &CommandRouter::companionFocusRequested, report, [report](int controlId) {
        if (report->isVisible())
            report->focusControl(controlId);
    });
    return report;
}

void attachAbbreviationsDialog(CommandRouter& router, MainWindow& window)
{
    router.setMolarMassDialog([&router, &window] {
        const QUrl page = QUrl::fromLocalFile(
            QDir(CommandRouter::helpBase()).filePath(QStringLiteral("brevant_help/abbreviations_of_chemicals.html")));
        AbbreviationsDialog dialog(router.controller(), page, &window);
        QObject::connect(&dialog, &AbbreviationsDialog::effectsReady, &router,
                         [&router](const form::Effects& effects) { router.apply(effects); });
        dialog.exec();
    });
}

} // namespace ui
