// A call with the wrong number of arguments: the usage text and nothing else.
#include <gtest/gtest.h>

#include "tests/e2e/menu_run.h"
#include "tests/support/usage_text.h"

namespace {

std::vector<std::string> args_of(int count)
{
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i)
        args.push_back(i < 4 ? "5" : "Text");
    return args;
}

class Usage : public ::testing::TestWithParam<int> {};

TEST_P(Usage, WrittenToStdoutAndTerminalUntouched)
{
    ASSERT_EQ(usage_text().size(), 113u);
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(args_of(GetParam()));
    launch.stdout_to_pipe = true;
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 254);
    EXPECT_EQ(terminal.stdout_pipe(), usage_text());
    EXPECT_EQ(terminal.output(), "") << "written to the terminal";
    EXPECT_EQ("", termios_difference(terminal.termios_before(), terminal.termios_after()));
}

// Arguments after the program name: 7 to 15 are right.
INSTANTIATE_TEST_SUITE_P(ArgumentCounts, Usage, ::testing::Values(0, 1, 5, 6, 16, 17, 30),
                         [](const auto& info) { return std::to_string(info.param) + "Args"; });

TEST(Usage, OnTheTerminalItIsJustTheText)
{
    PtyTerminal terminal;
    terminal.start(pickmenu_launch(args_of(6)));
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 254);
    // The pty turns each line feed into CR LF.
    EXPECT_EQ(terminal.output(), usage_text("\r\n"));
    EXPECT_EQ("", termios_difference(terminal.termios_before(), terminal.termios_after()));
}

// Without a terminal, a wrong call ends with 254 whatever becomes of the
// usage text: a closed or broken output is no reason to die of SIGPIPE or
// to hang, and a pipe gets the text whole.
TEST(Usage, ExitCodeStaysWhateverBecomesOfTheText)
{
    const struct {
        Output output;
        const char* name;
    } cases[] = {
        {Output::pipe, "a pipe"},
        {Output::closed, "standard output closed"},
        {Output::broken_pipe, "a pipe nobody reads"},
        {Output::full_pipe, "a full pipe that does not wait"},
        {Output::full_pipe_reader_leaves, "a full pipe whose reader goes away"},
        {Output::dev_full, "/dev/full"},
    };
    const std::vector<std::string> calls[] = {
        {},
        {"1", "2", "3"},
        {"12", "40", "1", "14", "Title", "only one"},
        {std::string(20000, 'x'), std::string(20000, 'y')},
    };
    for (const auto& c : cases) {
        for (const auto& args : calls) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(args.size()) + " arguments");
            DetachedRun r = run_detached(args, "", true, c.output);
            EXPECT_TRUE(r.finished) << "killed after the time-out";
            EXPECT_EQ(r.ending.term_signal, 0);
            EXPECT_EQ(r.ending.exit_code, 254);
            if (c.output == Output::pipe) {
                EXPECT_EQ(r.out, usage_text());
            }
        }
    }
}

}  // namespace
