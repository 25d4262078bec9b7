// The report's ways out of the program: saved through the save dialog, printed through the print dialog
// (or any QPrinter, a PDF file included), copied to the clipboard. Each takes the composed report as the
// main window hands it over (Windows-1252, CR LF line ends).
#pragma once

#include "report/printlayout.h"

#include <QFont>
#include <QString>

#include <ctime>
#include <string>
#include <string_view>

class QPrinter;
class QWidget;

namespace ui {

// Asks for a file with the save dialog, proposing `proposedName` (report::defaultFileName, Windows-1252)
// with ".txt" in `folder` (empty: the documents folder), and writes the report there byte for byte. A
// cancelled dialog does nothing; a failed write shows a message box saying what failed and where, and leaves
// any file already there as it was. True when the report was saved, its path then in `savedPath` if given.
bool saveReport(QWidget* owner, const std::string& report, const std::string& proposedName, const QString& folder = {},
                QString* savedPath = nullptr);
// The write behind saveReport (and behind saving a problem), with its message box on failure.
bool writeReport(QWidget* owner, const QString& path, const std::string& report);

// Asks for a printer, copies and a page range with the print dialog and prints the report. A cancelled
// dialog prints nothing; a printer that cannot be opened is reported in a message box. True when printed.
bool printReport(QWidget* owner, const std::string& report, const QString& documentName);
// Prints the report on a configured printer (its page range included), without any dialog. False when
// the printer could not be opened.
bool printReportOn(QPrinter& printer, const std::string& report);
// The fixed-pitch font the report is printed in, and the page geometry it gets on that printer.
QFont reportPrintFont();
report::PrintGeometry printGeometry(QPrinter& printer);

// Puts the report on the clipboard as Unicode text; a report of fewer than 2 characters copies nothing.
void copyReport(const std::string& report);

} // namespace ui
