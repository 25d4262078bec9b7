#include "app/label/labellink.h"

#include "app/commandrouter.h"
#include "app/label/labeldialog.h"
#include "app/labelsettings.h"
#include "app/mainwindow.h"

#include <QSettings>

namespace ui {

void attachLabelDialog(CommandRouter& router, MainWindow& window, QSettings& settings)
{
    router.setLabelDialog([&router, &window, &settings] {
        const form::FormController& controller = router.controller();
        const std::tm today = controller.now();
        // The form records no actual amount yet: the label gives the concentration asked for. Once the
        // prepared-solution window records one, its calc::asPrepared result goes here instead of nullptr.
        LabelDialog dialog(
            [&controller, today](const report::LabelChoices& choices) {
                return report::makeLabelJob(controller.problem(), controller.compound(), nullptr, today, choices);
            },
            loadLabelChoices(settings), report::labelFileName(controller.compound().formula.view(), today), &window);
        dialog.exec();
        saveLabelChoices(settings, dialog.choices());
    });
}

} // namespace ui
