#include "select/clock.h"
#include "select/clock_posix.h"

#include <ctime>

namespace {
// Counted from the start of the process, so 32 bits last past 2038.
const time_t base = time(nullptr);
}  // namespace

clock_seconds read_clock()
{
    return static_cast<clock_seconds>(time(nullptr) - base);
}

int milliseconds_to_next_second()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // One millisecond late, so that the second has surely turned.
    return static_cast<int>(1000 - now.tv_nsec / 1000000) + 1;
}
