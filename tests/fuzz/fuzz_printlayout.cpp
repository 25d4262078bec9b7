// Fuzz target of the print layout: the printer's metrics, a narrow width and a page range from the first 36
// bytes, the rest as the report text. Checks that every printed line fits the width and lies within the
// text, that no line end is printed, that the text is printed in order with nothing left out but line ends
// and the blank at a cut, and that exactly the lines of the pages asked for are laid out slot by slot.
#include "report/printlayout.h"
#include "tests/fuzz/checks.h"
#include "tests/fuzz/targets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMetricCount = 8;
constexpr std::size_t kHeaderSize = kMetricCount * 4 + 2 * 2;

std::int32_t int32At(const std::uint8_t* p)
{
    std::uint32_t value = 0;
    std::memcpy(&value, p, sizeof value);
    return static_cast<std::int32_t>(value);
}

std::int16_t int16At(const std::uint8_t* p)
{
    std::uint16_t value = 0;
    std::memcpy(&value, p, sizeof value);
    return static_cast<std::int16_t>(value);
}

// Breaks the text into lines of that width and checks them; returns the number of lines.
std::size_t checkLines(std::string_view text, int charsPerLine)
{
    const auto lines = report::breakLines(text, charsPerLine);
    const std::size_t width = static_cast<std::size_t>(charsPerLine < 2 ? 2 : charsPerLine);
    std::size_t previousEnd = 0;
    for (const report::LineSpan& line : lines) {
        fuzz::require(line.start >= previousEnd && line.start <= text.size() && line.length <= text.size() - line.start,
                      "printed line outside the text or before the previous one", text);
        fuzz::require(line.length <= width - 1, "printed line wider than the page", text);
        const std::string_view body = text.substr(line.start, line.length);
        fuzz::require(body.find_first_of("\r\n") == std::string_view::npos, "printed line holds a line end", body);
        // Between two printed lines only one line end, or the one blank at which a line was cut, is left out.
        const std::string_view gap = text.substr(previousEnd, line.start - previousEnd);
        fuzz::require(gap.empty() || gap == " " || gap == "\r" || gap == "\n" || gap == "\r\n",
                      "text left unprinted between two lines", gap);
        previousEnd = line.start + line.length;
    }
    const std::string_view tail = text.substr(previousEnd);
    fuzz::require(tail.empty() || tail == " " || tail == "\r" || tail == "\n" || tail == "\r\n",
                  "end of the text unprinted", tail);
    return lines.size();
}

void checkPlan(std::size_t lineCount, int linesPerPage, report::PageRange range)
{
    const int perPage = linesPerPage < 1 ? 1 : linesPerPage;
    const report::PrintPlan plan = report::paginate(lineCount, linesPerPage, range);
    const std::string where = std::to_string(lineCount) + " lines, " + std::to_string(linesPerPage) +
                              " per page, pages " + std::to_string(range.first) + " to " + std::to_string(range.last);
    fuzz::require(plan.sheetCount >= 1, "a print job without a sheet", where);
    int previousSheet = 0;
    int previousSlot = -1;
    std::size_t previousLine = 0;
    for (const report::PlacedLine& placed : plan.lines) {
        fuzz::require(placed.line < lineCount, "placed line beyond the text", where);
        fuzz::require(placed.sheet >= 0 && placed.sheet < plan.sheetCount, "line on a sheet not counted", where);
        fuzz::require(placed.slot >= 0 && placed.slot < perPage, "line below the page", where);
        const bool next = placed.sheet == previousSheet ? placed.slot == previousSlot + 1
                                                        : placed.sheet == previousSheet + 1 && placed.slot == 0;
        fuzz::require(next, "lines not laid out slot after slot", where);
        fuzz::require(previousSlot < 0 || placed.line == previousLine + 1, "a line skipped within the range", where);
        previousSheet = placed.sheet;
        previousSlot = placed.slot;
        previousLine = placed.line;
    }
    // Every line of the pages asked for is printed: pages first..last hold lines (first-1)*n .. last*n-1.
    const std::size_t first = static_cast<std::size_t>(range.first < 1 ? 1 : range.first);
    const std::size_t begin = std::min(lineCount, (first - 1) * static_cast<std::size_t>(perPage));
    std::size_t end = lineCount;
    if (range.last > 0)
        end = std::min(lineCount, static_cast<std::size_t>(range.last) * static_cast<std::size_t>(perPage));
    const std::size_t expected = end > begin ? end - begin : 0;
    fuzz::require(plan.lines.size() == expected, "the lines of the pages asked for are not all printed", where);
    if (expected > 0)
        fuzz::require(plan.lines.front().line == begin, "the range does not start at its first page's line", where);
}

} // namespace

void fuzz::runPrintLayout(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeaderSize)
        return;
    report::PrinterMetrics metrics;
    int* fields[kMetricCount] = {
        &metrics.dpiX,       &metrics.dpiY,        &metrics.offsetX,    &metrics.offsetY,
        &metrics.paperWidth, &metrics.paperHeight, &metrics.lineHeight, &metrics.averageCharWidth};
    for (std::size_t i = 0; i < kMetricCount; ++i)
        *fields[i] = int32At(data + 4 * i);
    const report::PrintGeometry geometry = report::computePrintGeometry(metrics);
    fuzz::require(geometry.charsPerLine >= 2, "fewer than 2 characters per line");
    fuzz::require(geometry.linesPerPage >= 1, "no line per page");
    fuzz::require(geometry.lineHeight >= 1, "line height below 1");

    const std::string_view text(reinterpret_cast<const char*>(data + kHeaderSize), size - kHeaderSize);
    // The printer's width, and a narrow one from the bytes so that short texts are broken too.
    const std::size_t lineCount = checkLines(text, geometry.charsPerLine);
    const std::size_t narrowCount = checkLines(text, int16At(data + kMetricCount * 4));
    const std::int16_t range = int16At(data + kMetricCount * 4 + 2);
    // A print dialog gives a range whose last page is not before its first, or no last page (0).
    const int first = range % 8;
    const int span = (range / 8) % 8;
    const report::PageRange pages{first, span <= 0 ? 0 : std::max(first, 1) + span - 1};
    checkPlan(lineCount, geometry.linesPerPage, pages);
    checkPlan(narrowCount, 1 + (range & 0xFF) % 16, pages);
}
