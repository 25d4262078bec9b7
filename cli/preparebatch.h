// "brevant-calc prepare --batch": many problems, one per line, each a JSON state object or the prepare
// options written as a line of text; one result per line out, bad lines reported by number, none skipped.
#pragma once

#include "cli/prepareoutput.h"

#include <ctime>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct BatchSettings {
    bool json = false; // one JSON object per line; otherwise a table
    TableFormat table = TableFormat::Tsv;
    std::string saveDir; // save each report there (empty: no)
    std::tm when{};      // the reports' date
};

// Runs every line of `in`. A line that is empty or starts with '#' is no problem and is passed over; the
// others count from 1 with the empty ones. Output: JSON objects ("brevant-problem" with its "line", or
// "brevant-error" for a line that could not be set up) or a table with a header; with a table, a bad
// line, a problem that could not be computed and each warning are one line on `err` naming the line
// number. Returns 0, or 1 when any line failed or was not computed.
int runBatch(std::istream& in, const BatchSettings& settings, std::ostream& out, std::ostream& err);

// A line split into words as a POSIX shell splits a simple command: blanks separate, '...' keeps its
// text as it is, "..." too except that a backslash escapes '"', '\\', '$' and '`', and a backslash elsewhere
// keeps the next character as it is. Nothing is expanded. No value and `error` set for a quote left open.
std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string& error);

} // namespace cli
