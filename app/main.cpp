// The desktop program: the application object, the main window with its command router, the event loop.
#include "app/command.h"
#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "dbview/databasedialog.h"
#include "dbview/databaselink.h"
#include "report/reportconnections.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <clocale>
#include <memory>
#include <new>

namespace {

// The one application id: the desktop entry's name, the installed icon's name.
constexpr const char* kAppId = "org.example.Brevant";

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/%1-%2.png").arg(kAppId).arg(size), QSize(size, size));
    return icon;
}

void reportStartupFailure(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt has set the C library's locale from the environment. Every number the program reads or shows goes
    // through locale-free routines; this keeps any stray C call in line as well.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Brevant");
    QGuiApplication::setDesktopFileName(kAppId);
    QApplication::setWindowIcon(applicationIcon());

    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<ui::CommandRouter> router;
    // The database window lists the router's table, so it is made after the router and goes before it.
    std::unique_ptr<ui::DatabaseDialog> database;
    try {
        window = std::make_unique<ui::MainWindow>();
        router = std::make_unique<ui::CommandRouter>(*window);
        ui::attachReportWindow(*router, *window);
        ui::attachAbbreviationsDialog(*router, *window);
        database = std::make_unique<ui::DatabaseDialog>(router->controller().table(), window.get());
        ui::linkDatabaseDialog(*database, *router, *window);
    } catch (const std::bad_alloc&) {
        reportStartupFailure(QMessageBox::Critical, QString(), "Error!  Memory could not be allocated");
        return 1;
    } catch (const std::exception&) {
        reportStartupFailure(QMessageBox::Warning, "Error!", "Window Creation Failed!");
        return 1;
    }

    const int caption = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(ui::mainWindowPosition(screen->geometry(), caption));
    window->show();
    // The database window comes up beside the main window without taking the keyboard: typing starts in the
    // input line.
    database->setAttribute(Qt::WA_ShowWithoutActivating);
    router->run(ui::Command::ShowDatabase);
    database->setAttribute(Qt::WA_ShowWithoutActivating, false);
    window->activateWindow();
    window->inputLine()->setFocus(Qt::OtherFocusReason);
    const int status = QApplication::exec();
    database.reset();
    router.reset();
    window.reset();
    return status;
}
