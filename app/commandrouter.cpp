/*
 * Dispatches every Command from menus, buttons and accelerators to the form controller, the
 * editing helpers, the dialogs and the companion windows. run checks availability first;
 * controller calls return Effects, which handle applies. handle pushes the form state to the
 * widgets through FormBinding, updates the two companion buttons, shows or hides the report and
 * database windows beside the main window, and emits signals for the companions. Menu states are
 * recomputed from the command table whenever a popup is about to show and whenever a companion or
 * dialog is registered. The router also remembers the last focused widget that is not a menu, so
 * edit commands chosen from a menu reach the control the user left.
 */
#include "app/commandrouter.h"

#include "app/aboutdialog.h"
#include "app/acceleratorfilter.h"
#include "app/editcommands.h"
#include "app/formbinding.h"
#include "app/mainwindow.h"
#include "app/report/reportprinter.h"
#include "app/textconv.h"
#include "brevant/config.h"
#include "form/companionplacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStyle>

#include <tuple>
#include <utility>

namespace ui {

namespace {

// The extra distance between the main window and a companion window placed beside it.
constexpr int kCompanionGap = 10;

// Focus moves to a QMenu or QMenuBar while the user works a menu, so neither counts as a control
// to edit.
bool isMenu(const QWidget* widget)
{
    return qobject_cast<const QMenu*>(widget) != nullptr || qobject_cast<const QMenuBar*>(widget) != nullptr;
}

} // namespace

CommandRouter::CommandRouter(MainWindow& window, report::Clock clock)
    : m_window(window), m_controller(std::move(clock)),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    // The binding reports effects from the user's own edits through handle, the same path that
    // command results take.
    m_binding = std::make_unique<FormBinding>(m_controller, m_window,
                                              [this](const form::Effects& effects) { handle(effects); });
    m_accelerators = std::make_unique<AcceleratorFilter>([this](Command command) { run(command); });
    // The filter sees keys for the whole application. The destructor removes it before the
    // unique_ptr destroys it.
    qApp->installEventFilter(m_accelerators.get());

    connect(&m_window, &MainWindow::commandRequested, this, [this](Command command) { run(command); });
    connect(&m_window, &MainWindow::popupAboutToShow, this, [this](MenuPopup) { refreshStates(); });
    connect(&m_window, &MainWindow::closed, this, &CommandRouter::shutDown);
    // Focus moving into a menu leaves m_lastFocus on the control the user came from.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && !isMenu(now))
            m_lastFocus = now;
    });
    // Menu and button states are correct before any popup shows.
    refreshStates();
}

CommandRouter::~CommandRouter()
{
    qApp->removeEventFilter(m_accelerators.get());
}

int CommandRouter::run(Command command)
{
    using enum Command;
    // An unavailable command does nothing and returns 0; for example, ShowReport does nothing when
    // there is neither a report window nor a maker for one.
    if (!available(command))
        return 0;
    QLineEdit* input = m_window.inputLine();
    switch (command) {
    case ShowDatabaseButton:
        // The buttons run their menu commands, so availability and effects are the same on both
        // paths.
        return run(ShowDatabase);
    case ShowReportButton:
        return run(ShowReport);
    case New:
        handle(m_controller.newProblem());
        break;
    case SaveReport:
        // The composed report, never what the user typed into the report window.
        saveReport(&m_window, m_controller.currentReport(), m_controller.reportFileName());
        break;
    case PrintReport:
        printReport(&m_window, m_controller.currentReport(), toQString(m_controller.reportFileName()));
        break;
    case CopyReport:
        copyReport(m_controller.currentReport());
        break;
    case PrintLabel:
        // Reached only when available has found m_labelDialog set.
        m_labelDialog();
        break;
    case Exit:
        m_window.close();
        break;
    case Undo:
    case Cut:
    case Copy:
    case Paste:
    case SelectAll:
    case ClearInputLine:
        runEdit(command);
        break;
    case Delete:
        deleteBackward(input);
        break;
    case EncloseExpression:
        encloseExpression(input);
        break;
    case InsertH2O:
    case InsertOH:
    case InsertCN:
    case InsertCH2:
    case InsertCO3:
    case InsertNO2:
    case InsertNO3:
    case InsertNH3:
    case InsertNH4:
    case InsertSO3:
    case InsertSO4:
    case InsertPO4:
    case InsertCrO4:
    case InsertCr2O7: {
        const std::string_view fragment = insertFragment(command);
        // The fragment text for the command is inserted into the input line, read as Latin-1.
        insertFragment(input, QString::fromLatin1(fragment.data(), static_cast<qsizetype>(fragment.size())));
        break;
    }
    case Abbreviations:
        m_molarMassDialog();
        break;
    case NoOperation:
        break;
    case AlwaysOnTop:
        alwaysOnTop();
        break;
    case ShowReport:
        handle(m_controller.toggleReport());
        break;
    case ShowDatabase:
        handle(m_controller.toggleDatabase());
        break;
    case About:
        showAbout();
        break;
    case OnlineHelp:
        openHelp();
        // Only OnlineHelp returns 1; every other path, the button forwards included, returns 0.
        return 1;
    case EvaluateInput:
        // The binding tells the controller which control has focus, because the outcome depends on
        // where the user is.
        handle(m_controller.evaluateInput(m_binding->focusedControl()));
        break;
    case Calculate:
        handle(m_controller.calculate());
        break;
    case Enter:
        handle(m_controller.enter(m_binding->focusedControl()));
        break;
    case Tab:
        handle(m_controller.tab(m_binding->focusedControl()));
        break;
    case BackTab:
        handle(m_controller.backTab(m_binding->focusedControl()));
        break;
    case RefreshForm:
        handle(m_controller.refreshForm());
        break;
    }
    return 0;
}

bool CommandRouter::available(Command command) const
{
    using enum Command;
    switch (command) {
    case ShowReport:
    case ShowReportButton:
    case SaveReport:
    case PrintReport:
    case CopyReport:
        // Report commands stay usable before the report window exists, provided a maker can create
        // it on first use.
        return !m_reportWindow.isNull() || m_makeReportWindow;
    case ShowDatabase:
    case ShowDatabaseButton:
        return !m_databaseWindow.isNull();
    case Abbreviations:
        return static_cast<bool>(m_molarMassDialog);
    case PrintLabel:
        return static_cast<bool>(m_labelDialog);
    default:
        return true;
    }
}

void CommandRouter::refreshStates()
{
    // While a popup is open the menu has focus, so the remembered control decides the edit states.
    QWidget* focused = m_lastFocus.data();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const bool clipboardText = clipboard != nullptr && clipboard->hasText();
    for (const CommandRow& row : commandTable()) {
        bool enabled = available(row.command);
        bool checkable = false;
        bool checked = false;
        switch (row.rule) {
        case MenuRule::Always:
        case MenuRule::NeedsDialog:
            break;
        // These three rules replace the availability result with the focused control's or the
        // clipboard's state.
        case MenuRule::FocusUndo:
            enabled = canUndo(focused);
            break;
        case MenuRule::FocusSelection:
            enabled = hasSelectedText(focused);
            break;
        case MenuRule::ClipboardText:
            enabled = clipboardText;
            break;
        case MenuRule::CheckTopmost:
            checkable = true;
            checked = m_topmost;
            break;
        case MenuRule::CheckReportShown:
            checkable = true;
            checked = m_controller.state().reportShown;
            break;
        case MenuRule::CheckDatabaseShown:
            checkable = true;
            checked = m_controller.state().databaseShown;
            break;
        }
        // Every action bound to the command gets the same state. An action that is not checkable
        // is also left unchecked.
        for (QAction* action : m_window.actions(row.command)) {
            action->setEnabled(enabled);
            action->setCheckable(checkable);
            action->setChecked(checked);
        }
    }
    refreshButtons();
}

void CommandRouter::refreshButtons()
{
    // The form state enables the two buttons; a button whose window does not exist stays disabled.
    for (auto [command, button] : {std::pair{Command::ShowDatabaseButton, form::Control::ShowDatabaseButton},
                                   std::pair{Command::ShowReportButton, form::Control::ShowReportButton}}) {
        QWidget* widget = m_window.control(button);
        const bool enabled = available(command) && m_controller.state()[button].enabled;
        // The state is set only when it changes.
        if (widget->isEnabled() != enabled)
            widget->setEnabled(enabled);
    }
}

void CommandRouter::shutDown()
{
    // The companion windows go with the main window, and the program ends with status 0.
    for (QWidget* companion : {m_reportWindow.data(), m_databaseWindow.data()}) {
        if (companion != nullptr)
            companion->close();
    }
    QCoreApplication::quit();
}

void CommandRouter::setReportWindow(QWidget* window, ShowCompanion show)
{
    m_reportWindow = window;
    m_showReport = std::move(show);
    // Lets eventFilter see the window's Hide events.
    window->installEventFilter(this);
    refreshStates();
}

void CommandRouter::setReportWindowMaker(std::function<void()> make)
{
    m_makeReportWindow = std::move(make);
    refreshStates();
}

QWidget* CommandRouter::reportWindow()
{
    if (m_reportWindow.isNull() && m_makeReportWindow)
        std::exchange(m_makeReportWindow, {})();
    return m_reportWindow.data();
}

void CommandRouter::setDatabaseWindow(QWidget* window, ShowCompanion show)
{
    m_databaseWindow = window;
    m_showDatabase = std::move(show);
    window->installEventFilter(this);
    // The database window keeps Tab, Enter and Esc for its own navigation.
    AcceleratorFilter::keepDialogNavigation(window);
    refreshStates();
}

bool CommandRouter::eventFilter(QObject* watched, QEvent* event)
{
    // A companion window that hides itself (its Hide button, its close box) is no longer shown: the flag that
    // the View menu's check mark and the next toggle read follows it. Minimising (a hide by the window
    // system) does not count.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        if (watched == m_reportWindow && m_controller.state().reportShown)
            m_controller.hideReport();
        else if (watched == m_databaseWindow && m_controller.state().databaseShown)
            m_controller.hideDatabase();
    }
    // Returns false, so the event is never consumed and the window still hides.
    return false;
}

void CommandRouter::setMolarMassDialog(std::function<void()> exec)
{
    m_molarMassDialog = std::move(exec);
    refreshStates();
}

void CommandRouter::setLabelDialog(std::function<void()> exec)
{
    m_labelDialog = std::move(exec);
    refreshStates();
}

void CommandRouter::handle(const form::Effects& effects)
{
    // The widgets are updated first, then the buttons and companions, and the signals last, so
    // listeners see the new state.
    m_binding->applyState();
    refreshButtons();
    syncCompanions();
    if (effects.reportCleared)
        emit reportCleared();
    if (effects.reportChanged)
        emit reportChanged();
    if (effects.restoreDatabaseList)
        emit databaseRestore();
    if (effects.showCandidates)
        emit databaseCandidates(effects.candidateCount);
    if (effects.selectDatabaseRow >= 0)
        emit databaseSelectRow(effects.selectDatabaseRow);
    // focusControl fails for a control that is not in the main window, and the request then passes
    // to the companions.
    if (effects.focus != form::Control::None && !m_binding->focusControl(effects.focus, effects.selectAll))
        emit companionFocusRequested(effects.focus);
    // Comes last because it runs a nested modal loop; the dialog's own effects come back through
    // handle.
    if (effects.openMolarMassDialog)
        run(Command::Abbreviations);
}

void CommandRouter::syncCompanions()
{
    const form::FormState& state = m_controller.state();
    // A companion made on first use is made when it is first to be shown.
    const std::tuple<QWidget*, bool, const ShowCompanion*> companions[] = {
        {state.reportShown ? reportWindow() : m_reportWindow.data(), state.reportShown, &m_showReport},
        {m_databaseWindow.data(), state.databaseShown, &m_showDatabase},
    };
    for (const auto& [window, shown, show] : companions) {
        // Skips a window that does not exist or that already has the wanted visibility.
        if (window == nullptr || window->isVisible() == shown)
            continue;
        if (shown)
            showBeside(window, *show);
        else
            window->hide();
    }
}

void CommandRouter::showBeside(QWidget* companion, const ShowCompanion& show)
{
    // Until the window system has framed the main window (at start-up), its frame is its client area.
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    const QScreen* screen = m_window.screen();
    // Without a screen the area is the frame widened to three times its width: a 400×300 frame at
    // (100,50) gives 1200×300 at (100,50).
    const QRect area = screen != nullptr ? screen->availableGeometry() : frame.adjusted(0, 0, 2 * frame.width(), 0);
    // The companion has the main window's size and, framed alike, its outer size: it is not resizable, as the
    // main window is not.
    const form::ScreenRect placed =
        form::placeCompanion({frame.x(), frame.y(), frame.width(), frame.height()}, frame.width(), frame.height(),
                             {area.x(), area.y(), area.width(), area.height()}, kCompanionGap);
    // Placed by its client area, which the window system takes as given, at the main window's frame offset: a
    // frame position is taken before the first show as where the frame goes, after it as where the client
    // goes, and would put the window a caption's height off.
    companion->setFixedSize(client.size());
    // With the frame at (100,50) and the client at (108,80), the companion's client area goes to
    // the placed point plus (8,30).
    companion->setGeometry(QRect(QPoint(placed.x, placed.y) + (client.topLeft() - frame.topLeft()), client.size()));
    // A registered show callback replaces a plain show().
    if (show)
        show();
    else
        companion->show();
}

void CommandRouter::runEdit(Command command)
{
    QWidget* focused = QApplication::focusWidget();
    // An edit chosen from a menu falls back to the control that had focus before the menu opened.
    if (focused == nullptr || isMenu(focused))
        focused = m_lastFocus.data();
    if (focused == nullptr)
        return;
    const EditRequest request = command == Command::Undo        ? EditRequest::Undo
                                : command == Command::Cut       ? EditRequest::Cut
                                : command == Command::Copy      ? EditRequest::Copy
                                : command == Command::Paste     ? EditRequest::Paste
                                : command == Command::SelectAll ? EditRequest::SelectAll
                                                                : EditRequest::Clear;
    editControl(focused, request);
}

void CommandRouter::alwaysOnTop()
{
    m_topmost = !m_topmost;
    const bool visible = m_window.isVisible();
    // The flag is toggled even while the window is hidden; only a visible window is shown again.
    m_window.setWindowFlag(Qt::WindowStaysOnTopHint, m_topmost);
    // Changing a window flag hides the window; it comes back where it was.
    if (visible)
        m_window.show();
}

QString CommandRouter::helpBase()
{
    // The help directory is resolved against the executable's directory, so it does not depend on
    // the working directory.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(config::kHelpRelative));
}

void CommandRouter::openHelp()
{
    // Opens through m_openUrl, which defaults to QDesktopServices::openUrl.
    m_openUrl(QUrl::fromLocalFile(QDir(helpBase()).filePath("brevant_help/introduction.html")));
}

void CommandRouter::showAbout()
{
    // The dialog lives on the stack for the length of exec, modal over the main window.
    AboutDialog about(&m_window);
    about.exec();
}

} // namespace ui
