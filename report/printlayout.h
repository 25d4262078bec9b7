// Layout of the printed report: the page geometry from the printer's metrics, the breaking of the report
// text into printed lines, and which lines land on which sheet for a chosen page range.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace report {

// What the printer reports, in device pixels.
struct PrinterMetrics {
    int dpiX = 0;             // logical pixels per inch, across
    int dpiY = 0;             // logical pixels per inch, down
    int offsetX = 0;          // unprintable left edge of the paper
    int offsetY = 0;          // unprintable top edge of the paper
    int paperWidth = 0;       // whole physical sheet
    int paperHeight = 0;      // whole physical sheet
    int lineHeight = 0;       // character height of the print font
    int averageCharWidth = 0; // average character width of the print font
};

// Where the text goes, in device pixels relative to the printable area's origin, with one-inch margins on
// the physical paper.
struct PrintGeometry {
    int left = 0;         // x of every line
    int top = 0;          // y of the first line of a page
    int textWidth = 0;    // width between the margins
    int textHeight = 0;   // height between the margins
    int lineHeight = 0;   // distance from one line to the next
    int charsPerLine = 0; // at least 2: a line holds at most charsPerLine - 1 characters
    int linesPerPage = 0; // at least 1
};

// The largest magnitude taken from a printer's metrics; larger ones (a resolution of 1e9 dpi) are clamped
// to it. Ten million pixels is a 1 m sheet at 250,000 dpi.
inline constexpr int kMaxPrinterMetric = 10'000'000;

// Lines per page and characters per line never fall below 1 and 2 (paper smaller than its margins, a
// huge font): the report still prints, a little off the margins, instead of producing no lines at all.
PrintGeometry computePrintGeometry(const PrinterMetrics& metrics);

// One printed line: `length` bytes of the report from `start`, without its line end.
struct LineSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const LineSpan&) const = default;
};

// Breaks the report into printed lines of at most charsPerLine - 1 characters (charsPerLine below 2 counts
// as 2). A CR LF, a lone CR or a lone LF ends a line. A line too long is cut at its last blank after the
// first character, and the continuation line begins with that blank; a blank exactly at the cut is
// dropped; a line without such a blank (one long word) is cut hard. Lines of any width are handled: the
// width is the printer's, not a buffer's.
std::vector<LineSpan> breakLines(std::string_view text, int charsPerLine);

// Page range of a print job. Pages count from 1; a job without a range prints every page.
struct PageRange {
    int first = 1;
    int last = 0; // 0: up to the end of the report
};

// One line placed on paper: the `sheet`-th sheet of the job (from 0), line slot `slot` on it (from 0).
struct PlacedLine {
    std::size_t line = 0; // index into the lines of breakLines()
    int sheet = 0;
    int slot = 0;
    bool operator==(const PlacedLine&) const = default;
};

struct PrintPlan {
    std::vector<PlacedLine> lines; // in printing order
    int sheetCount = 1;            // a job always has one sheet, even when nothing of the range exists
};

// Lays `lineCount` lines out on pages of linesPerPage lines (below 1 counts as 1) and keeps those of the
// pages first..last. Pages before the range are laid out but not printed, so the first page of the range
// is the job's first sheet.
PrintPlan paginate(std::size_t lineCount, int linesPerPage, PageRange range);

} // namespace report
