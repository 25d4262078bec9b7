// The desktop program: the application object, the main window with its command router, the event loop.
#include "app/abbreviationslink.h"
#include "app/command.h"
#include "app/commandrouter.h"
#include "app/database/databasedialog.h"
#include "app/database/databaselink.h"
#include "app/label/labellink.h"
#include "app/label/printlabelmode.h"
#include "app/mainwindow.h"
#include "app/prepared/preparedlink.h"
#include "app/quitwhenidle.h"
#include "app/report/reportconnections.h"
#include "app/settings.h"
#include "app/theme.h"
#include "brevant/config.h"
#include "form/programoptions.h"
#include "report/clock.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>

#include <clocale>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The program's icon in its sizes, decoded when a size is first asked for: a platform that takes no window
// icon (or only some sizes) does not pay for all eight images at start-up.
class ApplicationIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ApplicationIconEngine; }
    QString key() const override { return QStringLiteral("brevant.application"); }
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return loaded().availableSizes(mode, state);
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

    const QIcon& loaded()
    {
        if (m_icon.isNull()) {
            for (int size : kSizes)
                m_icon.addFile(QString(":/icons/%1-%2.png").arg(config::kAppId).arg(size), QSize(size, size));
        }
        return m_icon;
    }

    QIcon m_icon;
};

void reportStartupFailure(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

std::vector<std::string> programArguments(int argc, char* argv[])
{
    if (argc < 1)
        return {};
    return {argv + 1, argv + argc};
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer before Qt looks for a display.
    if (const auto early = form::readProgramArguments(programArguments(argc, argv));
        early.action == form::ProgramAction::PrintHelp || early.action == form::ProgramAction::PrintVersion) {
        std::cout << early.text;
        return 0;
    } else if (early.action == form::ProgramAction::PrintLabel) {
        // The label as PDF, without a window: the mode makes its own application object on no display.
        return ui::runPrintLabel(argc, argv, early);
    }
    QApplication application(argc, argv);
    // Qt has taken its own options out of argv; what is left is the program's: at most a problem file.
    const form::ProgramRequest request = form::readProgramArguments(programArguments(argc, argv));
    if (request.action == form::ProgramAction::UsageError) {
        std::cerr << request.text;
        return 2;
    }
    // Qt has set the C library's locale from the environment. Every number the program reads or shows goes
    // through locale-free routines; this keeps any stray C call in line as well.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Brevant");
    QGuiApplication::setDesktopFileName(config::kAppId);
    ui::Settings::applyApplicationIdentity();
    QApplication::setWindowIcon(QIcon(new ApplicationIconEngine));
    ui::applyThemeFromEnvironment();

    // The user's choices that outlive a session, in one file: the label dialog's under "label/" here, the
    // router's (folders, recent problems, Always on Top) through ui::Settings.
    QSettings settings(ui::Settings::userFile(), QSettings::IniFormat);
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<ui::CommandRouter> router;
    // The database window lists the router's table, so it is made after the router and goes before it.
    std::unique_ptr<ui::DatabaseDialog> database;
    try {
        window = std::make_unique<ui::MainWindow>();
        router = std::make_unique<ui::CommandRouter>(*window, report::systemClock(), ui::Settings::userFile());
        ui::attachReportWindowOnFirstUse(*router, *window);
        ui::attachAbbreviationsDialog(*router, *window);
        ui::attachLabelDialog(*router, *window, settings);
        ui::attachPreparedWindow(*router, *window);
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
        window->move(ui::mainWindowPosition(screen, caption, window->sizeHint()));
    if (request.exitWhenIdle)
        ui::quitWhenIdle(*window);
    window->show();
    // The caption the window manager draws is known only some time after the window is up (before that Qt
    // takes the frame for the window itself); a large scale factor or font can leave it above the screen.
    QTimer::singleShot(500, window.get(), [&window] { ui::keepOnScreen(*window); });
    // The database window comes up beside the main window without taking the keyboard: typing starts in the
    // input line.
    database->setAttribute(Qt::WA_ShowWithoutActivating);
    router->run(ui::Command::ShowDatabase);
    database->setAttribute(Qt::WA_ShowWithoutActivating, false);
    window->activateWindow();
    window->inputLine()->setFocus(Qt::OtherFocusReason);
    // A problem file given on the command line (or by the file manager) opens over the new problem; one that
    // cannot be opened says so and leaves the new problem.
    if (!request.problemFile.empty())
        router->openProblemFile(QFile::decodeName(request.problemFile.c_str()));
    const int status = QApplication::exec();
    database.reset();
    router.reset();
    window.reset();
    return status;
}
