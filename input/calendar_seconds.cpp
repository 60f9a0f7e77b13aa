/*
 * Turns a date and time into signed seconds: days are counted from 1980, then moved to the 2040
 * origin before the multiplication, which would otherwise overflow.
 */
#include "input/calendar_seconds.h"

#include <cstdint>

namespace {

constexpr uint16_t days_before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int32_t days_from_1980_to_2040 = 60 * 365 + 15;

}  // namespace

clock_seconds calendar_seconds(int year, int month, int day, int hour, int minute, int second)
{
    // Every fourth year from 1980 is a leap year up to 2099: 2000 is one.
    uint32_t years = static_cast<uint32_t>(year - 1980);
    // Adding 3 counts only earlier years' leap days: 1 for 1981, still 1 for 1984.
    int32_t days = static_cast<int32_t>(years * 365 + (years + 3) / 4);
    days += days_before_month[static_cast<unsigned>(month - 1) % 12] + (day - 1);
    if (month > 2 && years % 4 == 0)
        ++days;
    days -= days_from_1980_to_2040;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}
