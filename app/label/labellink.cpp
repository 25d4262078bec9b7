/*
 * Registers with the router a command that opens the label dialog modally over the main window for
 * the controller's current problem and keeps the user's choices in the settings between runs.
 */
#include "app/label/labellink.h"

#include "app/commandrouter.h"
#include "app/label/labeldialog.h"
#include "app/labelsettings.h"
#include "app/mainwindow.h"

#include <QSettings>

namespace ui {

void attachLabelDialog(CommandRouter& router, MainWindow& window, QSettings& settings)
{
    // The router, the window and the settings are captured by reference, so all three must outlive
    // the router's use of this command.
    router.setLabelDialog([&router, &window, &settings] {
        const form::FormController& controller = router.controller();
        // The date is read once per opening, so the proposed file name and every job built in this
        // dialog share the same day.
        const std::tm today = controller.now();
        LabelDialog dialog(
            [&controller, today](const report::LabelChoices& choices) {
                // A recorded amount puts the concentration actually made (with its U) on the bottle.
                const calc::AsPreparedResult& made = controller.asPrepared();
                // The as-prepared result is passed only when its status is Ok; otherwise the job
                // gets a null pointer.
                const calc::AsPreparedResult* asPrepared = made.status == calc::AsPreparedStatus::Ok ? &made : nullptr;
                return report::makeLabelJob(controller.problem(), controller.compound(), asPrepared, today, choices);
            },
            loadLabelChoices(settings), report::labelFileName(controller.compound().formula.view(), today), &window);
        dialog.exec();
        // The choices are kept however the dialog was closed, since Close is its only way out.
        saveLabelChoices(settings, dialog.choices());
    });
}

} // namespace ui
