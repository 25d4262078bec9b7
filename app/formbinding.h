// Wires the main form to the form controller: every widget event goes to the controller, and what the
// controller then reports (texts, selections, enabling, visibility, tooltips, colours) is applied to the
// widgets. The binding adds only what is Qt's: which widget has the focus and what is selected in it.
#pragma once

#include "form/formcontroller.h"

#include <QObject>

#include <functional>

class QWidget;

namespace ui {

class MainWindow;

class FormBinding : public QObject {
    Q_OBJECT
public:
    // effects receives what each event asks beyond the form (focus, dialogs, the report); it applies the new
    // form state (applyState) before anything else.
    FormBinding(form::FormController& controller, MainWindow& window,
                std::function<void(const form::Effects&)> effects);

    // Makes the widgets show the controller's form state.
    void applyState();
    // The control of the form that has the focus, or None when the focus is elsewhere.
    form::Control focusedControl() const;
    // Moves the focus to a control of the form, selecting its text on request; false for a control outside
    // the form.
    bool focusControl(form::Control control, bool selectAll);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectWidgets();
    void handle(const form::Effects& effects);
    void applyControl(form::Control control, const form::ControlState& state);
    // Recolours every edit from the form's palette and the controller's colours.
    void applyColours();
    void focusLanded(QWidget* now);

    form::FormController& m_controller;
    MainWindow& m_window;
    std::function<void(const form::Effects&)> m_effects;
    bool m_applying = false; // set while the binding itself changes widgets: their signals are not the user's
    // The field a menu took the keyboard from; whether the user left it is known when the focus lands again.
    form::Control m_leftForMenu{};
    bool m_awayInMenu = false;
};

} // namespace ui
