#include "select/clock.h"
#include "select/clock_posix.h"

#include <ctime>

clock_seconds read_clock()
{
    // Counted from the first reading, so 32 bits last for decades past 2038.
    static const time_t base = time(nullptr);
    return static_cast<clock_seconds>(time(nullptr) - base);
}

int milliseconds_to_next_second()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // One millisecond late, so that the second has surely turned.
    return static_cast<int>(1000 - now.tv_nsec / 1000000) + 1;
}
