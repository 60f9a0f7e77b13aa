/*
 * Compares calendar_seconds with the host's timegm for every day from 1980 to 2099, at its first
 * and last second. The two count from different starts, 2040 and 1970, so the host's value for the
 * start of 2040 is subtracted before comparing.
 */
#include "input/calendar_seconds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

namespace {

// The host's own calendar, as seconds since 1970.
int64_t host_seconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return static_cast<int64_t>(timegm(&time));
}

int days_in_month(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

TEST(CalendarSeconds, CountsFromTheStartOf2040)
{
    EXPECT_EQ(calendar_seconds(2040, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(calendar_seconds(2040, 1, 1, 0, 0, 1), 1);
    EXPECT_EQ(calendar_seconds(2039, 12, 31, 23, 59, 59), -1);
}

TEST(CalendarSeconds, AgreesWithTheHostCalendarOnEveryDayDosKeeps)
{
    const int64_t origin = host_seconds(2040, 1, 1, 0, 0, 0);
    for (int year = 1980; year <= 2099; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= days_in_month(year, month); ++day) {
                ASSERT_EQ(calendar_seconds(year, month, day, 0, 0, 0),
                          host_seconds(year, month, day, 0, 0, 0) - origin)
                    << year << '-' << month << '-' << day;
                // With midnight checked above, this shows that the time of day adds up to 86399
                // seconds without disturbing the date.
                ASSERT_EQ(calendar_seconds(year, month, day, 23, 59, 59),
                          host_seconds(year, month, day, 23, 59, 59) - origin)
                    << year << '-' << month << '-' << day;
            }
}

TEST(CalendarSeconds, LeavesRoomForTheTimeOutAtBothEnds)
{
    // Sixty years with 15 leap days lie on each side of 2040: 21915 days, or 1893456000 seconds,
    // against a 32-bit limit of 2147483647.
    EXPECT_GT(calendar_seconds(1980, 1, 1, 0, 0, 0), INT32_MIN);
    EXPECT_LT(int64_t{calendar_seconds(2099, 12, 31, 23, 59, 59)} + 300, int64_t{INT32_MAX});
}

}  // namespace
