// --exit-when-idle: the application quits once a window has painted its first frame and the event loop is about
// to wait for something to happen, which is when start-up is over. Header-only, so that the bare window it is
// measured against (bench/barewindow.cpp) ends at the same point without linking the program's library.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace ui {

// Install before the window is shown; the watcher belongs to the window.
inline void quitWhenIdle(QWidget& window)
{
    class Watcher : public QObject {
    public:
        explicit Watcher(QWidget& watched) : QObject(&watched) { watched.installEventFilter(this); }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !m_painted) {
                m_painted = true;
                // Whatever else start-up posted (the other windows' frames, deferred work) runs before the loop
                // would block.
                connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                        [] { QCoreApplication::exit(0); });
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        bool m_painted = false;
    };
    new Watcher(window);
}

} // namespace ui
