// PICKMENU_MOUSE: a left press on an option's row chooses it, the wheel
// moves the bar; the terminal reports the mouse only while the menu waits.
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

const std::string mouse_on = "\033[?1000h\033[?1006h";
const std::string mouse_off = "\033[?1006l\033[?1000l";

// A report of button `button` at a cell counted from 0, as the terminal
// sends it: SGR (press, then release) or X10.
std::string sgr(int button, int row, int col, char final = 'M')
{
    return "\033[<" + std::to_string(button) + ";" + std::to_string(col + 1) + ";" +
           std::to_string(row + 1) + final;
}
std::string sgr_click(int row, int col)
{
    return sgr(0, row, col) + sgr(0, row, col, 'm');
}
std::string x10(int button, int row, int col)
{
    return std::string("\033[M") + static_cast<char>(32 + button) + static_cast<char>(33 + col) +
           static_cast<char>(33 + row);
}
std::string x10_click(int row, int col)
{
    return x10(0, row, col) + x10(3, row, col);
}

// Mouse reporting is off at the end: every switch-on is followed by a
// switch-off.
bool reporting_off_at_end(const std::string& output)
{
    size_t on = output.rfind(mouse_on);
    size_t off = output.rfind(mouse_off);
    return on == std::string::npos || (off != std::string::npos && off > on);
}

struct PressCase {
    const char* name;
    std::string reports;
    int exit_code;
    int bar;  // where the bar is at the end
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.name;
}

// The typical menu: box rows 9 to 15 and columns 34 to 45, options on rows
// 12 to 14 between the borders, its shadow on row 16 and column 46.
const PressCase press_cases[] = {
    {"SgrOption1", sgr_click(12, 35), 1, 1},
    {"SgrOption2", sgr_click(13, 44), 2, 1},
    {"SgrOption3", sgr_click(14, 40), 3, 1},
    {"X10Option1", x10_click(12, 44), 1, 1},
    {"X10Option2", x10_click(13, 35), 2, 1},
    {"X10Option3", x10_click(14, 38), 3, 1},
    {"LeftBorder", sgr_click(12, 34) + x10_click(13, 34) + "\r", 1, 1},
    {"RightBorder", sgr_click(13, 45) + x10_click(14, 45) + "\r", 1, 1},
    {"Title", sgr_click(10, 38) + x10_click(10, 38) + "\r", 1, 1},
    {"Separator", sgr_click(11, 40) + "\r", 1, 1},
    {"TopAndBottomBorders", sgr_click(9, 40) + sgr_click(15, 40) + "\r", 1, 1},
    {"ShadowAndOutside", sgr_click(16, 40) + sgr_click(13, 46) + sgr_click(0, 0) + "\r", 1, 1},
    {"OtherButtons", sgr(1, 13, 40) + sgr(2, 13, 40) + x10(2, 13, 40) + "\r", 1, 1},
    {"ReleaseAlone", sgr(0, 13, 40, 'm') + x10(3, 14, 40) + "\r", 1, 1},
    {"WheelDownSgr", sgr(65, 0, 0) + "\r", 2, 2},
    {"WheelUpSgrWraps", sgr(64, 13, 40) + "\r", 3, 3},
    {"WheelX10", x10(65, 5, 5) + x10(65, 5, 5) + x10(64, 5, 5) + "\r", 2, 2},
    {"PressAfterTheWheel", sgr(65, 0, 0) + sgr_click(14, 40), 3, 2},
};

class MousePress : public ::testing::TestWithParam<PressCase> {};

TEST_P(MousePress, ChoosesOnAnOptionsRowAndNowhereElse)
{
    const PressCase& c = GetParam();
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"PICKMENU_MOUSE=1"};
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    terminal.start(launch);
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));
    EXPECT_NE(terminal.output().find(mouse_on), std::string::npos) << "no mouse reporting";
    EXPECT_TRUE(ends_with(terminal, c.reports, c.exit_code));
    EXPECT_EQ("", screen_mismatches(terminal, typical_menu(c.bar)));
    EXPECT_TRUE(reporting_off_at_end(terminal.output()));
    EXPECT_TRUE(given_back(terminal));
}

INSTANTIATE_TEST_SUITE_P(Cases, MousePress, ::testing::ValuesIn(press_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unset, 0 or false: no mouse mode is ever sent, and reports that another
// program left switched on do nothing.
TEST(Mouse, NotWantedSendsNoMouseModeAndTakesNoPress)
{
    for (const char* value : std::initializer_list<const char*>{"", "0", "false", nullptr}) {
        SCOPED_TRACE(value == nullptr ? "unset" : value);
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        if (value != nullptr)
            launch.environment = {std::string("PICKMENU_MOUSE=") + value};
        terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
        terminal.start(launch);
        ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));
        EXPECT_TRUE(
            ends_with(terminal, sgr_click(13, 40) + x10_click(14, 40) + sgr(65, 0, 0) + "\r", 1));
        EXPECT_EQ(terminal.output().find("\033[?100"), std::string::npos);
    }
}

struct WayOut {
    const char* name;
    std::string keys;  // typed, or
    int sig;           // sent to the program
};

// Every way out switches the reporting off, the ones from a signal too.
TEST(Mouse, EveryWayOutSwitchesTheReportingOff)
{
    const WayOut ways_out[] = {
        {"Enter", "\r", 0},     {"Escape", "\x1b", 0},    {"Press", sgr_click(12, 40), 0},
        {"CtrlC", "\x03", 0},   {"Sigterm", "", SIGTERM}, {"Sighup", "", SIGHUP},
        {"Fault", "", SIGSEGV},
    };
    for (const WayOut& c : ways_out) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        launch.environment = {"PICKMENU_MOUSE=yes"};
        terminal.start(launch);
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        if (c.sig != 0)
            terminal.signal(c.sig);
        else
            terminal.send(c.keys);
        ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
        EXPECT_NE(terminal.output().find(mouse_on), std::string::npos);
        EXPECT_TRUE(reporting_off_at_end(terminal.output())) << terminal.status_text();
        EXPECT_TRUE(given_back(terminal));
    }
}

TEST(Mouse, TheTimeOutSwitchesTheReportingOff)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"PICKMENU_MOUSE=1", "PICKMENU_TIMEOUT=1"};
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit(5000)) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 0);
    EXPECT_TRUE(reporting_off_at_end(terminal.output()));
}

// Stopped, the terminal's own selection works: reporting is off until the
// program continues, then on again for the rest of the wait.
TEST(Mouse, AStopSwitchesTheReportingOffUntilTheProgramGoesOn)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"PICKMENU_MOUSE=1"};
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
    terminal.signal(SIGTSTP);
    ASSERT_TRUE(terminal.wait_stopped(5000)) << terminal.status_text();
    read_for(terminal, 200);
    EXPECT_TRUE(reporting_off_at_end(terminal.output()));
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    EXPECT_TRUE(read_until(terminal, continued, mouse_on)) << "no reporting after continuing";
    settle(terminal);
    EXPECT_TRUE(ends_with(terminal, sgr_click(13, 40), 2));
    EXPECT_TRUE(reporting_off_at_end(terminal.output()));
}

}  // namespace
