// The clock adapter and the wait, on the real clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "input/clock.h"
#include "input/clock_posix.h"
#include "screen/signals_posix.h"

namespace {

// The wait wakes for the clock's next second; the reading taken then must
// already be that second, or every time-out comes a second late.
TEST(ClockPosix, ReadingAfterTheWakeIsTheSecondItWokeFor)
{
    for (int run = 0; run < 10; ++run) {
        clock_seconds before = read_clock();
        int ms = milliseconds_to_next_second();
        if (read_clock() != before)
            continue;  // the second turned in between: not a wait for the next one
        wait_readable(-1, ms);
        clock_seconds after = read_clock();
        timespec woke{};
        clock_gettime(CLOCK_REALTIME, &woke);
        EXPECT_GE(after, before + 1) << "woke " << woke.tv_nsec / 1000 << " us into a second";
        printf("woke %ld us after the second turned; reading %+d\n", woke.tv_nsec / 1000,
               after - before);
    }
}

}  // namespace
