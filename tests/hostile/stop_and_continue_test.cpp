#include <signal.h>

#include "tests/hostile/program_run.h"

namespace {

// Stopped from the keyboard's suspend signal, the program hands the terminal
// back as it was; continued, it draws the menu again and goes on.
TEST(StopAndContinue, SuspendGivesTheTerminalBack)
{
    TerminalRun run = start_on_terminal(three_options(), 25, 80);
    ASSERT_TRUE(read_until(run, 0, box_corner));
    settle(run);
    type(run, "\033[B");
    settle(run);

    kill(run.program, SIGTSTP);
    ASSERT_TRUE(wait_until_stopped(run));
    read_for(run, 200);
    EXPECT_TRUE(modes_restored(run));
    EXPECT_TRUE(colours_reset_at_end(run.output));

    resize(run, 40, 100);  // while stopped
    size_t continued = run.output.size();
    kill(run.program, SIGCONT);
    EXPECT_TRUE(read_until(run, continued, box_corner)) << "no repaint after continuing";
    settle(run);
    EXPECT_EQ(first_position_outside(run.output.substr(continued), 40, 100), "");

    EXPECT_TRUE(ends_with(run, "\033[B\r", 3));  // the bar was on option 2 before the stop
}

// SIGSTOP cannot be caught: the terminal stays as it was set, and after
// SIGCONT the program repaints and takes keys again.
TEST(StopAndContinue, StoppedWithoutWarning)
{
    TerminalRun run = start_on_terminal(three_options(), 25, 80);
    ASSERT_TRUE(read_until(run, 0, box_corner));
    settle(run);

    kill(run.program, SIGSTOP);
    ASSERT_TRUE(wait_until_stopped(run));
    type(run, "\033[B");  // typed while stopped: waits in the terminal
    size_t continued = run.output.size();
    kill(run.program, SIGCONT);
    EXPECT_TRUE(read_until(run, continued, box_corner)) << "no repaint after continuing";
    settle(run);

    EXPECT_TRUE(ends_with(run, "\r", 2));
}

}  // namespace
