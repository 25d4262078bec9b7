// Problems as files in the main window: Save Problem As, Open Problem, the Recent Problems submenu, a refused
// file that leaves the problem on screen alone, and the settings kept between runs. Every router here keeps
// its settings in a temporary file, never in the user's.
#include "app/commandrouter.h"
#include "app/commandtable.h"
#include "app/mainwindow.h"
#include "app/report/reportconnections.h"
#include "app/report/reportwindow.h"
#include "app/settings.h"
#include "app/textconv.h"
#include "form/problemfile.h"
#include "tests/gui/modaldialog.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ui::Command;

namespace {

// A fixed clock for every router: the name proposed by Save Problem As includes this time, so
// changing a field changes that expected name.
std::tm fixedDate()
{
    std::tm date{};
    date.tm_year = 126;
    date.tm_mon = 4;
    date.tm_mday = 20;
    date.tm_hour = 11;
    return date;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY returns from this helper only, so a failed open skips the write and the calling test
    // goes on; the QFile closes when it goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything the form shows: each edit's text, each unit box's choice, each radio button's state.
QStringList formContents(const QWidget* window)
{
    // Each entry carries the widget's name and its kind's separator, so two snapshots compare
    // equal only if every widget holds the same value in the same find order.
    QStringList shown;
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
        shown << edit->objectName() + "=" + edit->text();
    for (const QComboBox* box : window->findChildren<QComboBox*>())
        shown << box->objectName() + "#" + box->currentText();
    for (const QRadioButton* radio : window->findChildren<QRadioButton*>())
        shown << radio->objectName() + (radio->isChecked() ? " on" : " off");
    return shown;
}

} // namespace

// Each test calls start itself; cleanup after every test stops the run and deletes the settings
// file, so the recent list and Always on Top do not carry over, while problem files in m_folder
// stay for the whole test case.
class ProblemFilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ui::MainWindow> m_window;
    std::unique_ptr<ui::CommandRouter> m_router;
    ui::ReportWindow* m_report = nullptr;

    QString settingsFile() const { return m_folder.filePath("settings.conf"); }
    QLineEdit* edit(const char* name) const { return m_window->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // A run of the program: a main window and its router on the test's settings file.
    void start()
    {
        // The router is given the fixedDate function as its clock and the test's settings file.
        m_window = std::make_unique<ui::MainWindow>();
        m_router = std::make_unique<ui::CommandRouter>(*m_window, fixedDate, settingsFile());
        m_report = ui::attachReportWindow(*m_router, *m_window);
        m_window->show();
        m_window->activateWindow();
        // The window must be active, so that the focus typeInto sets reaches the edit receiving
        // the key clicks.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void stop()
    {
        m_router.reset(); // the settings are written when the router goes, as when the program ends
        // The router goes before the window it was built on.
        m_window.reset();
    }

    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* line = edit(name);
        line->setFocus();
        // Selecting everything first makes the key clicks replace the old text as typing over a
        // selection does.
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    // A problem no start-up form shows: a hydrate in a mg mass, 250 mL, 98 % purity, 25 °C, the report shown.
    void setUpProblem()
    {
        typeInto("inputLine", "CuSO4*5H2O");
        // Return evaluates the formula before the other fields are typed.
        QTest::keyClick(edit("inputLine"), Qt::Key_Return);
        typeInto("volume0Edit", "250");
        typeInto("concentration1Edit", "98");
        typeInto("temperatureEdit", "25");
        m_router->controller().selectUnit(form::Control::MassUnit, 3);
        // RefreshForm brings the form up to date after the unit is set through the controller;
        // ShowReport fills the report window that the tests compare.
        m_router->run(Command::RefreshForm);
        m_router->run(Command::ShowReport);
    }

    // Save Problem As... into `path`, the dialog answered as the user does.
    bool saveProblemAs(const QString& path, QString* proposed = nullptr)
    {
        // The handler is armed before run, because run blocks in the file dialog's exec until the
        // dialog is answered; it records the proposed name before choosing `path`.
        whenModal<QFileDialog>([path, proposed](QFileDialog* dialog) {
            if (proposed != nullptr)
                *proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->setDirectory(QFileInfo(path).absolutePath());
            dialog->selectFile(QFileInfo(path).fileName());
            // accept is virtual, so the call through QDialog still runs the file dialog's own
            // accept.
            static_cast<QDialog*>(dialog)->accept();
        });
        m_router->run(Command::SaveProblemAs);
        // Success is judged only by the file existing afterwards.
        return QFileInfo::exists(path);
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void cleanup()
    {
        stop();
        QFile::remove(settingsFile());
    }

    void fileMenuHasTheProblemItemsAfterNew()
    {
        start();
        QStringList texts;
        for (QAction* action : m_window->popup(ui::MenuPopup::File)->actions())
            texts << (action->isSeparator() ? "-" : action->text());
        QCOMPARE(texts,
                 QStringList({"&New\tCtrl + N", "&Open Problem...\tCtrl + O", "Save Problem &As...\tCtrl + Shift + S",
                              "&Recent Problems", "-", "&Copy Report\tCtrl + R", "&Save Report...\tCtrl + S", "-",
                              "&Print Report...\tCtrl + P", "Print &Label...\tCtrl + L", "-", "E&xit"}));
        // Nothing to list yet: the submenu is disabled.
        emit m_window->popup(ui::MenuPopup::File)->aboutToShow();
        QVERIFY(!m_window->popup(ui::MenuPopup::RecentProblems)->isEnabled());
        QVERIFY(!m_router->available(Command::RecentProblem1));
    }

    void savedProblemReopensFromTheRecentListAfterARestart()
    {
        start();
        setUpProblem();
        const QStringList before = formContents(m_window.get());
        const QString report = m_report->reportEdit()->toPlainText();
        QVERIFY(report.contains("CuSO4"));

        const QString path = m_folder.filePath("copper.brevant.json");
        QString proposed;
        QVERIFY(saveProblemAs(path, &proposed));
        // The '*' of the formula becomes '+' in the proposed name, followed by the date from
        // fixedDate.
        QCOMPARE(proposed, QStringLiteral("CuSO4+5H2O_20-05-2026.brevant.json"));
        // The file is exactly what brevant-calc prepare --json writes for this problem.
        QCOMPARE(readFile(path), QByteArray::fromStdString(form::problemFileText(m_router->controller())));
        // Stopping writes the settings, so the next start reads the recent list.
        stop();

        // The next run starts with the new problem, as always, and lists the file.
        start();
        QCOMPARE(edit("volume0Edit")->text(), QStringLiteral("1000"));
        m_router->run(Command::ShowReport);
        emit m_window->popup(ui::MenuPopup::File)->aboutToShow();
        QVERIFY(m_window->popup(ui::MenuPopup::RecentProblems)->isEnabled());
        const auto entries = m_window->actions(Command::RecentProblem1);
        // One saved file gives one entry, with accelerator 1; the second slot exists but stays
        // hidden.
        QCOMPARE(entries.size(), std::size_t(1));
        QCOMPARE(entries.front()->text(), QStringLiteral("&1 copper.brevant.json"));
        QVERIFY(entries.front()->isVisible());
        QVERIFY(!m_window->actions(Command::RecentProblem2).front()->isVisible());

        m_router->run(Command::RecentProblem1);
        // Opening from the list must restore every field, unit and radio, and the report, exactly
        // as they were saved.
        QCOMPARE(formContents(m_window.get()), before);
        QCOMPARE(m_report->reportEdit()->toPlainText(), report);
        // Saving made the saved file's folder the problem folder.
        QCOMPARE(m_router->settings().problemFolder(), m_folder.path());
    }

    void openedFileGivesTheSameProblemAsTheCore()
    {
        // A file written by the core for a problem set up as brevant-calc sets it up (a name with a typed
        // molar mass, a stock solution) opens in the window with the same results and report.
        form::FormController cli(report::fixedClock(fixedDate()));
        // The same steps are run on a controller with no window, the way the command-line core
        // sets up a problem.
        cli.typeText(form::Control::InputLine, "Tris");
        cli.enter(form::Control::InputLine);
        cli.acceptMolarMass("Tris", "121.14");
        cli.clickRadio(form::Control::Solution1Radio);
        cli.typeText(form::Control::Concentration1, "1");
        cli.leaveEdit(form::Control::Concentration1);
        const QString path = m_folder.filePath("tris.brevant.json");
        writeFile(path, QByteArray::fromStdString(form::problemFileText(cli)));

        start();
        m_router->run(Command::ShowReport);
        QVERIFY(m_router->openProblemFile(path));
        QCOMPARE(edit("inputLine")->text(), QStringLiteral("Tris"));
        QCOMPARE(edit("volume1Edit")->text(), ui::toQString(cli.state()[form::Control::Volume1].text));
        QCOMPARE(edit("volume2Edit")->text(), ui::toQString(cli.state()[form::Control::Volume2].text));
        // The core's report uses CRLF, while the plain text edit holds LF, so CRLF is replaced
        // before comparing.
        QCOMPARE(m_report->reportEdit()->toPlainText(),
                 ui::toQString(cli.currentReport()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Both controllers must write the same file text, so opening loses nothing the core
        // recorded.
        QCOMPARE(form::problemFileText(m_router->controller()), form::problemFileText(cli));
    }

    void openedFileKeepsTheAmountActuallyWeighed()
    {
        // Opening restores the solute, which drops any recorded amount: the file's record must come after it.
        form::FormController cli(report::fixedClock(fixedDate()));
        cli.typeText(form::Control::InputLine, "NaCl");
        cli.enter(form::Control::InputLine);
        calc::AsPreparedInput weighed = cli.asPreparedInput();
        weighed.actualAmount = 5.8512;
        cli.setAsPrepared(weighed);
        // The record is checked as valid before it is written, so the file carries an accepted
        // amount.
        QCOMPARE(cli.asPrepared().status, calc::AsPreparedStatus::Ok);
        const QString path = m_folder.filePath("weighed.brevant.json");
        writeFile(path, QByteArray::fromStdString(form::problemFileText(cli)));

        start();
        QVERIFY(m_router->openProblemFile(path));
        // The amount survives opening only if it is applied after the solute.
        QCOMPARE(m_router->controller().asPreparedInput().actualAmount, 5.8512);
        QCOMPARE(m_router->controller().asPrepared().status, calc::AsPreparedStatus::Ok);
        QCOMPARE(form::problemFileText(m_router->controller()), form::problemFileText(cli));
    }

    void refusedFileLeavesTheProblemAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Each row gives the file's bytes and a part of the reason the message must contain.
        QTest::newRow("not JSON") << QByteArray("m = 5.8443 g\n") << "not valid JSON (line 1)";
        QTest::newRow("a later version") << QByteArray(R"({"format": "brevant-problem", "version": 7})")
                                         << "version 7 of brevant-problem is unknown to this Brevant";
        QTest::newRow("another format") << QByteArray(R"({"format": "brevant-mass", "version": 1})")
                                        << "the format is \"brevant-mass\"";
        QTest::newRow("empty") << QByteArray() << "the file is empty";
    }

    void refusedFileLeavesTheProblemAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = m_folder.filePath("broken.brevant.json");
        writeFile(path, bytes);
        start();
        setUpProblem();
        const QStringList before = formContents(m_window.get());
        const std::string state = form::problemFileText(m_router->controller());
        const QString report = m_report->reportEdit()->toPlainText();

        QString message;
        // `message` is captured by reference: the handler runs while openProblemFile is still
        // blocked in the message box, so it is filled before it is read.
        whenModal<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        QVERIFY(!m_router->openProblemFile(path));
        // The message must name both the file and the reason, and is printed if the check fails.
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
        QCOMPARE(formContents(m_window.get()), before);
        QCOMPARE(form::problemFileText(m_router->controller()), state);
        QCOMPARE(m_report->reportEdit()->toPlainText(), report);
        // A refused file is not added to the recent list.
        QVERIFY(m_router->settings().recentProblems().isEmpty());
    }

    void aFileOfTheRecentListThatIsGoneLeavesTheList()
    {
        start();
        const QString path = m_folder.filePath("gone.brevant.json");
        // The entry names a file that was never written.
        m_router->settings().addRecentProblem(path);
        QString message;
        whenModal<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        m_router->run(Command::RecentProblem1);
        QVERIFY2(message.contains("no such file"), qPrintable(message));
        // A file that is gone is dropped from the list after its message.
        QVERIFY(m_router->settings().recentProblems().isEmpty());
    }

    void settingsAreKeptInTheirFile()
    {
        {
            ui::Settings settings(settingsFile());
            // Ten files added in order leave the eight newest, 9 down to 2.
            for (int i = 0; i < 10; ++i)
                settings.addRecentProblem(m_folder.filePath(QString("p%1.brevant.json").arg(i)));
            // This path names p5 again through ./, so it counts as the same file: p5 moves to the
            // front, giving 5, 9, 8, 7, 6, 4, 3, 2.
            settings.addRecentProblem(m_folder.filePath("./p5.brevant.json")); // one file, one entry
            // The folder is kept with ".." resolved, so it reads back as m_folder itself.
            settings.setReportFolder(m_folder.path() + "/reports/..");
            settings.setProblemFolder(m_folder.path());
            settings.setAlwaysOnTop(true);
        }
        // The block above has ended, so the first Settings is destroyed before this one reads the
        // file.
        ui::Settings again(settingsFile());
        QStringList expected;
        for (int i : {5, 9, 8, 7, 6, 4, 3, 2})
            expected << m_folder.filePath(QString("p%1.brevant.json").arg(i));
        QCOMPARE(again.recentProblems(), expected);
        QCOMPARE(again.reportFolder(), m_folder.path());
        QCOMPARE(again.problemFolder(), m_folder.path());
        QVERIFY(again.alwaysOnTop());
        again.clearRecentProblems();
        QVERIFY(again.recentProblems().isEmpty());

        // Always on Top comes back with the next run, and goes with F11.
        start();
        QVERIFY(m_router->topmost());
        QVERIFY(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Running the command switches Always on Top off, and stopping writes that to the file.
        m_router->run(Command::AlwaysOnTop);
        stop();
        QVERIFY(!ui::Settings(settingsFile()).alwaysOnTop());

        // Without a file the settings last for the session only.
        ui::Settings session;
        session.setAlwaysOnTop(true);
        QVERIFY(session.alwaysOnTop());
        QVERIFY(!ui::Settings().alwaysOnTop());
    }
};

QTEST_MAIN(ProblemFilesTest)
#include "problemfiles_test.moc"
