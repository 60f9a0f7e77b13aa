// The whole 300-second time-out on the real clock, measured against the
// second of the program's first reading.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <thread>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

double calendar_now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

TEST(TimeOutOnTheRealClock, EndsAsTheThreeHundredthSecondTurns)
{
    // Started just after a second turned, so that the first reading is that second.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::this_thread::sleep_for(std::chrono::nanoseconds(1000000000L - now.tv_nsec + 50000000L));
    PtyTerminal terminal;
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    double launched = calendar_now();
    terminal.start(pickmenu_launch(typical_menu_args()));
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));
    double shown = calendar_now();

    ASSERT_TRUE(terminal.wait_exit(310 * 1000)) << "still running";
    double ended = calendar_now();
    EXPECT_EQ(terminal.exit_code(), 0) << terminal.status_text();
    double first_second = static_cast<double>(static_cast<long>(launched));
    double last_second = static_cast<double>(static_cast<long>(shown));
    printf("ended %.3f s after the first reading's second (shown %.3f s after it)\n",
           ended - first_second, shown - first_second);
    // Not before the deadline's second, and well within the one after it.
    EXPECT_GE(ended, first_second + 300);
    EXPECT_LT(ended, last_second + 300 + 0.1);
}

}  // namespace
