#include "report/printlayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lineTexts(std::string_view text, int charsPerLine)
{
    std::vector<std::string> texts;
    for (const report::LineSpan& span : report::breakLines(text, charsPerLine))
        texts.emplace_back(text.substr(span.start, span.length));
    return texts;
}

using Lines = std::vector<std::string>;

TEST(PrintLayout, BreaksLines)
{
    struct Case {
        const char* name;
        std::string text;
        int charsPerLine;
        Lines expected;
    };
    const Case cases[] = {
        {"crlf_ends_lines", "ab\r\ncd\r\n", 10, {"ab", "cd"}},
        {"empty_lines_kept", "\r\nab\r\n\r\ncd", 10, {"", "ab", "", "cd"}},
        {"lone_cr_and_lf_end_lines", "ab\rcd\nef", 10, {"ab", "cd", "ef"}},
        {"empty_text", "", 10, {}},
        {"fits_exactly", "abcd", 5, {"abcd"}},
        {"line_end_at_the_cut", "abcd\r\nef", 5, {"abcd", "ef"}},
        // Cut at the last blank; the continuation line begins with it.
        {"break_at_last_blank", "the quick brown fox", 12, {"the quick", " brown fox"}},
        // A blank exactly at the cut is dropped.
        {"blank_at_the_cut", "abcd efgh", 5, {"abcd", "efgh"}},
        // One long word: cut hard, no character lost.
        {"long_word_cut", "abcdefghij", 5, {"abcd", "efgh", "ij"}},
        // A continuation line's leading blank is no break point, or the line would never advance.
        {"leading_blank_not_a_break", " abcdefgh", 5, {" abc", "defg", "h"}},
        {"tabs_count_as_characters", "\tab\tcd", 4, {"\tab", "\tcd"}},
        {"narrowest_width", "abc", 1, {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(c.text, c.charsPerLine), c.expected) << c.name;
}

TEST(PrintLayout, WrapsLinesWiderThanAHundredTwentySevenCharacters)
{
    // A wide printer: 200 characters per line. Nothing is cut at 127 and nothing is lost.
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "word" + std::to_string(i % 10) + " ";
    text += "\r\n" + std::string(450, 'x');
    const Lines lines = lineTexts(text, 200);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].size(), 197u); // 32 words of six characters and "word2", before the blank at 197
    EXPECT_EQ(lines[1].substr(0, 6), " word3");
    EXPECT_EQ(lines[3], std::string(199, 'x'));
    EXPECT_EQ(lines[4], std::string(450 - 398, 'x'));
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    std::string expected = text;
    expected.erase(expected.find("\r\n"), 2);
    EXPECT_EQ(joined, expected);
}

struct Sheet {
    std::vector<std::size_t> lines; // printed lines, from 1
};

std::vector<Sheet> sheets(std::size_t lineCount, int linesPerPage, report::PageRange range)
{
    const report::PrintPlan plan = report::paginate(lineCount, linesPerPage, range);
    std::vector<Sheet> result(static_cast<std::size_t>(plan.sheetCount));
    for (const report::PlacedLine& placed : plan.lines) {
        Sheet& sheet = result.at(static_cast<std::size_t>(placed.sheet));
        EXPECT_EQ(placed.slot, static_cast<int>(sheet.lines.size())) << "lines fill a sheet from the top";
        sheet.lines.push_back(placed.line + 1);
    }
    return result;
}

std::vector<std::size_t> range(std::size_t from, std::size_t to)
{
    std::vector<std::size_t> numbers;
    for (std::size_t i = from; i <= to; ++i)
        numbers.push_back(i);
    return numbers;
}

TEST(PrintLayout, PaginatesWholeReport)
{
    const std::vector<Sheet> printed = sheets(100, 40, {});
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].lines, range(1, 40));
    EXPECT_EQ(printed[1].lines, range(41, 80));
    EXPECT_EQ(printed[2].lines, range(81, 100));
}

TEST(PrintLayout, PrintsOnlyThePagesOfTheRange)
{
    struct Case {
        const char* name;
        report::PageRange pages;
        std::vector<std::vector<std::size_t>> expected;
    };
    const Case cases[] = {
        {"second_page", {2, 2}, {range(41, 80)}}, {"first_page", {1, 1}, {range(1, 40)}},
        {"last_page", {3, 3}, {range(81, 100)}},  {"from_second_to_end", {2, 0}, {range(41, 80), range(81, 100)}},
        {"beyond_the_report", {4, 5}, {{}}},
    };
    for (const Case& c : cases) {
        const std::vector<Sheet> printed = sheets(100, 40, c.pages);
        ASSERT_EQ(printed.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < printed.size(); ++i)
            EXPECT_EQ(printed[i].lines, c.expected[i]) << c.name << " sheet " << i;
    }
}

TEST(PrintLayout, GeometryHasOneInchMarginsOnThePaper)
{
    // A4 at 600 dpi with a 1/6-inch unprintable edge; a 12-point fixed-pitch font.
    const report::PrintGeometry g = report::computePrintGeometry({600, 600, 100, 100, 4960, 7016, 100, 60});
    EXPECT_EQ(g.left, 500);
    EXPECT_EQ(g.top, 500);
    EXPECT_EQ(g.textWidth, 3760);
    EXPECT_EQ(g.textHeight, 5816);
    EXPECT_EQ(g.charsPerLine, 62);
    EXPECT_EQ(g.linesPerPage, 58);

    // Paper smaller than its margins, or no font metrics: still a usable layout.
    const report::PrintGeometry tiny = report::computePrintGeometry({600, 600, 0, 0, 1000, 1000, 0, 0});
    EXPECT_GE(tiny.charsPerLine, 2);
    EXPECT_GE(tiny.linesPerPage, 1);
    EXPECT_GE(tiny.lineHeight, 1);
}

// A driver reporting absurd numbers (a resolution beyond 1e9 dpi) overflowed int in 2 * dpi (UBSan in the
// sanitizer run); what the printer reports is clamped, and the layout stays one that prints.
TEST(PrintLayout, GeometryClampsAbsurdPrinterMetrics)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const report::PrinterMetrics cases[] = {
        {kMax, kMax, 0, 0, kMax, kMax, 100, 60},
        {kMin, kMin, kMax, kMax, kMin, kMin, kMin, kMin},
        {1'500'000'000, 1'500'000'000, -kMax, -kMax, 2'000'000'000, 2'000'000'000, kMax, kMax},
    };
    for (const auto& metrics : cases) {
        const report::PrintGeometry g = report::computePrintGeometry(metrics);
        EXPECT_LE(std::abs(static_cast<long long>(g.left)), 2LL * report::kMaxPrinterMetric);
        EXPECT_LE(std::abs(static_cast<long long>(g.textWidth)), 3LL * report::kMaxPrinterMetric);
        EXPECT_GE(g.charsPerLine, 2);
        EXPECT_GE(g.linesPerPage, 1);
        EXPECT_GE(g.lineHeight, 1);
    }
    const report::PrintGeometry huge = report::computePrintGeometry(cases[0]);
    EXPECT_EQ(huge.left, report::kMaxPrinterMetric);
    EXPECT_EQ(huge.textWidth, -report::kMaxPrinterMetric);
}

} // namespace
