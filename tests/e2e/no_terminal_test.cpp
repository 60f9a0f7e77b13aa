// No controlling terminal (a new session, keys from a pipe): nothing is
// shown, and the keys still choose.
#include <gtest/gtest.h>

#include "tests/e2e/menu_run.h"

namespace {

TEST(NoTerminal, KeysFromAPipeGiveTheRightExitCode)
{
    const struct {
        int options;
        std::string keys;
        bool close_after;
        int code;
    } cases[] = {
        {3, "\r", false, 1},
        {3, "\r", true, 1},
        {3, "\n", true, 1},  // a piped line
        {3, "\033[B\r", false, 2},
        {3, "\033[B\r", true, 2},
        {3, "0\033[A\r", false, 3},
        {3, "2\n", false, 3},
        {3, "\033OR", false, 3},
        {3, "\033[21~\r", true, 1},  // F10 with three options does nothing
        {10, "\033[21~", false, 10},
        {10, "9\r", true, 10},
        {3, "\033", true, 255},        // a lone ESC, then end of file
        {3, "\033", false, 255},       // a lone ESC, then a pause
        {3, "\033\033[B\r", true, 1},  // Alt-Down does nothing
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"12", "40", "1", "14", "Title"};
        for (int k = 1; k <= c.options; ++k)
            args.push_back("Option " + std::to_string(k));
        SCOPED_TRACE(testing::PrintToString(c.keys) + (c.close_after ? ", then end of file" : ""));
        DetachedRun r = run_detached(args, c.keys, c.close_after);
        ASSERT_TRUE(r.finished) << "killed after the time-out";
        ASSERT_TRUE(r.ending.exited) << "signal " << r.ending.term_signal;
        EXPECT_EQ(r.ending.exit_code, c.code);
        EXPECT_EQ(r.out, "");  // the screen is the terminal's, never standard output
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
