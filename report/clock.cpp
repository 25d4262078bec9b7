/*
 * Provides two Clocks, one reading the local time at each call and one returning a captured time.
 * It also parses SOURCE_DATE_EPOCH text into a UTC time, refusing anything but a whole number of 0
 * or more.
 */
#include "report/clock.h"

#include <charconv>

namespace report {

Clock systemClock()
{
    return [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // localtime_r fills a caller-owned struct, so concurrent calls don't share one static
        // buffer.
        localtime_r(&now, &local);
        return local;
    };
}

Clock fixedClock(const std::tm& when)
{
    return [when] { return when; };
}

std::optional<std::tm> sourceDateEpoch(std::string_view seconds)
{
    // Only leading white space is skipped. Trailing white space, as in "12 ", fails the check that
    // stop is the end of the text.
    std::size_t start = seconds.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return std::nullopt;
    bool negative = false;
    if (seconds[start] == '+' || seconds[start] == '-') {
        negative = seconds[start] == '-';
        ++start;
    }
    if (start == seconds.size() || seconds[start] < '0' || seconds[start] > '9')
        return std::nullopt;
    long long value = 0;
    const char* end = seconds.data() + seconds.size();
    // from_chars takes no '+' sign, so the sign is consumed above. A value too large for long long
    // gives an error and so nothing.
    const auto [stop, error] = std::from_chars(seconds.data() + start, end, value);
    // "-0" is 0; any other negative number is before 1970.
    if (error != std::errc() || stop != end || (negative && value != 0))
        return std::nullopt;
    const auto time = static_cast<std::time_t>(value);
    std::tm when{};
    // gmtime_r returns null for a time whose year the struct cannot hold.
    if (gmtime_r(&time, &when) == nullptr)
        return std::nullopt;
    return when;
}

} // namespace report
