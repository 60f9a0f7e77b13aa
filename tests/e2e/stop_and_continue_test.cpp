// Stopped, the program gives the terminal back as it was; continued, it
// holds it again, draws the menu again and goes on where it was. Stopped,
// it still ends on a signal as any stopped program does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/e2e/conditions.h"
#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"
#include "tests/support/output_checks.h"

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

// The job under a job-control shell, the menu's own arguments after it.
Launch menu_under_bash(const std::string& script)
{
    Launch launch;
    launch.argv = {"/bin/bash", "-c", "set -m; " + script, PICKMENU_PATH};
    for (const std::string& arg : typical_menu_args())
        launch.argv.push_back(arg);
    return launch;
}

// Once the job $p has ended, its exit code as the shell has it.
const std::string then_its_code =
    "for i in $(seq 20); do kill -0 $p 2>/dev/null || break; sleep 0.1; done; wait $p; "
    "echo \"code $?\"";

// Whether the process has ended (gone, or a zombie not yet reaped).
bool process_ended(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    size_t at = line.rfind(')');
    return at != std::string::npos && at + 2 < line.size() && line[at + 2] == 'Z';
}

// A menu stopped with Ctrl-Z, the shell back in the foreground, ends on a
// terminating signal as any stopped program does once continued: in the
// background it must not stop again for the terminal first.
TEST(StopAndContinue, StoppedMenuEndsOnATerminatingSignal)
{
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        SCOPED_TRACE(strsignal(sig));
        PtyTerminal terminal;
        terminal.start(
            menu_under_bash("\"$0\" \"$@\"; echo \"stopped $? pid $(jobs -p %1).\"; kill -" +
                            std::to_string(sig) + " %1; kill -CONT %1; sleep 3"));
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        terminal.send("\x1a");  // Ctrl-Z
        ASSERT_TRUE(read_until(terminal, 0, ".\r\n")) << terminal.output();
        size_t at = terminal.output().find("stopped 148 pid ");
        ASSERT_NE(at, std::string::npos) << terminal.output();
        pid_t menu = static_cast<pid_t>(std::atoi(terminal.output().c_str() + at + 16));
        ASSERT_GT(menu, 0);
        EXPECT_TRUE(terminal.wait_until([&] { return process_ended(menu); }, 2000))
            << "still there";
        EXPECT_TRUE(terminal.wait_exit(5000));
        EXPECT_EQ(terminal.termios_changes(), "");
    }
}

// Started in the background, the menu stops before it draws anything
// (stopped for terminal output); kill ends it there.
TEST(StopAndContinue, BackgroundMenuStopsThenEndsOnKill)
{
    PtyTerminal terminal;
    Launch launch = menu_under_bash(
        "\"$0\" \"$@\" & p=$!; until jobs -l | grep -q 'Stopped (tty output)'; do sleep 0.1; "
        "done; echo stopped; kill %1; " +
        then_its_code);
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, "stopped")) << terminal.output();
    EXPECT_EQ(terminal.output().find(box_corner), std::string::npos) << "drawn from the background";
    EXPECT_TRUE(read_until(terminal, 0, "code 143")) << terminal.output();
    EXPECT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.termios_changes(), "");
}

}  // namespace
