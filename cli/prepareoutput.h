// What "brevant-calc prepare" writes for a calculated problem: the result lines and the report, a row of a
// TSV or CSV table, or the report saved into a folder under its default name.
#pragma once

#include "form/formcontroller.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace cli {

// The two results with their labels and units, then the whole report (UTF-8, LF line ends).
void writeResultsAndReport(form::FormController& controller, std::ostream& out);

enum class TableFormat { Tsv, Csv };

// A table of results, one row per problem, with a header naming the columns: the batch line (when the
// problems come from one), formula, compound, mode, the final volume and the concentration asked for, the
// two results (label, shown value, unit) and, when reports are saved, the report's file.
class ResultTable {
public:
    ResultTable(std::ostream& out, TableFormat format, bool withLine, bool withReportFile);

    void writeHeader();
    // `line` is the batch line (ignored without the line column), `reportFile` the saved report's path.
    void writeRow(const form::FormController& controller, int line, const std::string& reportFile);

private:
    void writeFields(const std::vector<std::string>& fields);

    std::ostream& m_out;
    TableFormat m_format;
    bool m_withLine;
    bool m_withReportFile;
};

struct SavedReport {
    std::string path;    // UTF-8, as written
    std::string message; // when nothing was saved: why, for the user
};

// Saves the report into `folder` as "<formula>_<dd-mm-yyyy>.txt" (the desktop program's default name and
// bytes); when that name is taken, "_2", "_3", ... is added before ".txt". A file already there is never
// replaced, not even one created at the same moment by another process.
SavedReport saveIntoFolder(const std::filesystem::path& folder, form::FormController& controller);

} // namespace cli
