#include <signal.h>

#include "tests/hostile/program_run.h"

namespace {

// Ctrl-C typed on the terminal breaks the menu as the platform does: the
// default end by SIGINT, after the terminal is given back.
TEST(BreakAndHangUp, CtrlCEndsTheMenuBySigint)
{
    TerminalRun run = start_on_terminal(three_options(), 25, 80);
    ASSERT_TRUE(read_until(run, 0, box_corner));
    type(run, "\033[B\x03");
    Ending e = finish(run);
    EXPECT_FALSE(e.timed_out);
    EXPECT_EQ(e.signal, SIGINT);
    EXPECT_TRUE(left_usable(run));
}

// Ctrl-Z stops it with the terminal given back; continued, it goes on.
TEST(BreakAndHangUp, CtrlZSuspends)
{
    TerminalRun run = start_on_terminal(three_options(), 25, 80);
    ASSERT_TRUE(read_until(run, 0, box_corner));
    type(run, "\x1A");
    ASSERT_TRUE(wait_until_stopped(run));
    EXPECT_TRUE(modes_restored(run));
    kill(run.program, SIGCONT);
    size_t continued = run.output.size();
    EXPECT_TRUE(read_until(run, continued, box_corner));
    EXPECT_TRUE(ends_with(run, "\033[A\r", 3));
}

// The terminal going away (its window closed) ends the menu, not leaves it
// waiting on a terminal that is no more.
TEST(BreakAndHangUp, HangUpEndsTheMenu)
{
    TerminalRun run = start_on_terminal(three_options(), 25, 80);
    ASSERT_TRUE(read_until(run, 0, box_corner));
    settle(run);
    pid_t program = run.program;
    hang_up(run);
    EXPECT_TRUE(wait_until_gone(program));
    Ending e = finish(run);
    EXPECT_FALSE(e.timed_out);
}

}  // namespace
