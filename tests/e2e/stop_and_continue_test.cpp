// Stopped, the program gives the terminal back as it was; continued, it
// holds it again, draws the menu again and goes on where it was.
#include <signal.h>

#include "tests/e2e/conditions.h"
#include "tests/e2e/menu_run.h"
#include "tests/e2e/output_checks.h"
#include "tests/e2e/typical_menu.h"

namespace {

// Ctrl-Z typed; while the menu is stopped the shell clears the screen and
// the window grows. Continued, the menu shows whole on the larger screen,
// the bar where it was, and nothing is sent past its edges.
TEST(StopAndContinue, SuspendGivesTheTerminalBackAndContinueRepaints)
{
    PtyTerminal terminal;
    start_over_prefilled_screen(terminal, typical_menu_args());
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1)))
        << screen_mismatches(terminal, typical_menu(1));
    terminal.send("\x1b[B");
    ASSERT_TRUE(menu_shows(terminal, typical_menu(2)));

    terminal.send("\x1a");
    ASSERT_TRUE(terminal.wait_stopped()) << terminal.status_text();
    terminal.sync();
    EXPECT_TRUE(given_back(terminal));
    EXPECT_EQ("", screen_mismatches(terminal, typical_menu(2)));

    terminal.write_from_outside("\x1b[H\x1b[2J");
    terminal.resize(40, 100);
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    EXPECT_TRUE(menu_shows(terminal, typical_menu(2), blank_cell))
        << screen_mismatches(terminal, typical_menu(2), blank_cell) << terminal.status_text();
    EXPECT_EQ(first_position_outside(terminal.output().substr(continued), 40, 100), "");

    terminal.send("\x1b[B");
    EXPECT_TRUE(menu_shows(terminal, typical_menu(3), blank_cell))
        << screen_mismatches(terminal, typical_menu(3), blank_cell);
    EXPECT_TRUE(ends_with(terminal, "\r", 3));
}

// SIGSTOP cannot be caught: the terminal stays as it was set, and after
// SIGCONT the program repaints and takes keys again.
TEST(StopAndContinue, StoppedWithoutWarning)
{
    PtyTerminal terminal(25, 80);
    ASSERT_NO_FATAL_FAILURE(start_menu(terminal, typical_menu_args()));

    terminal.signal(SIGSTOP);
    ASSERT_TRUE(terminal.wait_stopped(5000)) << terminal.status_text();
    terminal.send("\033[B");  // typed while stopped: waits in the terminal
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    EXPECT_TRUE(read_until(terminal, continued, box_corner)) << "no repaint after continuing";
    settle(terminal);

    EXPECT_TRUE(ends_with(terminal, "\r", 2));
}

// Stopped by a sent SIGTSTP after a shrink: the terminal is given back
// while stopped too.
TEST(StopAndContinue, AfterAShrink)
{
    PtyTerminal terminal(25, 80);
    ASSERT_NO_FATAL_FAILURE(start_menu(terminal, typical_menu_args()));
    shrink_until_nothing_shows(terminal);
    terminal.signal(SIGTSTP);
    ASSERT_TRUE(terminal.wait_stopped(5000)) << terminal.status_text();
    read_for(terminal, 200);
    EXPECT_TRUE(given_back(terminal, Sent::cut));
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    EXPECT_TRUE(read_until(terminal, continued, "\033[H"));  // holds the terminal again
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
}

// Suspended on a terminal that stopped reading: the menu stops at once,
// and after it is continued a signal still ends it.
TEST(StopAndContinue, OutputStalled)
{
    PtyTerminal terminal(50, 200);
    ASSERT_NO_FATAL_FAILURE(start_menu(terminal, wide_menu()));
    stall_the_output(terminal);
    terminal.signal(SIGTSTP);  // sent, not typed: typing it would flush the output
    ASSERT_TRUE(terminal.wait_stopped(2000)) << terminal.status_text();
    EXPECT_TRUE(given_back(terminal, Sent::stalled));
    terminal.signal(SIGCONT);
    read_for(terminal, 300);  // stalled again by the repaint
    terminal.signal(SIGTERM);
    ASSERT_TRUE(terminal.wait_exit(2000)) << "still running";
    EXPECT_EQ(terminal.term_signal(), SIGTERM) << terminal.status_text();
    EXPECT_TRUE(given_back(terminal, Sent::cut));
}

}  // namespace
