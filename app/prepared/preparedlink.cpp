/*
 * Creates the Prepared Solution window and loads stored settings into the form controller through
 * the router. It then links both ways: every applied form refreshes the window if it is shown, and
 * each user edit is applied to the controller and written back to the settings. The settings come
 * from a factory that may give none, and then loading and saving are skipped.
 */
#include "app/prepared/preparedlink.h"

#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "app/prepared/preparedwindow.h"
#include "app/preparedsettings.h"
#include "app/settings.h"

#include <QSettings>

namespace ui {

SettingsStore userSettings()
{
    // The same file as the router's settings and the label dialog's choices.
    return [] { return std::make_unique<QSettings>(Settings::userFile(), QSettings::IniFormat); };
}

PreparedWindow* attachPreparedWindow(CommandRouter& router, MainWindow& window, SettingsStore settings)
{
    auto* prepared = new PreparedWindow(&window);
    form::FormController& controller = router.controller();
    if (const std::unique_ptr<QSettings> kept = settings())
        router.apply(controller.setAsPrepared(loadPreparedSettings(*kept, controller.asPreparedInput())));
    const auto show = [prepared, &controller] {
        // A hidden window is not refreshed; the router is expected to cause a formApplied when it
        // shows the window.
        if (prepared->isVisible())
            prepared->display(controller.problem(), controller.compound(), controller.asPreparedInput(),
                              controller.asPrepared());
    };
    QObject::connect(&router, &CommandRouter::formApplied, prepared, show);
    QObject::connect(prepared, &PreparedWindow::recordEdited, &router, [prepared, &router, &controller, settings] {
        // The fields are read over the controller's current input, so the members the window has
        // no field for keep their values.
        const calc::AsPreparedInput input = prepared->record(controller.asPreparedInput());
        router.apply(controller.setAsPrepared(input));
        if (const std::unique_ptr<QSettings> kept = settings())
            savePreparedSettings(*kept, input);
    });
    router.setPreparedWindow(prepared);
    return prepared;
}

} // namespace ui
