// Where a time-out really ends: the POSIX clock adapter and wait, run as the
// selection loop runs them with no key typed, against a deadline a few
// seconds ahead instead of 300. Prints, for each run, how long after the
// deadline's second began the wait ended; beside it the same wait with
// time() as the reading, as the program once had it.
#include <cstdio>
#include <ctime>

#include "input/clock.h"
#include "input/clock_posix.h"
#include "screen/signals_posix.h"

namespace {

constexpr int time_out = 3;
constexpr int runs = 10;

double seconds_now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Milliseconds from the deadline's second to the end of the wait.
template <typename Reading>
double end_of_wait(Reading reading)
{
    timespec first{};
    clock_gettime(CLOCK_REALTIME, &first);
    long now = reading();
    long deadline = now + time_out;
    double deadline_second = static_cast<double>(first.tv_sec + time_out);
    while (now < deadline) {
        wait_readable(-1, milliseconds_to_next_second());
        now = reading();
    }
    return (seconds_now() - deadline_second) * 1000;
}

}  // namespace

int main()
{
    printf("time-out of %d s, %d runs: end of the wait after the deadline's second began\n",
           time_out, runs);
    printf("%4s %16s %16s\n", "run", "adapter (ms)", "time() (ms)");
    double worst = 0, worst_old = 0;
    for (int run = 1; run <= runs; ++run) {
        double adapter = end_of_wait([] { return static_cast<long>(read_clock()); });
        double old = end_of_wait([] { return static_cast<long>(time(nullptr)); });
        worst = adapter > worst ? adapter : worst;
        worst_old = old > worst_old ? old : worst_old;
        printf("%4d %16.3f %16.3f\n", run, adapter, old);
    }
    printf("latest %16.3f %16.3f\n", worst, worst_old);
    return 0;
}
