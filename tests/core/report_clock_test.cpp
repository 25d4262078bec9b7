/*
 * Checks report::sourceDateEpoch, which reads a SOURCE_DATE_EPOCH string into broken-down UTC time
 * or refuses it, and report::fixedClock, which returns one time on every call. Results are
 * compared as text made by isoDate, with an empty string for a refusal.
 */
#include "report/clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string isoDate(const std::tm& t)
{
    char text[64];
    // std::tm counts years from 1900 and months from 0, so both are shifted back before printing.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

} // namespace

// SOURCE_DATE_EPOCH as the reproducible builds convention writes it, and what must not pass for it.
TEST(Clock, SourceDateEpochIsSecondsSince1970InUtc)
{
    const struct {
        const char* value;
        const char* expected; // empty: refused
    } cases[] = {
        {"0", "1970-01-01 00:00:00"},
        {"1767225600", "2026-01-01 00:00:00"},
        {" \t86399", "1970-01-01 23:59:59"},
        {"+60", "1970-01-01 00:01:00"},
        {"-0", "1970-01-01 00:00:00"},
        {"", ""},
        {"   ", ""},
        {"-1", ""},
        {"+-5", ""},
        {"--5", ""},
        {"12x", ""},
        {"12 ", ""},
        {"0x10", ""},
        {"1e9", ""},
        {"99999999999999999999", ""},
        {"9223372036854775807", ""}, // beyond the calendar gmtime can give
    };
    for (const auto& row : cases) {
        const auto when = report::sourceDateEpoch(row.value);
        // A refused value yields no time, which becomes the empty string that the refused rows
        // expect.
        const std::string got = when ? isoDate(*when) : std::string();
        EXPECT_EQ(got, row.expected) << '"' << row.value << '"';
    }
}

TEST(Clock, AFixedClockKeepsItsTime)
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 5;
    const report::Clock clock = report::fixedClock(when);
    EXPECT_EQ(isoDate(clock()), "2026-12-05 00:00:00");
    // The second call must give the same text, so the clock does not advance between calls.
    EXPECT_EQ(isoDate(clock()), "2026-12-05 00:00:00");
}
