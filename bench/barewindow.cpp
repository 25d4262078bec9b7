// The floor start-up is measured against (bench/startup.sh): a Qt 6 Widgets main window with a menu bar and a
// label, nothing else. It takes --exit-when-idle as brevant does and ends at the same point.
#include "app/quitwhenidle.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    bool exitWhenIdle = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-when-idle") == 0) {
            exitWhenIdle = true;
        } else {
            std::cerr << "barewindow: unknown argument '" << argv[i] << "'\n";
            return 2;
        }
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close);
    window.setCentralWidget(new QLabel(QStringLiteral("A bare window"), &window));
    if (exitWhenIdle)
        ui::quitWhenIdle(window);
    window.show();
    return QApplication::exec();
}
