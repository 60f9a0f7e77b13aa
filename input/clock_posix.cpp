#include "input/clock.h"
#include "input/clock_posix.h"

#include <cstdint>
#include <ctime>

namespace {

// time() lags the calendar clock by up to a tick; readings and the wake-ups
// for the next second must come from one clock, or a wake reads the old second.
time_t calendar_now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

// Counted from the start of the process, so 32 bits last past 2038.
const time_t base = calendar_now();

}  // namespace

// A step of the clock too far for 32 bits reads as far as they go.
clock_seconds read_clock()
{
    time_t elapsed = calendar_now() - base;
    if (elapsed > INT32_MAX)
        return INT32_MAX;
    if (elapsed < INT32_MIN)
        return INT32_MIN;
    return static_cast<clock_seconds>(elapsed);
}

int milliseconds_to_next_second()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // One millisecond late, so that the second has surely turned.
    return static_cast<int>(1000 - now.tv_nsec / 1000000) + 1;
}
