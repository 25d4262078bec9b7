// The program's accelerator table at work: an application-wide event filter that turns the bound keys into
// commands whichever window of the program has the focus, before the focused control sees them.
#pragma once

#include "app/command.h"

#include <QObject>

#include <functional>

class QWidget;

namespace ui {

class AcceleratorFilter : public QObject {
    Q_OBJECT
public:
    explicit AcceleratorFilter(std::function<void(Command)> run, QObject* parent = nullptr);

    // A window that moves its own focus with Tab, Enter and Esc (the database dialog) keeps those keys;
    // the other accelerators still reach the main window from it.
    static void keepDialogNavigation(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(Command)> m_run;
};

} // namespace ui
