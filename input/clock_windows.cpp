/*
 * Takes the system time in 100 ns ticks and derives both the seconds since the first reading and
 * the wait for the next.
 */
#include "input/clock.h"
#include "input/clock_windows.h"

#include <windows.h>

#include <cstdint>

namespace {

constexpr uint64_t ticks_per_second = 10000000;  // 100 ns each
constexpr uint64_t ticks_per_millisecond = 10000;

uint64_t calendar_ticks()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return uint64_t(now.dwHighDateTime) << 32 | now.dwLowDateTime;
}

}  // namespace

clock_seconds read_clock()
{
    // Counted from the first reading, so 32 bits last for decades.
    static const uint64_t first = calendar_ticks() / ticks_per_second;
    return clock_seconds(calendar_ticks() / ticks_per_second - first);
}

unsigned long milliseconds_to_next_second()
{
    uint64_t rest = ticks_per_second - calendar_ticks() % ticks_per_second;
    // Rounded up so a wake never comes early: one tick left gives 1 ms, a full second 1000.
    return (unsigned long)((rest + ticks_per_millisecond - 1) / ticks_per_millisecond);
}
