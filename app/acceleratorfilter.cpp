#include "app/acceleratorfilter.h"

#include "app/commandtable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace ui {

namespace {

constexpr const char* kDialogNavigation = "brevantDialogNavigation";

bool isNavigationKey(Command command)
{
    return command == Command::Enter || command == Command::Tab || command == Command::BackTab ||
           command == Command::ClearInputLine;
}

} // namespace

AcceleratorFilter::AcceleratorFilter(std::function<void(Command)> run, QObject* parent)
    : QObject(parent), m_run(std::move(run))
{
}

void AcceleratorFilter::keepDialogNavigation(QWidget* window)
{
    window->setProperty(kDialogNavigation, true);
}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    // An open menu or drop-down list and a modal dialog (About, Abbreviations) keep their keys, as they run
    // their own loop.
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
        return false;
    // So does the menu bar while it has the keyboard (after Alt): Esc leaves it instead of clearing a field.
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    Command command{};
    if (!acceleratorCommand(key->keyCombination(), &command))
        return false;
    if (isNavigationKey(command) && widget->window()->property(kDialogNavigation).toBool())
        return false;

    if (type == QEvent::ShortcutOverride) {
        // Claim the key so that no control's own binding (Ctrl+A in an edit, Esc in a combo box) runs
        // instead; the key press that follows runs the command.
        event->accept();
        return true;
    }
    m_run(command);
    return true;
}

} // namespace ui
