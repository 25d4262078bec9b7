/*
 * Turns a calculated form::FormController into output for the prepare command: plain result lines
 * followed by the report, one delimited table row, or a report file in a folder. The result lines
 * and the table rows read the same form controls (Volume1, Volume2 and their labels) and the
 * problem's unit indices. ResultTable's line and report-file flags are fixed at construction and
 * decide the columns of both the header and each row, so the two stay aligned. saveIntoFolder
 * looks for a free numbered name and writes through writeNewFile, which creates the file
 * exclusively and removes it again when the write fails.
 */
#include "cli/prepareoutput.h"

#include "calc/quantity.h"
#include "cli/prepareasprepared.h"
#include "data/units.h"
#include "form/formcontrols.h"
#include "report/reportfile.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace cli {

namespace {

using form::Control;

// Joins a label and its shown value with the unit, e.g. "m (NaCl) =" and "5.844" in g give "m
// (NaCl) = 5.844 g". An empty value gives the label followed by "(nothing to compute)", with no
// unit.
std::string resultLine(const form::FormController& controller, Control label, Control value, std::string_view unit)
{
    const auto& form = controller.state();
    const std::string& text = form[value].text;
    std::string line = form[label].text + " ";
    line += text.empty() ? std::string("(nothing to compute)") : text + " " + std::string(unit);
    return text::toUtf8(line);
}

// A solid source takes its unit from the problem's mass unit; otherwise it comes from the volume
// unit at index 1. The second result always uses index 2.
std::string_view firstResultUnit(const form::FormController& controller)
{
    const auto& p = controller.problem();
    return p.solidSource() ? data::abbreviation(data::massUnit(p.massUnit))
                           : data::abbreviation(data::volumeUnit(p.volumeUnit[1]));
}

// What the problem's source and diluent are, in the words of --source and --diluent.
std::string modeName(const calc::SolutionProblem& problem)
{
    // For example, a solid source with water gives "solid/water", and a solution diluted with a
    // second solution gives "solution/solution".
    const char* source = problem.solidSource() ? "solid" : "solution";
    const char* diluent = problem.secondSolution() ? "solution" : "water";
    return std::string(source) + "/" + diluent;
}

// "m (NaCl) =" as a column's text: "m (NaCl)".
std::string labelText(const form::FormController& controller, Control label)
{
    std::string text = controller.state()[label].text;
    // Strips any mix of trailing '=' and spaces, so "m (NaCl) = " and "m (NaCl)=" both end as "m
    // (NaCl)".
    while (!text.empty() && (text.back() == '=' || text.back() == ' '))
        text.pop_back();
    return text::toUtf8(text);
}

std::string quantity(double value, const data::UnitEntry* unit)
{
    // %g keeps at most six significant digits and drops trailing zeros, so 250.0 prints as "250".
    return text::toUtf8(text::format("%g %s", value, data::unitName(unit)));
}

// Writes all of `bytes` to a new file; false with errno set when the file is there already or writing failed.
bool writeNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    // O_EXCL makes open fail with EEXIST when the name already exists, and saveIntoFolder relies
    // on that to move to the next number. The 0666 mode is still reduced by the process umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A write interrupted by a signal before writing anything is retried.
        if (n < 0 && errno == EINTR)
            continue;
        // Any other error, or a write of zero bytes, ends the loop with `written` short, which
        // fails the call below.
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // fsync makes success mean the bytes reached storage and not just the page cache.
    bool ok = written == bytes.size() && ::fsync(fd) == 0;
    // errno is saved before close can change it, so the caller sees the first failure.
    const int error = errno;
    // close is evaluated first so the descriptor is released even after a failed write. A failing
    // close also fails the call.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        // A report cut short is worse than none: the name stays free for the next try.
        ::unlink(path.c_str());
        errno = error;
    }
    return ok;
}

} // namespace

// Writes the two result lines, then the as-prepared lines, then the report.
void writeResultsAndReport(form::FormController& controller, std::ostream& out)
{
    const auto& p = controller.problem();
    out << resultLine(controller, Control::FirstResultLabel, Control::Volume1, firstResultUnit(controller)) << '\n'
        << resultLine(controller, Control::SecondResultLabel, Control::Volume2,
                      data::abbreviation(data::volumeUnit(p.volumeUnit[2])))
        << '\n';
    writeAsPreparedLines(controller, out);
    std::string plain;
    // Dropping every '\r' turns the report's CRLF line ends into LF.
    for (char ch : controller.currentReport()) {
        if (ch != '\r')
            plain += ch;
    }
    out << text::toUtf8(plain);
}

ResultTable::ResultTable(std::ostream& out, TableFormat format, bool withLine, bool withReportFile)
    : m_out(out), m_format(format), m_withLine(withLine), m_withReportFile(withReportFile)
{
}

// The column order here must match the order writeRow pushes its fields.
void ResultTable::writeHeader()
{
    std::vector<std::string> names;
    if (m_withLine)
        names.emplace_back("line");
    for (const char* name : {"formula", "compound", "mode", "volume", "concentration", "first", "first_value",
                             "first_unit", "second", "second_value", "second_unit"})
        names.emplace_back(name);
    if (m_withReportFile)
        names.emplace_back("report");
    // Last, so that every column before keeps its place; empty where no amount is recorded.
    for (const char* name : {"actual_concentration", "actual_U", "actual_unit"})
        names.emplace_back(name);
    writeFields(names);
}

// The volume and concentration columns use index 0 of the problem's arrays. The first-result unit
// comes from firstResultUnit, as on the result lines.
void ResultTable::writeRow(const form::FormController& controller, int line, const std::string& reportFile)
{
    const auto& p = controller.problem();
    const auto& c = controller.compound();
    const auto& form = controller.state();
    std::vector<std::string> fields;
    if (m_withLine)
        fields.push_back(std::to_string(line));
    fields.push_back(text::toUtf8(c.formula.view()));
    fields.push_back(text::toUtf8(c.name.view()));
    fields.push_back(modeName(p));
    fields.push_back(quantity(p.volume[0], data::volumeUnit(p.volumeUnit[0])));
    fields.push_back(quantity(p.concentration[0], data::concentrationUnit(p.concentrationUnit[0])));
    fields.push_back(labelText(controller, Control::FirstResultLabel));
    fields.push_back(text::toUtf8(form[Control::Volume1].text));
    fields.push_back(text::toUtf8(firstResultUnit(controller)));
    fields.push_back(labelText(controller, Control::SecondResultLabel));
    fields.push_back(text::toUtf8(form[Control::Volume2].text));
    fields.push_back(text::toUtf8(data::abbreviation(data::volumeUnit(p.volumeUnit[2]))));
    if (m_withReportFile)
        fields.push_back(reportFile);
    const calc::AsPreparedResult& prepared = controller.asPrepared();
    // Only an Ok status fills the three actual columns: concentration to six significant digits
    // and expanded uncertainty to three. Otherwise three empty fields keep the row as wide as the
    // header.
    if (prepared.status == calc::AsPreparedStatus::Ok) {
        fields.push_back(text::format("%.6g", prepared.concentration));
        fields.push_back(text::format("%.3g", prepared.expandedUncertainty));
        fields.push_back(text::toUtf8(data::unitName(data::concentrationUnit(prepared.concentrationUnit))));
    } else {
        fields.insert(fields.end(), 3, std::string());
    }
    writeFields(fields);
}

// Fields are joined with a tab for TSV or a comma for CSV, and each row ends with LF.
void ResultTable::writeFields(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += m_format == TableFormat::Tsv ? '\t' : ',';
        const std::string& field = fields[i];
        if (m_format == TableFormat::Tsv) {
            // A TSV field cannot hold a tab or a line break.
            for (char ch : field)
                row += ch == '\t' || ch == '\n' || ch == '\r' ? ' ' : ch;
        } else if (field.find_first_of(",\"\r\n") != std::string::npos) {
            row += '"';
            for (char ch : field)
                row += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            row += '"';
        } else {
            row += field;
        }
    }
    m_out << row << '\n';
}

// Tries base.txt, then base_2.txt and onward up to base_100000.txt. EEXIST moves on to the next
// number; any other error stops at once with the path and strerror text.
SavedReport saveIntoFolder(const std::filesystem::path& folder, form::FormController& controller)
{
    std::error_code error;
    // The error_code overload does not throw, so a folder that cannot be inspected is reported as
    // missing.
    if (!std::filesystem::is_directory(folder, error))
        return {{}, text::format("The report could not be saved in \"%s\": no such folder.", folder.string())};
    const std::string base = text::toUtf8(controller.reportFileName());
    const std::string& report = controller.currentReport();
    for (int number = 1; number <= 100000; ++number) {
        const std::filesystem::path path =
            folder / (number == 1 ? base + ".txt" : text::format("%s_%d.txt", base, number));
        if (writeNewFile(path, report))
            return {path.string(), {}};
        if (errno != EEXIST)
            return {{},
                    text::format("The report could not be saved as \"%s\": %s.", path.string(), std::strerror(errno))};
    }
    return {{},
            text::format("The report could not be saved in \"%s\": every numbered name is taken.", folder.string())};
}

} // namespace cli
