#include <signal.h>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/output_checks.h"
#include "tests/e2e/typical_menu.h"

namespace {

// Stopped from the keyboard's suspend signal, the program hands the terminal
// back as it was; continued, it draws the menu again and goes on.
TEST(StopAndContinue, SuspendGivesTheTerminalBack)
{
    PtyTerminal terminal(25, 80);
    terminal.start(pickmenu_launch(typical_menu_args()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    settle(terminal);
    terminal.send("\033[B");
    settle(terminal);

    terminal.signal(SIGTSTP);
    ASSERT_TRUE(terminal.wait_stopped(5000)) << terminal.status_text();
    read_for(terminal, 200);
    EXPECT_EQ("", terminal.termios_changes());
    EXPECT_TRUE(colours_reset_at_end(terminal.output()));

    terminal.resize(40, 100);  // while stopped
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    EXPECT_TRUE(read_until(terminal, continued, box_corner)) << "no repaint after continuing";
    settle(terminal);
    EXPECT_EQ(first_position_outside(terminal.output().substr(continued), 40, 100), "");

    EXPECT_TRUE(ends_with(terminal, "\033[B\r", 3));  // the bar was on option 2 before the stop
}

// SIGSTOP cannot be caught: the terminal stays as it was set, and after
// SIGCONT the program repaints and takes keys again.
TEST(StopAndContinue, StoppedWithoutWarning)
{
    PtyTerminal terminal(25, 80);
    terminal.start(pickmenu_launch(typical_menu_args()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    settle(terminal);

    terminal.signal(SIGSTOP);
    ASSERT_TRUE(terminal.wait_stopped(5000)) << terminal.status_text();
    terminal.send("\033[B");  // typed while stopped: waits in the terminal
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    EXPECT_TRUE(read_until(terminal, continued, box_corner)) << "no repaint after continuing";
    settle(terminal);

    EXPECT_TRUE(ends_with(terminal, "\r", 2));
}

}  // namespace
