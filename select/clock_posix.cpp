#include "select/clock.h"
#include "select/clock_posix.h"

#include <cstdint>
#include <ctime>

namespace {
// Counted from the start of the process, so 32 bits last past 2038.
const time_t base = time(nullptr);
bool run_out = false;
}  // namespace

clock_seconds read_clock()
{
    if (run_out)
        return INT32_MAX;
    return static_cast<clock_seconds>(time(nullptr) - base);
}

void run_clock_out()
{
    run_out = true;
}

int milliseconds_to_next_second()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // One millisecond late, so that the second has surely turned.
    return static_cast<int>(1000 - now.tv_nsec / 1000000) + 1;
}
