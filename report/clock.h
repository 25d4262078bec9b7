// The date and time stamped on what the program makes: the report's heading, the banner of the empty report
// window and the default name of a saved or printed report. The core never reads the system clock itself:
// it is handed a Clock, the desktop program the system's, tests and SOURCE_DATE_EPOCH a fixed one.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string_view>

namespace report {

// The date and time to stamp, asked once for each report, banner or file name.
using Clock = std::function<std::tm()>;

// The local time now.
Clock systemClock();
// Always `when`.
Clock fixedClock(const std::tm& when);

// The time a SOURCE_DATE_EPOCH value names, in UTC: seconds since 1970, written as a whole number of 0 or
// more (leading white space and a sign allowed, as strtoll reads it). Nothing for any other text, or for a
// number the calendar cannot hold.
std::optional<std::tm> sourceDateEpoch(std::string_view seconds);

} // namespace report
