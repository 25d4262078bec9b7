// Answering a modal dialog in a test: the code under test blocks in the dialog's exec().
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Runs `handle` on the next modal dialog of type T as soon as it is open (the code under test blocks in
// its exec()). A dialog that `handle` leaves open (a failed check) is cancelled, so the test cannot hang.
template <typename T>
void whenModal(std::function<void(T*)> handle)
{
    auto* poll = new std::function<void(int)>;
    *poll = [handle, poll](int triesLeft) {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            QPointer<QDialog> guard(dialog);
            handle(dialog);
            if (guard && guard->isVisible())
                guard->reject();
            delete poll;
        } else if (triesLeft > 0) {
            QTimer::singleShot(10, [poll, triesLeft] { (*poll)(triesLeft - 1); });
        } else {
            delete poll;
        }
    };
    QTimer::singleShot(0, [poll] { (*poll)(500); });
}
