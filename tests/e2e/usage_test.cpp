// A call with the wrong number of arguments: the usage text and nothing else.
#include <gtest/gtest.h>

#include "menu_run.h"

namespace {

const std::string kUsage =
    "\nUsage: \n\tPICKMENU <Row> <Col> <Foreground color> <Background color> <Title>\n"
    "\t\t <List of options (> 1 and < 11)>\n";

std::vector<std::string> args_of(int count) {
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(i < 4 ? "5" : "Text");
    return args;
}

class Usage : public ::testing::TestWithParam<int> {};

TEST_P(Usage, WrittenToStdoutAndTerminalUntouched) {
    ASSERT_EQ(kUsage.size(), 113u);
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(args_of(GetParam()));
    launch.stdout_to_pipe = true;
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 254);
    EXPECT_EQ(terminal.stdout_pipe(), kUsage);
    EXPECT_EQ(terminal.output(), "") << "written to the terminal";
    EXPECT_EQ("", termios_difference(terminal.termios_before(), terminal.termios_after()));
}

// Arguments after the program name: 7 to 15 are right.
INSTANTIATE_TEST_SUITE_P(ArgumentCounts, Usage, ::testing::Values(0, 1, 5, 6, 16, 17, 30),
                         [](const auto& info) { return std::to_string(info.param) + "Args"; });

TEST(Usage, OnTheTerminalItIsJustTheText) {
    PtyTerminal terminal;
    terminal.start(pickmenu_launch(args_of(6)));
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 254);
    std::string on_screen;  // the pty turns each line feed into CR LF
    for (char c : kUsage) on_screen += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(terminal.output(), on_screen);
    EXPECT_EQ("", termios_difference(terminal.termios_before(), terminal.termios_after()));
}

}  // namespace
