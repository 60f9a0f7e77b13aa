// Every way the menu ends leaves the terminal as it was found and the box
// on the screen (stopping and continuing: stop_and_continue_test.cpp).
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

// A case ends the menu either by typed keys or by a signal: sig 0 means that keys are sent. An
// exit_code of -1 makes the test look at killed_by instead, which is not read for the other cases.
struct WayOut {
    const char* name;
    std::string keys;  // typed, or
    int sig;           // sent to the program
    int exit_code;     // -1: killed by the signal
    int killed_by;
};

void PrintTo(const WayOut& c, std::ostream* os)
{
    *os << c.name;
}

// The test moves the bar to option 2 first, so Enter gives 2, while the function key gives 3
// wherever the bar is. Ctrl-C and Ctrl-Backslash are typed as bytes, and the terminal turns them
// into signals. The last three cases send the signal straight to the program.
const WayOut ways_out[] = {
    {"Enter", "\r", 0, 2, 0},
    {"FunctionKey", "\x1bOR", 0, 3, 0},
    {"Escape", "\x1b", 0, 255, 0},
    {"CtrlC", "\x03", 0, -1, SIGINT},
    {"CtrlBackslash", "\x1c", 0, -1, SIGQUIT},
    {"Sigterm", "", SIGTERM, -1, SIGTERM},
    {"Sighup", "", SIGHUP, -1, SIGHUP},
    {"Sigint", "", SIGINT, -1, SIGINT},
};

class WaysOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, RestoreTheTerminalAndLeaveTheBox)
{
    const WayOut& c = GetParam();
    PtyTerminal terminal;
    start_over_prefilled_screen(terminal, typical_menu_args());
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1)))
        << screen_mismatches(terminal, typical_menu(1));
    terminal.send("\x1b[B");
    ASSERT_TRUE(menu_shows(terminal, typical_menu(2)))
        << screen_mismatches(terminal, typical_menu(2));

    if (c.sig != 0)
        terminal.signal(c.sig);
    else
        terminal.send(c.keys);
    ASSERT_TRUE(terminal.wait_exit()) << "still " << terminal.status_text();
    if (c.exit_code >= 0) {
        EXPECT_TRUE(terminal.exited()) << terminal.status_text();
        EXPECT_EQ(terminal.exit_code(), c.exit_code);
    } else {
        EXPECT_TRUE(terminal.signaled()) << terminal.status_text();
        EXPECT_EQ(terminal.term_signal(), c.killed_by) << terminal.status_text();
    }
    EXPECT_TRUE(given_back(terminal));
    EXPECT_EQ("", screen_mismatches(terminal, typical_menu(2)));
}

INSTANTIATE_TEST_SUITE_P(Cases, WaysOut, ::testing::ValuesIn(ways_out),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaysOut, TerminalModeWhileWaiting)
{
    PtyTerminal terminal;
    terminal.start(pickmenu_launch(typical_menu_args()));
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell));
    termios mode = terminal.termios_now();
    EXPECT_EQ(mode.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_NE(mode.c_lflag & ISIG, 0u);
    EXPECT_EQ(mode.c_iflag & IXON, 0u);
    EXPECT_NE(mode.c_iflag & ICRNL, 0u);  // keys typed past the choice keep their line ends
    terminal.send("\r");
    EXPECT_TRUE(terminal.wait_exit());
}

// The terminal going away (its window closed) ends the menu, not leaves it
// waiting on a terminal that is no more.
TEST(WaysOut, HangUpEndsTheMenu)
{
    PtyTerminal terminal(25, 80);
    terminal.start(pickmenu_launch(typical_menu_args()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    settle(terminal);
    // Only the end itself is checked, not whether it comes by an exit code or a signal.
    terminal.hang_up();
    EXPECT_TRUE(terminal.wait_exit(5000)) << "still running";
}

}  // namespace
