#include <signal.h>

#include "tests/hostile/program_run.h"

namespace {

// Ctrl-C typed on the terminal breaks the menu as the platform does: the
// default end by SIGINT, after the terminal is given back.
TEST(BreakAndHangUp, CtrlCEndsTheMenuBySigint)
{
    PtyTerminal terminal(25, 80);
    terminal.start(program_launch(three_options()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    terminal.send("\033[B\x03");
    EXPECT_TRUE(terminal.wait_exit(10000)) << "still running";
    EXPECT_EQ(terminal.term_signal(), SIGINT) << terminal.status_text();
    EXPECT_TRUE(left_usable(terminal));
}

// Ctrl-Z stops it with the terminal given back; continued, it goes on.
TEST(BreakAndHangUp, CtrlZSuspends)
{
    PtyTerminal terminal(25, 80);
    terminal.start(program_launch(three_options()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    terminal.send("\x1A");
    ASSERT_TRUE(terminal.wait_stopped(5000)) << terminal.status_text();
    EXPECT_EQ("", terminal.termios_changes());
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    EXPECT_TRUE(read_until(terminal, continued, box_corner));
    EXPECT_TRUE(ends_with(terminal, "\033[A\r", 3));
}

// The terminal going away (its window closed) ends the menu, not leaves it
// waiting on a terminal that is no more.
TEST(BreakAndHangUp, HangUpEndsTheMenu)
{
    PtyTerminal terminal(25, 80);
    terminal.start(program_launch(three_options()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    settle(terminal);
    terminal.hang_up();
    EXPECT_TRUE(terminal.wait_exit(5000)) << "still running";
}

}  // namespace
