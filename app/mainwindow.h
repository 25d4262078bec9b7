// The main window: the fixed-size form with every input and result control, and the menu bar. It builds and
// lays out its widgets; what the widgets show and what their events do is the form binding's and the
// command router's business.
#pragma once

#include "app/command.h"
#include "app/commandtable.h"
#include "form/controltable.h"

#include <QFont>
#include <QMainWindow>

#include <map>
#include <vector>

class QAction;
class QMenu;
class QLineEdit;
class QScreen;

namespace ui {

class NameChoiceList;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The widget of a control of the form, or nullptr (None, the companions' controls).
    QWidget* control(form::Control control) const;
    // The control of the form that is or holds the widget, or None for any other widget.
    form::Control controlOf(const QWidget* widget) const;
    QLineEdit* inputLine() const;
    // The font a control was made with (scaled with the layout); a text the form writes may show smaller.
    QFont controlFont(form::Control control) const;
    // The factor the form's layout was scaled by for the system font (1 at the font it was drawn for).
    double scale() const { return m_scale; }
    NameChoiceList* nameChoiceList() const;

    // The menu items that run the command (two for 2287), in menu order.
    std::vector<QAction*> actions(Command command) const;
    QMenu* popup(MenuPopup popup) const { return m_popups.at(popup); }

    // The size the window keeps at scale 1: the form below the menu bar.
    static constexpr int kFormWidth = 321;
    static constexpr int kFormHeight = 444;

signals:
    // A menu item or a push button asks for a command.
    void commandRequested(ui::Command command);
    // A popup of the menu bar is about to open: its items' enabling and check marks must be computed now.
    void popupAboutToShow(ui::MenuPopup popup);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm(QWidget* form);
    void buildMenus();
    void addSubmenu(MenuPopup which);

    double m_scale = 1.0;
    std::map<form::Control, QWidget*> m_controls;
    std::map<form::Control, QFont> m_fonts;
    std::map<MenuPopup, QMenu*> m_popups;
    std::vector<std::pair<Command, QAction*>> m_actions;
};

// Where the window goes: horizontally centred with the old integer rounding (half the screen width minus
// 162), vertically centred for the outer height caption + 470. The result can be negative on a tiny screen.
QPoint mainWindowPosition(const QRect& screen, int captionHeight);
// The same on a screen, kept on its usable area for a window of `size` under a caption of that height: a
// large scale factor or font must not push the caption above the screen's top.
QPoint mainWindowPosition(const QScreen* screen, int captionHeight, const QSize& size);
// Moves a shown window whose frame (as the window manager drew it) reaches past its screen's usable area
// back onto it.
void keepOnScreen(QWidget& window);

} // namespace ui
