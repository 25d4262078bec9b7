/*
 * Builds the main window's fixed-size form at the layout scale, then a menu bar whose popups and
 * items come from the command table. It records each control's widget and font, each popup, and
 * each command-action pair in maps that the lookup methods read. Menu choices and opening popups
 * are passed on as signals, not acted on here. The free functions centre the window on a screen
 * and pull its frame back onto the usable area.
 */
#include "app/mainwindow.h"

#include "app/namechoicelist.h"
#include "app/scaling.h"
#include "form/layoutscale.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QWindow>

namespace ui {

namespace {

QString fromView(std::string_view text)
{
    // The explicit length lets a view with no terminating null be converted; it is read as UTF-8.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("mainWindow");
    setWindowTitle("Brevant");
    // The scale is set before the form is sized and built, because buildForm scales every geometry
    // and font by it.
    m_scale = layoutScale();
    auto* form = new QWidget(this);
    form->setObjectName("form");
    form->setFixedSize(form::scaledLength(kFormWidth, m_scale), form::scaledLength(kFormHeight, m_scale));
    setCentralWidget(form);
    buildForm(form);
    buildMenus();
    // Caption, system menu and minimise box; neither sizing border nor maximise box: the form has one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // With a fixed size constraint the window takes its size from the form and the menu bar and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* MainWindow::control(form::Control control) const
{
    const auto it = m_controls.find(control);
    return it == m_controls.end() ? nullptr : it->second;
}

QLineEdit* MainWindow::inputLine() const
{
    // at() throws if the table made no input line, and the cast relies on that control being a
    // line edit.
    return static_cast<QLineEdit*>(m_controls.at(form::Control::InputLine));
}

QFont MainWindow::controlFont(form::Control control) const
{
    const auto it = m_fonts.find(control);
    return it != m_fonts.end() ? it->second : font();
}

NameChoiceList* MainWindow::nameChoiceList() const
{
    return static_cast<NameChoiceList*>(m_controls.at(form::Control::NameChoiceList));
}

form::Control MainWindow::controlOf(const QWidget* widget) const
{
    // The map is ordered by control, so the first control in that order that is or contains the
    // widget wins; a null widget always gives None.
    for (const auto& [control, each] : m_controls) {
        if (widget != nullptr && (each == widget || each->isAncestorOf(widget)))
            return control;
    }
    return form::Control::None;
}

std::vector<QAction*> MainWindow::actions(Command command) const
{
    std::vector<QAction*> found;
    // m_actions is filled in command-table order, so the actions come back in menu order.
    for (const auto& [each, action] : m_actions) {
        if (each == command)
            found.push_back(action);
    }
    return found;
}

void MainWindow::buildMenus()
{
    for (const auto& [which, title] : menuPopups()) {
        QMenu* menu = menuBar()->addMenu(fromView(title));
        menu->setObjectName(fromView(title).remove('&').toLower() + "Menu");
        m_popups[which] = menu;
        connect(menu, &QMenu::aboutToShow, this, [this, which] { emit popupAboutToShow(which); });
    }
    // Top-level popups exist before any row is added; a submenu is made only when its first row
    // arrives, so it sits after the rows added before it.
    for (const CommandRow& row : commandTable()) {
        if (row.popup == MenuPopup::None)
            continue;
        if (!m_popups.contains(row.popup))
            addSubmenu(row.popup);
        QMenu* menu = m_popups.at(row.popup);
        if (row.separatorBefore)
            menu->addSeparator();
        // The text carries the shortcut after its tab, as the menu shows it; the keys themselves are the
        // accelerator filter's, so that they work from every window of the program.
        QAction* action = menu->addAction(fromView(row.text));
        const Command command = row.command;
        connect(action, &QAction::triggered, this, [this, command] { emit commandRequested(command); });
        m_actions.emplace_back(command, action);
    }
}

void MainWindow::addSubmenu(MenuPopup which)
{
    // A submenu goes into its parent where its first row comes in the table's order.
    for (const Submenu& submenu : submenus()) {
        if (submenu.popup != which)
            continue;
        QMenu* menu = m_popups.at(submenu.parent)->addMenu(fromView(submenu.title));
        QString name = fromView(submenu.title).remove('&').remove(' '); // "recentProblemsMenu"
        name[0] = name[0].toLower();
        menu->setObjectName(name + "Menu");
        m_popups[which] = menu;
        connect(menu, &QMenu::aboutToShow, this, [this, which] { emit popupAboutToShow(which); });
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; whoever listens to closed() does the rest.
    event->accept();
    emit closed();
}

QPoint mainWindowPosition(const QRect& screen, int captionHeight)
{
    // Integer division truncating toward zero, as the layout has always been computed.
    const int height = captionHeight + 470;
    // Example: a 1920×1080 screen at the origin with a 30-pixel caption gives a height of 500, so
    // the position is (960 − 162, 540 − 250) = (798, 290).
    return {screen.x() + screen.width() / 2 - 162, screen.y() + screen.height() / 2 - height / 2};
}

void keepOnScreen(QWidget& window)
{
    // The window system's frame, asked for afresh: the widget's own idea of it may still lack the caption.
    QWindow* handle = window.windowHandle();
    // Without a native window or a screen there is no frame to measure, so nothing moves.
    if (handle == nullptr || handle->screen() == nullptr)
        return;
    const QRect frame = handle->frameGeometry();
    const QRect area = handle->screen()->availableGeometry();
    const form::ScreenRect placed = form::keepOnScreen({frame.x(), frame.y(), frame.width(), frame.height()},
                                                       {area.x(), area.y(), area.width(), area.height()});
    // The frame is moved only when form::keepOnScreen changed its position.
    if (placed.x != frame.x() || placed.y != frame.y())
        handle->setFramePosition(QPoint(placed.x, placed.y));
}

QPoint mainWindowPosition(const QScreen* screen, int captionHeight, const QSize& size)
{
    // Centring uses the whole screen, while the clamp uses its available area with the caption
    // added to the window's height.
    const QPoint centred = mainWindowPosition(screen->geometry(), captionHeight);
    const QRect area = screen->availableGeometry();
    const form::ScreenRect placed =
        form::keepOnScreen({centred.x(), centred.y(), size.width(), size.height() + captionHeight},
                           {area.x(), area.y(), area.width(), area.height()});
    return {placed.x, placed.y};
}

} // namespace ui
