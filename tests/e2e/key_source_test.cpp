// Where the keys come from: the terminal when standard input is elsewhere,
// standard input without a terminal, and what its end of file means.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

// A script's loop over the lines of a file: every menu takes its key from
// the terminal, and no line of the file is eaten as keys.
TEST(KeySource, WhileReadLoopKeepsItsInput)
{
    char dir[] = "/tmp/pickmenu-lines-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string lines = std::string(dir) + "/lines.txt";
    std::ofstream(lines) << "one\ntwo\nthree\n";

    PtyTerminal terminal;
    Launch launch;
    launch.argv = {"/bin/sh", "-c",
                   "while read l; do \"$0\" 12 40 1 14 \"$l\" Alpha Beta; echo \"$l -> $?\"; "
                   "done < \"$1\"",
                   PICKMENU_PATH, lines};
    terminal.start(launch);
    const struct {
        const char* line;
        const char* keys;
        const char* result;
    } menus[] = {
        {"one", "\r", "one -> 1"},
        {"two", "\x1b[B\r", "two -> 2"},
        {"three", "\x1b", "three -> 255"},
    };
    size_t from = 0;
    for (const auto& m : menus) {
        SCOPED_TRACE(m.line);
        ASSERT_TRUE(read_until(terminal, from, m.line));
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        terminal.send(m.keys);
        ASSERT_TRUE(read_until(terminal, from, m.result)) << terminal.output().substr(from);
        from = terminal.output().find(m.result, from);
    }
    EXPECT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.exit_code(), 0);
    std::remove(lines.c_str());
    rmdir(dir);
}

// Without a terminal, the end of standard input ends the wait at once with
// the time-out's exit code; the keys before it still count, in order.
TEST(KeySource, EndOfInputWithoutTerminalEndsAtOnce)
{
    const struct {
        const char* name;
        std::string keys;
        int exit_code;
    } cases[] = {
        {"nothing", "", 0},
        {"Down", "\x1b[B", 0},
        {"Down Enter", "\x1b[B\r", 2},
        {"End Up Enter", "\x1b[F\x1b[A\r", 2},
        {"a lone ESC", "\x1b", 255},
        {"F3", "\x1bOR", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Detached how;
        how.close_input_after_keys = true;
        auto start = std::chrono::steady_clock::now();
        DetachedRun run = run_without_terminal(pickmenu_command(typical_menu_args()), c.keys, how);
        auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(run.finished) << "killed after the time-out";
        ASSERT_TRUE(run.ending.exited) << "signal " << run.ending.term_signal;
        EXPECT_EQ(run.ending.exit_code, c.exit_code);
        EXPECT_LT(took, std::chrono::seconds(1));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
