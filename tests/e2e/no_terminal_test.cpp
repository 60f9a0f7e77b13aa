// No controlling terminal (a new session, keys from a pipe): nothing is
// shown, and the keys still choose.
#include <gtest/gtest.h>

#include "menu_run.h"
#include "typical_menu.h"

namespace {

struct PipedCase {
    const char* name;
    std::string keys;
    int exit_code;
};

void PrintTo(const PipedCase& c, std::ostream* os) { *os << c.name; }

const PipedCase kPipedCases[] = {
    {"Enter", "\r", 1},
    {"DownEnter", "\x1b[B\r", 2},
    {"FunctionKey", "\x1bOR", 3},
    {"Digit", "2\n", 3},
    {"Escape", "\x1b", 255},
};

class NoTerminal : public ::testing::TestWithParam<PipedCase> {};

TEST_P(NoTerminal, KeysFromAPipeChoose) {
    const PipedCase& c = GetParam();
    DetachedRun run = run_without_terminal(pickmenu_command(typical_menu_args()), c.keys);
    ASSERT_TRUE(run.finished) << "killed after the time-out";
    ASSERT_TRUE(run.ending.exited) << "signal " << run.ending.term_signal;
    EXPECT_EQ(run.ending.exit_code, c.exit_code);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, NoTerminal, ::testing::ValuesIn(kPipedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
