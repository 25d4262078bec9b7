/*
 * Wires the database dialog to the command router and the main window. The router is given the
 * dialog and a way to present it, and its candidate, restore and row-selection signals drive the
 * dialog's slots. In the other direction, a row the dialog asks to insert goes through the
 * controller and back into the router, and hiding the dialog returns the keyboard to the main
 * window's input line.
 */
#include "app/database/databaselink.h"

#include "app/commandrouter.h"
#include "app/database/databasedialog.h"
#include "app/mainwindow.h"

#include <QLineEdit>

namespace ui {

void linkDatabaseDialog(DatabaseDialog& dialog, CommandRouter& router, MainWindow& window)
{
    router.setDatabaseWindow(&dialog, [&dialog] { dialog.present(); });
    QObject::connect(&router, &CommandRouter::databaseCandidates, &dialog, &DatabaseDialog::listCandidates);
    QObject::connect(&router, &CommandRouter::databaseRestore, &dialog, &DatabaseDialog::restoreFullList);
    QObject::connect(&router, &CommandRouter::databaseSelectRow, &dialog, &DatabaseDialog::selectPosition);
    QObject::connect(&router, &CommandRouter::companionFocusRequested, &dialog, [&dialog](form::Control control) {
        if (control != form::Control::DatabaseNameList)
            return;
        // Only a dialog allowed to take activation is activated; the name list is given focus
        // either way.
        if (!dialog.testAttribute(Qt::WA_ShowWithoutActivating))
            dialog.activateWindow();
        dialog.control(DatabaseControl::NameList)->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(&dialog, &DatabaseDialog::insertRequested, &router,
                     [&router](int row) { router.apply(router.controller().insertDatabaseRow(row)); });
    // Back to where formulas are typed; an insert moves on to the final volume afterwards.
    QObject::connect(&dialog, &DatabaseDialog::hidden, &window, [&window] {
        window.activateWindow();
        window.inputLine()->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace ui
