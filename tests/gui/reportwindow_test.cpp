/*
 * Exercises the report window and the report helpers with Qt Test: first the window alone, then
 * copying, printing and saving, then the window attached to a main window through a command
 * router. Each modal dialog the code under test opens is answered by a handler registered with
 * whenModal before the call that opens it, so no test waits for a person. Report text stays
 * code-page bytes with CRLF line ends on the library side, and shown() turns it into the LF
 * QString that the window and clipboard are compared against. Tests that check dates give the
 * router report::fixedClock with fifthOfDecember so the banner and proposed names do not depend on
 * when they run.
 */
#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "app/report/reportconnections.h"
#include "app/report/reportprinter.h"
#include "app/report/reportwindow.h"
#include "app/textconv.h"
#include "report/clock.h"
#include "report/reportfile.h"
#include "tests/gui/modaldialog.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace {

// Builds a fixed broken-down time for the banner and name tests; tm_mon counts from zero and
// tm_year from 1900, and the fields left at zero, such as seconds, appear in the banner as :00.
std::tm fifthOfDecember()
{
    std::tm t{};
    t.tm_mday = 5;
    t.tm_mon = 11;
    t.tm_year = 126;
    t.tm_hour = 13;
    t.tm_min = 45;
    return t;
}

// The composed report as the report window and the clipboard show it.
QString shown(const std::string& report)
{
    // Converts the code-page bytes to a QString and then turns each CRLF into LF, which is the
    // form the window and the clipboard are compared in.
    return ui::toQString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Returns an empty array when the file cannot be opened, so a missing file never equals non-empty
// expected content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sheets of a PDF written by Qt: its page objects.
int pdfPageCount(const QString& path)
{
    // Requiring a newline, space, slash or '>' right after "Page" counts the page objects but not
    // the page-tree node, whose type continues as "Pages".
    const QByteArray pdf = readAll(path);
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                            pdf.count("/Type /Page>"));
}

} // namespace

// Each private slot is one test case, and QTEST_MAIN runs the slots in the order they are
// declared.
class ReportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheBannerWithTheCaretAtTheEnd();
    void buttonsAskForTheCommandsAndHideHides();
    void copyPutsTheReportOnTheClipboard();
    void printsToPdfWithThePageRange();
    void printsThroughThePrintDialog();
    void savesUnderASafeNameInTheChosenFolder();
    void failedSaveKeepsTheFileAndSaysSo();
    void showsTheComposedReportBesideTheMainWindow();
    void theRoutersClockDatesTheBannerAndTheProposedNames();
    void headingAndDataLinesFitTheWindowsWidth();
    void isMadeWhenFirstShown();
};

void ReportWindowTest::showsTheBannerWithTheCaretAtTheEnd()
{
    ui::ReportWindow window;
    QVERIFY(!window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Laboratory Report"));
    window.setBanner(fifthOfDecember());
    QCOMPARE(window.text(),
             QStringLiteral("\n\t== Brevant - Laboratory Report ==\n\t     December 05, 2026  13:45:00\n\n"));
    const QTextCursor cursor = window.reportEdit()->textCursor();
    QVERIFY(!cursor.hasSelection());
    // The caret sits at the text length, after the banner's closing blank line, with no selection.
    QCOMPARE(cursor.position(), window.text().size());

    // The literal is split after the hex escape because C is a hex digit and would otherwise
    // become part of the escape; the CRLF lines are expected back with LF ends and the byte as
    // U+00B0.
    window.setReport("a\r\n20 \xB0"
                     "C\r\n");
    QCOMPARE(window.text(), QStringLiteral("a\n20 \u00B0C\n"));
    // The main window gives the window its size: every control stays inside it and none overlaps another.
    window.show();
    // The sizes are the window's own, two arbitrary ones and a 1x1 extreme, and for each one no
    // direct child may leave the window or overlap a sibling.
    for (const QSize size : {window.size(), QSize(321, 465), QSize(900, 1000), QSize(1, 1)}) {
        window.resize(size);
        const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            QVERIFY2(window.rect().contains(child->geometry()), qPrintable(child->objectName()));
            for (QWidget* other : children)
                QVERIFY(child == other || !child->geometry().intersects(other->geometry()));
        }
        auto* link = window.findChild<QLabel*>("homeLink");
        // When the window is narrower than the link's size hint, the link may be only as wide as
        // the window; otherwise it must get its full hinted width.
        QVERIFY(link->width() >= std::min(link->sizeHint().width(), window.width())); // the address is not cut
    }
}

void ReportWindowTest::buttonsAskForTheCommandsAndHideHides()
{
    ui::ReportWindow window;
    QSignalSpy commands(&window, &ui::ReportWindow::commandRequested);
    QSignalSpy hidden(&window, &ui::ReportWindow::hidden);
    window.show();
    const std::pair<const char*, ui::Command> buttons[] = {{"saveButton", ui::Command::SaveReport},
                                                           {"printButton", ui::Command::PrintReport},
                                                           {"copyButton", ui::Command::CopyReport}};
    for (const auto& [name, command] : buttons) {
        QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
        // takeLast removes the emission it reads, so the spy is empty again after the three
        // clicks, and the final count of zero depends on that.
        QCOMPARE(commands.takeLast().at(0).value<ui::Command>(), command);
    }
    QVERIFY(window.isVisible());

    // One control id is accepted and puts the focus on Hide once the window is active; the other
    // is refused with false.
    QVERIFY(window.focusControl(4004));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.findChild<QPushButton*>("hideButton"));
    QVERIFY(!window.focusControl(5002));
    QTest::mouseClick(window.findChild<QPushButton*>("hideButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(hidden.count(), 1);

    window.show();
    // Either close() reports success or the window is hidden anyway; in both cases it must end up
    // invisible and have emitted hidden a second time.
    QVERIFY(window.close() || !window.isVisible());
    QVERIFY(!window.isVisible());
    QCOMPARE(hidden.count(), 2);
    QCOMPARE(commands.count(), 0);
}

void ReportWindowTest::copyPutsTheReportOnTheClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // copyReport converts the bytes to Unicode and CRLF to LF before it sets the clipboard text.
    ui::copyReport("Mass: 5 \xB5g at 20 \xB0"
                   "C\r\nnext\r\n");
    QCOMPARE(clipboard->text(), QStringLiteral("Mass: 5 \u00B5g at 20 \u00B0C\nnext\n"));

    // The test expects a report of just "x" to leave the previous clipboard text in place.
    ui::copyReport("x");
    QCOMPARE(clipboard->text(), QStringLiteral("Mass: 5 \u00B5g at 20 \u00B0C\nnext\n"));
}

void ReportWindowTest::printsToPdfWithThePageRange()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // printGeometry derives lines per page, characters per line and text width from the printer;
    // the lower bounds only check that the values are plausible for A4.
    const report::PrintGeometry geometry = ui::printGeometry(printer);
    QVERIFY(geometry.linesPerPage > 20);
    QVERIFY(geometry.charsPerLine > 40);
    // The longest printed line ends inside the right margin.
    const QFontMetrics metrics(ui::reportPrintFont(), &printer);
    // Both a wide letter and a narrow letter are measured, so charsPerLine - 1 characters fit the
    // text width whichever letters a line holds.
    QVERIFY(metrics.horizontalAdvance(QString(geometry.charsPerLine - 1, 'W')) <= geometry.textWidth);
    QVERIFY(metrics.horizontalAdvance(QString(geometry.charsPerLine - 1, 'i')) <= geometry.textWidth);

    // Two full pages and five lines, one of them far wider than a printed line.
    std::string report;
    // With linesPerPage at 50, for example, this writes 104 short lines: two full pages and four
    // lines on the third, which the wide line follows, so the job must come to three sheets.
    for (int i = 0; i < 2 * geometry.linesPerPage + 4; ++i)
        report += "line\r\n";
    // This line has one and a half times as many characters as fit on a printed line, and the page
    // count shows it still ends on the third sheet.
    report += std::string(static_cast<std::size_t>(geometry.charsPerLine) * 3 / 2, 'w') + "\r\n";

    const QString whole = folder.filePath("whole.pdf");
    printer.setOutputFileName(whole);
    QVERIFY(ui::printReportOn(printer, report));
    QCOMPARE(pdfPageCount(whole), 3);

    const QString second = folder.filePath("second.pdf");
    printer.setOutputFileName(second);
    printer.setPrintRange(QPrinter::PageRange);
    // A range from page 2 to page 2 prints only the second sheet.
    printer.setFromTo(2, 2);
    QVERIFY(ui::printReportOn(printer, report));
    QCOMPARE(pdfPageCount(second), 1);

    // The output path lies in a folder that does not exist, so printReportOn returns false.
    printer.setOutputFileName(folder.filePath("no-such-folder/x.pdf"));
    QVERIFY(!ui::printReportOn(printer, report));
}

void ReportWindowTest::printsThroughThePrintDialog()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::string report;
    // Three hundred lines exceed one page at any geometry the first print test accepts, so the PDF
    // must have several sheets.
    for (int i = 0; i < 300; ++i)
        report += "line\r\n";
    const QString pdf = folder.filePath("dialog.pdf");
    // The user picks printing to a PDF file (never a real printer) and names the file.
    whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>("printers");
        QVERIFY(printers);
        const int toPdf = printers->findText("PDF", Qt::MatchContains);
        QVERIFY(toPdf >= 0);
        printers->setCurrentIndex(toPdf);
        auto* file = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(file);
        file->setText(pdf);
        dialog->accept();
    });
    // With a null parent, the accepted dialog makes printReport write the PDF and return true; the
    // third argument is the document name.
    QVERIFY(ui::printReport(nullptr, report, "NaCl_05-12-2026"));
    QVERIFY(pdfPageCount(pdf) > 1);

    // Cancelling the dialog makes printReport return false.
    whenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    QVERIFY(!ui::printReport(nullptr, report, "NaCl_05-12-2026"));
}

void ReportWindowTest::savesUnderASafeNameInTheChosenFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string report = "\r\n\tNaCl\r\n20 \xB0"
                               "C\r\n";
    QString proposed;
    QString suffix;
    QStringList filters;
    // Records what the dialog proposes, then keeps the proposed file name but points the dialog at
    // the temporary folder before accepting.
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        suffix = dialog->defaultSuffix();
        filters = dialog->nameFilters();
        dialog->setDirectory(folder.path());
        dialog->selectFile(QFileInfo(proposed).fileName());
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    // Here defaultFileName turns every dot and slash of "../x/y" into an underscore, giving
    // "___x_y", and appends an underscore and the date, so the name cannot climb out of the chosen
    // folder.
    QVERIFY(ui::saveReport(nullptr, report, report::defaultFileName("../x/y", fifthOfDecember())));
    QCOMPARE(suffix, QStringLiteral("txt"));
    QCOMPARE(filters, QStringList({"Text Files (*.txt)", "All Files (*.*)"}));
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("___x_y_05-12-2026.txt"));
    const QString saved = folder.filePath("___x_y_05-12-2026.txt");
    // The saved bytes equal the report exactly, with the CRLFs and the raw code-page byte intact.
    QCOMPARE(readAll(saved), QByteArray::fromStdString(report));
    // Exactly one entry, counting hidden files, means no temporary or backup file is left beside
    // the saved one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Cancel: nothing written, no message.
    whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // Cancelling returns false and leaves the earlier file byte for byte as it was.
    QVERIFY(!ui::saveReport(nullptr, "other", report::defaultFileName("NaCl", fifthOfDecember())));
    QCOMPARE(readAll(saved), QByteArray::fromStdString(report));
}

void ReportWindowTest::failedSaveKeepsTheFileAndSaysSo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString message;
    const auto answer = [&message](QMessageBox* box) {
        message = box->text();
        box->accept();
    };

    // A folder where the file should go: it cannot be replaced.
    QVERIFY(QDir(folder.path()).mkpath("report.txt/keep"));
    whenModal<QMessageBox>(answer);
    QVERIFY(!ui::writeReport(nullptr, folder.filePath("report.txt"), "new"));
    QVERIFY(message.contains("report.txt"));
    QVERIFY(QFileInfo(folder.filePath("report.txt/keep")).isDir());

    // A read-only folder with the file already in it (root may write anywhere, so only for other users).
    if (geteuid() != 0) {
        const QString locked = folder.filePath("locked");
        QVERIFY(QDir(folder.path()).mkdir("locked"));
        QFile old(locked + "/old.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // The owner can still read and enter the folder but can no longer create or rename entries
        // in it; the file's own permissions stay as they were.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        message.clear();
        whenModal<QMessageBox>(answer);
        QVERIFY(!ui::writeReport(nullptr, locked + "/old.txt", "new"));
        // Write access is restored before the checks, since a failing check ends the test and
        // QTemporaryDir must still be able to delete the folder.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(message.contains("locked"));
        QCOMPARE(readAll(locked + "/old.txt"), QByteArray("old"));
    }
}

void ReportWindowTest::showsTheComposedReportBesideTheMainWindow()
{
    ui::MainWindow window;
    ui::CommandRouter router(window);
    // attachReportWindow returns the window hidden but already holding the banner.
    ui::ReportWindow* report = ui::attachReportWindow(router, window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!report->isVisible());
    QVERIFY(report->text().contains("== Brevant - Laboratory Report =="));
    // The action states are recomputed first, so the check sees all four report commands enabled
    // before any calculation.
    router.refreshStates();
    for (const ui::Command command :
         {ui::Command::ShowReport, ui::Command::SaveReport, ui::Command::PrintReport, ui::Command::CopyReport}) {
        for (QAction* action : window.actions(command))
            QVERIFY(action->isEnabled());
    }
    QVERIFY(window.control(form::Control::ShowReportButton)->isEnabled());

    auto* input = qobject_cast<QLineEdit*>(window.control(form::Control::InputLine));
    input->setFocus();
    QTest::keyClicks(input, "NaCl");
    QTest::keyClick(input, Qt::Key_Return);
    // Return evaluates the input and F10 then shows the window, with the composed report and with
    // the focus on Hide.
    QTest::keyClick(input, Qt::Key_F10);
    QVERIFY(report->isVisible());
    QVERIFY(router.controller().state().reportShown);
    QCOMPARE(report->text(), shown(router.controller().report()));
    QVERIFY(report->text().contains("NaCl"));
    QCOMPARE(report->focusWidget(), report->findChild<QPushButton*>("hideButton"));
    const QRect main = window.frameGeometry();
    const QRect beside = report->frameGeometry();
    QCOMPARE(beside.top(), main.top());
    // Beside means the same top edge and no horizontal overlap with the main window, on either
    // side.
    QVERIFY(beside.left() > main.right() || beside.right() < main.left());

    // Every recalculation while the window is shown puts the new report into it.
    auto* volume = qobject_cast<QLineEdit*>(window.control(form::Control::Volume0));
    volume->setFocus();
    volume->selectAll();
    QTest::keyClicks(volume, "250");
    // Typing into a volume field recalculates, and while the window is shown its text is replaced
    // without any further command.
    QCOMPARE(report->text(), shown(router.controller().report()));
    QVERIFY(report->text().contains("250"));

    // What the user types into the window is shown only; Copy Report takes the composed report.
    report->reportEdit()->setPlainText("typed by the user");
    router.run(ui::Command::CopyReport);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown(router.controller().report()));

    QTest::mouseClick(report->findChild<QPushButton*>("hideButton"), Qt::LeftButton);
    QVERIFY(!report->isVisible());
    QVERIFY(!router.controller().state().reportShown);

    // Hidden, the report goes stale; Copy Report composes it first.
    volume->setFocus();
    volume->selectAll();
    QTest::keyClicks(volume, "750");
    // Ctrl+R leads to Copy Report here, which recomposes the stale report, so the clipboard gains
    // the new value.
    QTest::keyClick(volume, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains("750"));
    QCOMPARE(QGuiApplication::clipboard()->text(), shown(router.controller().report()));

    // F10 twice shows and hides the window.
    QTest::keyClick(input, Qt::Key_F10);
    QVERIFY(report->isVisible());
    QTest::keyClick(input, Qt::Key_F10);
    QVERIFY(!report->isVisible());

    // F9 while the report is shown swaps it for the database window, F10 swaps back.
    QWidget database;
    // A bare QWidget is enough to watch the database window being shown and hidden.
    router.setDatabaseWindow(&database);
    QTest::keyClick(input, Qt::Key_F10);
    QVERIFY(report->isVisible());
    QTest::keyClick(input, Qt::Key_F9);
    QVERIFY(database.isVisible());
    QVERIFY(!report->isVisible());
    QVERIFY(!router.controller().state().reportShown);
    QTest::keyClick(input, Qt::Key_F10);
    QVERIFY(report->isVisible());
    QVERIFY(!database.isVisible());
}

// One clock for everything dated: the banner, and the names proposed for saving and printing.
void ReportWindowTest::theRoutersClockDatesTheBannerAndTheProposedNames()
{
    ui::MainWindow window;
    // With the fixed clock, the banner and both proposed names carry the same moment, whenever the
    // test runs.
    ui::CommandRouter router(window, report::fixedClock(fifthOfDecember()));
    ui::ReportWindow* report = ui::attachReportWindow(router, window);
    QVERIFY2(report->text().contains("December 05, 2026  13:45:00"), qPrintable(report->text()));
    // The controller is driven directly, without key events, to get a NaCl calculation to name the
    // files after.
    router.controller().typeText(form::Control::InputLine, "NaCl");
    router.apply(router.controller().evaluateInput());

    QString proposed;
    whenModal<QFileDialog>([&proposed](QFileDialog* dialog) {
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
    router.run(ui::Command::SaveReport);
    // The name is the input, an underscore, the day-month-year date from the clock, and the txt
    // suffix.
    QCOMPARE(proposed, QStringLiteral("NaCl_05-12-2026.txt"));

    QString document;
    whenModal<QPrintDialog>([&document](QPrintDialog* dialog) {
        document = dialog->printer()->docName();
        dialog->reject();
    });
    router.run(ui::Command::PrintReport);
    // The print job's document name uses the same stem, without a suffix.
    QCOMPARE(document, QStringLiteral("NaCl_05-12-2026"));
}

void ReportWindowTest::headingAndDataLinesFitTheWindowsWidth()
{
    ui::MainWindow window;
    ui::CommandRouter router(window);
    ui::ReportWindow* report = ui::attachReportWindow(router, window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* input = qobject_cast<QLineEdit*>(window.control(form::Control::InputLine));
    input->setFocus();
    QTest::keyClicks(input, "CH3COOH");
    QTest::keyClick(input, Qt::Key_Return);
    router.run(ui::Command::ShowReport);
    QVERIFY(report->isVisible());
    // The wrapping width is the main window's, because the report window is given the same size.
    QCOMPARE(report->size(), window.size());

    // Lines up to the length of the source data's NFPA line are headings and data: each stays one line.
    // Paragraphs wrap.
    QTextDocument* document = report->reportEdit()->document();
    int oneLine = 0;
    int wrapped = 0;
    // Each block is one paragraph of the plain text; blocks up to 58 characters must lay out as
    // one line, and longer blocks are counted when they wrap.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        const int lines = block.layout()->lineCount();
        if (block.text().size() <= 58) {
            QVERIFY2(lines == 1, qPrintable(block.text()));
            ++oneLine;
        } else if (lines > 1) {
            ++wrapped;
        }
    }
    QVERIFY2(document->toPlainText().contains("NFPA: Health"), qPrintable(document->toPlainText()));
    // The minimum counts ensure that the report really contains enough heading lines and wrapped
    // paragraphs for the checks to mean something.
    QVERIFY(oneLine > 30);
    QVERIFY(wrapped > 5);
}

void ReportWindowTest::isMadeWhenFirstShown()
{
    ui::MainWindow window;
    ui::CommandRouter router(window, report::fixedClock(fifthOfDecember()));
    // Building the window is deferred: until ShowReport runs, no ReportWindow exists among the
    // main window's children.
    ui::attachReportWindowOnFirstUse(router, window);
    window.show();
    // Not built at start-up, yet its commands and its button are there as they are with the window made.
    QVERIFY(window.findChild<ui::ReportWindow*>() == nullptr);
    router.refreshStates();
    for (const ui::Command command :
         {ui::Command::ShowReport, ui::Command::SaveReport, ui::Command::PrintReport, ui::Command::CopyReport}) {
        for (QAction* action : window.actions(command))
            QVERIFY(action->isEnabled());
    }
    QVERIFY(window.control(form::Control::ShowReportButton)->isEnabled());
    // Copy Report needs no window either.
    router.controller().typeText(form::Control::InputLine, "NaCl");
    router.apply(router.controller().evaluateInput());
    // Copy Report composes the report and fills the clipboard without creating the window.
    router.run(ui::Command::CopyReport);
    QVERIFY(window.findChild<ui::ReportWindow*>() == nullptr);
    QVERIFY(QGuiApplication::clipboard()->text().contains("NaCl"));

    // Shown, it is made, connected and placed beside the main window, with the composed report.
    router.run(ui::Command::ShowReport);
    auto* report = window.findChild<ui::ReportWindow*>();
    QVERIFY(report != nullptr);
    QVERIFY(report->isVisible());
    QCOMPARE(report->text(), shown(router.controller().report()));
    QCOMPARE(report->focusWidget(), report->findChild<QPushButton*>("hideButton"));
    QCOMPARE(report->frameGeometry().top(), window.frameGeometry().top());
    // Its Hide button reaches the router; shown again, it is the same window, following the calculation.
    QTest::mouseClick(report->findChild<QPushButton*>("hideButton"), Qt::LeftButton);
    QVERIFY(!report->isVisible());
    QVERIFY(!router.controller().state().reportShown);
    router.run(ui::Command::ShowReport);
    // A second ShowReport reuses the window from the first one instead of building another.
    QCOMPARE(window.findChildren<ui::ReportWindow*>().size(), 1);
    QVERIFY(report->isVisible());
    auto* volume = qobject_cast<QLineEdit*>(window.control(form::Control::Volume0));
    volume->setFocus();
    volume->selectAll();
    QTest::keyClicks(volume, "250");
    QCOMPARE(report->text(), shown(router.controller().report()));
}

// QTEST_MAIN creates the QApplication that the widgets, the clipboard and the dialogs need, and
// runs every slot.
QTEST_MAIN(ReportWindowTest)
#include "reportwindow_test.moc"
