/*
 * Turns printer metrics and report text into a print plan in three independent steps that share no
 * state. computePrintGeometry derives the margins and the page's capacity. breakLines splits the
 * text into spans of at most charsPerLine − 1 bytes. paginate assigns line indexes to sheets and
 * slots for a page range. The caller links the steps, passing breakLines' count and the geometry's
 * linesPerPage on to paginate.
 */
#include "report/printlayout.h"

#include <algorithm>
#include <climits>

namespace report {

PrintGeometry computePrintGeometry(const PrinterMetrics& reported)
{
    // A driver may report anything; clamped, every sum and product below stays far inside an int.
    const auto clamp = [](int value) { return std::clamp(value, -kMaxPrinterMetric, kMaxPrinterMetric); };
    PrinterMetrics metrics = reported;
    for (int* value : {&metrics.dpiX, &metrics.dpiY, &metrics.offsetX, &metrics.offsetY, &metrics.paperWidth,
                       &metrics.paperHeight, &metrics.lineHeight, &metrics.averageCharWidth})
        *value = clamp(*value);
    PrintGeometry geometry;
    // Drawing starts at the printable origin, so the one-inch margin is reduced by the unprintable
    // edge. At 600 dpi with an offset of 100, left is 500.
    geometry.left = metrics.dpiX - metrics.offsetX;
    geometry.top = metrics.dpiY - metrics.offsetY;
    // The text width is the paper minus a one-inch margin on each side. A sheet 5100 pixels wide
    // at 600 dpi leaves 3900.
    geometry.textWidth = metrics.paperWidth - 2 * metrics.dpiX;
    geometry.textHeight = metrics.paperHeight - 2 * metrics.dpiY;
    geometry.lineHeight = std::max(metrics.lineHeight, 1);
    const int charWidth = std::max(metrics.averageCharWidth, 1);
    // With a text width of 3900 and an average character width of 50, there are 78 characters per
    // line. The floor of 2 guarantees that breakLines gets room for at least one character.
    geometry.charsPerLine = std::max(geometry.textWidth / charWidth, 2);
    geometry.linesPerPage = std::max(geometry.textHeight / geometry.lineHeight, 1);
    return geometry;
}

std::vector<LineSpan> breakLines(std::string_view text, int charsPerLine)
{
    const std::size_t n = static_cast<std::size_t>(std::max(charsPerLine, 2));
    std::vector<LineSpan> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Because a blank at offset 0 is never recorded, the value 0 also means that no blank has
        // been seen.
        std::size_t lastBlank = 0; // relative to pos; a blank at the very start cannot be a break point
        std::size_t i = 0;
        for (;; ++i) {
            if (pos + i == text.size()) {
                lines.push_back({pos, i});
                pos = text.size();
                break;
            }
            const char c = text[pos + i];
            if (c == '\r' || c == '\n') {
                lines.push_back({pos, i});
                pos += i + 1;
                // A CR followed by LF is consumed as a single line end, so it produces no empty
                // line between them.
                if (c == '\r' && pos < text.size() && text[pos] == '\n')
                    ++pos;
                break;
            }
            // When offset n − 1 is reached, the line is full. For example, with n = 5, "ab cdef"
            // breaks into "ab", " cde" and "f": the first cut falls at the blank, and the second
            // line has no later blank, so it is cut hard.
            if (i == n - 1) {
                if (c == ' ') {
                    lines.push_back({pos, n - 1});
                    pos += n;
                } else if (lastBlank > 0) {
                    lines.push_back({pos, lastBlank});
                    pos += lastBlank;
                } else {
                    lines.push_back({pos, n - 1});
                    pos += n - 1;
                }
                break;
            }
            if (c == ' ' && i > 0)
                lastBlank = i;
        }
    }
    return lines;
}

PrintPlan paginate(std::size_t lineCount, int linesPerPage, PageRange range)
{
    const int perPage = std::max(linesPerPage, 1);
    const int first = std::max(range.first, 1);
    // A last page of 0 or below means that there is no end.
    const int last = range.last > 0 ? range.last : INT_MAX;

    PrintPlan plan;
    int sheet = 0;
    int page = 1;
    int counter = 0;
    for (std::size_t line = 0; line < lineCount; ++line) {
        if (counter == perPage) {
            if (page < first || page > last) {
                // The page before the range ends: the line opens the range's first page, which is the sheet
                // still open because nothing has been printed on it.
                if (page + 1 == first)
                    plan.lines.push_back({line, sheet, 0});
                ++page;
                counter = 1;
            } else if (page == last) {
                // The range's last page is full, so the remaining lines all lie beyond the range.
                break;
            } else {
                ++sheet;
                plan.lines.push_back({line, sheet, 0});
                ++page;
                counter = 1;
            }
        } else {
            if (page >= first && page <= last)
                plan.lines.push_back({line, sheet, counter});
            ++counter;
        }
    }
    // When the range starts past the end of the report, no lines are placed, but there is still
    // one sheet.
    plan.sheetCount = sheet + 1;
    return plan;
}

} // namespace report
