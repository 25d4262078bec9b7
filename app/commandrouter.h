// The one place where commands run. Menu items, accelerators, the push buttons and the companion dialogs
// (through their commandRequested(ui::Command) signal) all end in CommandRouter::run.
//
// One request: the input line's text goes to the form controller, which evaluates it with the expression
// engine (formula mass), looks the compound up, derives the densities, runs the quantity calculation and
// marks or recomposes the report; the router then applies the new form state and what the controller asks
// of the windows (focus, dialogs, the report).
//
// The router owns the state of the program: the form controller (problem, current compound, working table,
// report) and the shell flags.
#pragma once

#include "app/command.h"
#include "app/commandtable.h"
#include "form/formcontroller.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace ui {

class AcceleratorFilter;
class FormBinding;
class MainWindow;

class CommandRouter : public QObject {
    Q_OBJECT
public:
    // `clock` dates the reports, the report window's banner and the names proposed for saving and printing.
    explicit CommandRouter(MainWindow& window, report::Clock clock = report::systemClock());
    ~CommandRouter() override;

    // Runs the command; the result is 1 for Online Help and 0 for every other command.
    int run(Command command);
    // Computes the enabling and the check marks of the menu items (when a popup opens).
    void refreshStates();
    // Whether the command can run now: the commands that show a dialog need that dialog.
    bool available(Command command) const;

    form::FormController& controller() { return m_controller; }
    FormBinding& binding() { return *m_binding; }
    bool topmost() const { return m_topmost; }

    // A companion dialog that sends commands to the main window.
    template <typename Dialog>
    void connectDialog(Dialog* dialog)
    {
        connect(dialog, &Dialog::commandRequested, this, [this](Command command) { run(command); });
    }
    // The companion windows; until one is set, its commands are unavailable and their menu items and
    // buttons disabled. The router shows, places and hides them; when one hides itself, the router notes it.
    // Shown, a companion gets the main window's size and goes beside it (placeCompanion); `show`, when given,
    // then shows it (and may raise it or focus one of its controls), otherwise it is simply shown.
    using ShowCompanion = std::function<void()>;
    void setReportWindow(QWidget* window, ShowCompanion show = {});
    // A report window made when it is first needed: `make` builds it and hands it to setReportWindow. The
    // commands count it as there from now on.
    void setReportWindowMaker(std::function<void()> make);
    void setDatabaseWindow(QWidget* window, ShowCompanion show = {});
    // The molar-mass dialog: runs it modally over the main window.
    void setMolarMassDialog(std::function<void()> exec);
    // The bottle label dialog: runs it modally over the main window.
    void setLabelDialog(std::function<void()> exec);
    // Shows what a dialog's use of the controller changed (the form, the report, the focus).
    void apply(const form::Effects& effects) { handle(effects); }

    // How Online Help opens its page (QDesktopServices::openUrl unless replaced).
    void setUrlOpener(std::function<bool(const QUrl&)> open) { m_openUrl = std::move(open); }
    // The folder of the help pages: share/brevant/help beside the program's bin folder, which holds in the
    // build tree as well as when installed.
    static QString helpBase();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // What the controller asks of the companion windows; their owners connect to these.
    void reportChanged();               // show FormController::report() anew
    void reportCleared();               // empty the report window
    void databaseCandidates(int count); // list the first count positions of the display order
    void databaseRestore();             // list the whole table again
    void databaseSelectRow(int position);
    void companionFocusRequested(form::Control control); // the report's Hide button, the database's name list

private:
    void handle(const form::Effects& effects);
    void shutDown();
    void refreshButtons();
    void syncCompanions();
    void showBeside(QWidget* companion, const ShowCompanion& show);
    void runEdit(Command command);
    void alwaysOnTop();
    void openHelp();
    void showAbout();
    // The report window, made now if it is made on first use; nullptr while there is none.
    QWidget* reportWindow();

    MainWindow& m_window;
    form::FormController m_controller;
    std::unique_ptr<FormBinding> m_binding;
    std::unique_ptr<AcceleratorFilter> m_accelerators;
    QPointer<QWidget> m_lastFocus; // the control Edit commands act on, whichever window it is in
    QPointer<QWidget> m_reportWindow;
    QPointer<QWidget> m_databaseWindow;
    ShowCompanion m_showReport;
    std::function<void()> m_makeReportWindow;
    ShowCompanion m_showDatabase;
    std::function<void()> m_molarMassDialog;
    std::function<void()> m_labelDialog;
    std::function<bool(const QUrl&)> m_openUrl;
    bool m_topmost = false;
};

} // namespace ui
