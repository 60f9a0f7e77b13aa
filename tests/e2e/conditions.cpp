/*
 * Puts a running menu into states where screen room or output runs out; the two helpers that
 * disturb it need start_menu to have succeeded first.
 */
#include "tests/e2e/conditions.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "tests/e2e/menu_run.h"

void start_menu(PtyTerminal& terminal, const std::vector<std::string>& args)
{
    terminal.start(pickmenu_launch(args));
    // A failed ASSERT only returns from this helper, so callers must check for the fatal failure
    // themselves.
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    settle(terminal);
}

void shrink_until_nothing_shows(PtyTerminal& terminal)
{
    terminal.resize(6, 80);  // the box is on rows 9 to 16
    settle(terminal);
}

std::vector<std::string> wide_menu()
{
    std::vector<std::string> args = {"20", "100", "1", "14", "Wide"};
    for (int i = 0; i < 10; ++i)
        args.push_back(std::string(150, static_cast<char>('a' + i)));
    return args;
}

void stall_the_output(PtyTerminal& terminal)
{
    terminal.stop_reading();
    // Standard signals do not queue, so the 2 ms pauses let separate repaints happen.
    for (int i = 0; i < 300; ++i) {
        terminal.signal(SIGWINCH);
        usleep(2000);
    }
    read_for(terminal, 300);
}
