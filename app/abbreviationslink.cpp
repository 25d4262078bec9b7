/*
 * Registers with the router a function that, each time it runs, builds the Abbreviations dialog
 * over the main window, passes its effects to the router and blocks in exec until the dialog
 * closes.
 */
#include "app/abbreviationslink.h"

#include "app/abbreviationsdialog.h"
#include "app/commandrouter.h"
#include "app/mainwindow.h"

#include <QDir>
#include <QUrl>

namespace ui {

void attachAbbreviationsDialog(CommandRouter& router, MainWindow& window)
{
    router.setMolarMassDialog([&router, &window] {
        const QUrl page = QUrl::fromLocalFile(
            QDir(CommandRouter::helpBase()).filePath(QStringLiteral("brevant_help/abbreviations_of_chemicals.html")));
        // The dialog is rebuilt on every run, so it always reads the controller's current input
        // line and weight.
        AbbreviationsDialog dialog(router.controller(), page, &window);
        QObject::connect(&dialog, &AbbreviationsDialog::effectsReady, &router,
                         [&router](const form::Effects& effects) { router.apply(effects); });
        dialog.exec();
    });
}

} // namespace ui
