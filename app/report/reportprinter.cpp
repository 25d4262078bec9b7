/*
 * Sends the composed report out of the program: to a file through report::saveReportFile, to a
 * printer page by page with a QPainter, or onto the clipboard. Printing measures the printer in
 * the fixed-pitch print font, lets computePrintGeometry turn that into characters per line and
 * lines per page, breaks the text into spans and paginates them within the chosen page range. Each
 * span is then drawn at its sheet and slot.
 */
#include "app/report/reportprinter.h"

#include "app/textconv.h"
#include "report/reportfile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace ui {

namespace {

const QString kErrorCaption = QStringLiteral("Error!");

} // namespace

// Fixed pitch: every character has the width the line breaking counts with.
QFont reportPrintFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(10);
    return font;
}

bool writeReport(QWidget* owner, const QString& path, const std::string& report)
{
    // The path is turned into its bytes in the local 8-bit file-name encoding, and the failure
    // message is decoded back the same local way.
    const QByteArray encoded = QFile::encodeName(path);
    const report::SaveResult result =
        report::saveReportFile(std::filesystem::path(std::string(encoded.constData(), encoded.size())), report);
    if (!result.saved)
        QMessageBox::warning(owner, kErrorCaption, QString::fromLocal8Bit(result.message));
    return result.saved;
}

bool saveReport(QWidget* owner, const std::string& report, const std::string& proposedName, const QString& folder,
                QString* savedPath)
{
    QFileDialog dialog(owner, QStringLiteral("Save Report"));
    dialog.setObjectName("saveReportDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : folder);
    dialog.selectFile(toQString(proposedName));
    // A cancelled dialog, or one that selected nothing, returns false without writing anything.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    if (!writeReport(owner, path, report))
        return false;
    // `savedPath` is set only after a successful write.
    if (savedPath != nullptr)
        *savedPath = path;
    return true;
}

report::PrintGeometry printGeometry(QPrinter& printer)
{
    const QFontMetrics metrics(reportPrintFont(), &printer);
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    report::PrinterMetrics device;
    device.dpiX = printer.logicalDpiX();
    device.dpiY = printer.logicalDpiY();
    // The offsets place the printable area inside the paper, in device pixels.
    device.offsetX = page.x() - paper.x();
    device.offsetY = page.y() - paper.y();
    device.paperWidth = paper.width();
    device.paperHeight = paper.height();
    device.lineHeight = metrics.height();
    device.averageCharWidth = metrics.averageCharWidth();
    return report::computePrintGeometry(device);
}

bool printReportOn(QPrinter& printer, const std::string& report)
{
    const report::PrintGeometry geometry = printGeometry(printer);
    report::PageRange range;
    // A range is passed only when the user chose one that starts at a positive page; otherwise
    // `range` keeps its default.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        range = {printer.fromPage(), printer.toPage()};
    const std::vector<report::LineSpan> lines = report::breakLines(report, geometry.charsPerLine);
    const report::PrintPlan plan = report::paginate(lines.size(), geometry.linesPerPage, range);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(QFont(reportPrintFont(), &printer));
    const int ascent = painter.fontMetrics().ascent();
    int sheet = 0;
    for (const report::PlacedLine& placed : plan.lines) {
        // `sheet` counts the page being drawn on. newPage is called until it reaches the line's
        // sheet, so a line placed two sheets further on causes two page breaks.
        while (sheet < placed.sheet) {
            printer.newPage();
            ++sheet;
        }
        const report::LineSpan span = lines[placed.line];
        // A tab takes one character cell, as the line breaking counted it.
        QString line = toQString(std::string_view(report).substr(span.start, span.length));
        line.replace(QChar('\t'), QChar(' '));
        // The slot gives the line's top, and adding the ascent moves it to the baseline that
        // drawText expects: with top 100, slot 3, height 50 and ascent 40, the line is drawn at y
        // 290.
        painter.drawText(QPoint(geometry.left, geometry.top + placed.slot * geometry.lineHeight + ascent), line);
    }
    return painter.end();
}

bool printReport(QWidget* owner, const std::string& report, const QString& documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Pages 1 to 1 are preset in the dialog, and setMinMax lets the user choose any page from 1 to
    // 65535.
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName("printReportDialog");
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(1, 65535);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!printReportOn(printer, report)) {
        // When printing to a file, the message names the file; otherwise it names the printer.
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        QMessageBox::warning(owner, kErrorCaption,
                             QStringLiteral("The report could not be printed on \"%1\".").arg(where));
        return false;
    }
    return true;
}

void copyReport(const std::string& report)
{
    // A report shorter than 2 bytes leaves the clipboard untouched.
    if (report.size() < 2)
        return;
    QString text = toQString(report);
    // Plain text on the clipboard has the platform's line ends; Qt writes '\n' as each platform wants it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QGuiApplication::clipboard()->setText(text);
}

} // namespace ui
