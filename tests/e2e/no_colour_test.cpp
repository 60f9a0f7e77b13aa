// Without colours (NO_COLOR, or a terminal whose terminfo entry has none) the
// box is drawn plain and the bar in reverse video; nothing else changes.
#include <gtest/gtest.h>

#include "menu_run.h"
#include "typical_menu.h"

namespace {

// One environment to start the program in; `coloured` selects which set of checks the test applies
// to it.
struct ColourCase {
    const char* name;
    std::vector<std::string> environment;
    bool coloured;
};

// GoogleTest finds this overload by the parameter's type, so a failing case is reported by its
// name rather than as raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

const ColourCase colour_cases[] = {
    {"NoColor", {"NO_COLOR=1"}, false},
    {"NoColorAnyText", {"NO_COLOR=no"}, false},
    {"Vt100", {"TERM=vt100"}, false},
    {"XtermMono", {"TERM=xterm-mono"}, false},
    {"EmptyNoColorKeepsColour", {"NO_COLOR="}, true},
    {"Xterm256", {"TERM=xterm-256color"}, true},
    {"UnknownTerminalKeepsColour", {"TERM=no-such-terminal"}, true},
};

// Every SGR sequence in the output that sets a colour, as text.
std::string colour_settings(const std::string& output)
{
    // For "\x1b[0;31;42m" the parameters are 0, 31 and 42; 31 and 42 each add the sequence, so it
    // is listed twice. An empty result means no colour was set.
    std::string found;
    for (size_t i = 0; (i = output.find("\x1b[", i)) != std::string::npos; i += 2) {
        size_t end = output.find_first_not_of("0123456789;", i + 2);
        // The sequence ends at the first byte that is neither digit nor semicolon. Cursor moves
        // and private modes such as "\x1b[?25l" stop at something other than 'm' and are skipped.
        if (end == std::string::npos || output[end] != 'm')
            continue;
        // The added semicolon ends the last parameter too, so the loop below needs no special case
        // for it.
        std::string parameters = output.substr(i + 2, end - i - 2) + ";";
        for (size_t p = 0, q; (q = parameters.find(';', p)) != std::string::npos; p = q + 1) {
            // An empty parameter counts as 0, which also keeps std::stoi from throwing on empty
            // text.
            int n = q > p ? std::stoi(parameters.substr(p, q - p)) : 0;
            // 39 and 49, which choose the default colours, count as well: without colours not even
            // those may be sent.
            if ((n >= 30 && n <= 49) || (n >= 90 && n <= 107))
                found += "ESC[" + parameters.substr(0, parameters.size() - 1) + "m ";
        }
    }
    return found;
}

// Row 12 + k - 1 holds option k; the bar spans columns 35 to 44.
std::string bar_mismatches(const PtyTerminal& terminal, int bar_option)
{
    std::string out;
    for (int row = 9; row <= 15; ++row) {
        for (int col = 34; col <= 45; ++col) {
            ScreenCell cell = terminal.cell(row, col);
            // Option 2 puts the bar on row 13. Cells off the bar must not be reversed, so a bar
            // left behind on its old row is reported too.
            bool on_bar = row == 11 + bar_option && col >= 35 && col <= 44;
            if (cell.reverse != on_bar || cell.fg != ScreenCell::default_colour ||
                cell.bg != ScreenCell::default_colour)
                out += "cell " + std::to_string(row) + "," + std::to_string(col) + " ";
        }
    }
    return out;
}

class Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colours, BarInReverseVideoWithoutColours)
{
    const ColourCase& c = GetParam();
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = c.environment;
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
    EXPECT_EQ(terminal.cell(9, 34).ch, U'\u2554');  // the frame is there either way
    EXPECT_EQ(terminal.cell(12, 38).ch, U'A');
    if (c.coloured) {
        // The box's 0x1E with its two halves exchanged is 0xE1, so the bar is on the first option
        // and the row below has the plain box colours.
        EXPECT_EQ(terminal.cell(12, 35).attribute(), 0xE1);
        EXPECT_EQ(terminal.cell(13, 35).attribute(), 0x1E);
    } else {
        EXPECT_EQ("", bar_mismatches(terminal, 1));
    }
    // Down moves the bar to option 2. The redraw arrives some time after the key, so the screen is
    // polled instead of being read once.
    terminal.send("\x1b[B");
    ASSERT_TRUE(terminal.wait_until([&] {
        return c.coloured ? terminal.cell(13, 35).attribute() == 0xE1
                          : bar_mismatches(terminal, 2).empty();
    })) << bar_mismatches(terminal, 2);
    terminal.send("\r");
    ASSERT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.exit_code(), 2);
    // Checked only after the exit, so that the bytes sent while leaving the menu are covered as
    // well.
    if (!c.coloured) {
        EXPECT_EQ("", colour_settings(terminal.output()));
    }
    EXPECT_TRUE(given_back(terminal));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Colours, ::testing::ValuesIn(colour_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both colours the same: nothing to exchange, and with colours no bar shows;
// without them the bar is in reverse video all the same, and moves.
TEST(Colours, BothColoursTheSameStillShowTheBarWithoutColours)
{
    for (bool coloured : {false, true}) {
        SCOPED_TRACE(coloured ? "colours" : "NO_COLOR");
        std::vector<std::string> args = typical_menu_args();
        // These two arguments are the colours. With both 7 the attribute is 0x77, and exchanging
        // its halves gives 0x77 again.
        args[2] = args[3] = "7";
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(args);
        if (!coloured)
            launch.environment = {"NO_COLOR=1"};
        terminal.start(launch);
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        if (coloured) {
            EXPECT_EQ(terminal.cell(12, 35).attribute(), 0x77);
            EXPECT_FALSE(terminal.cell(12, 35).reverse);
            terminal.send("\r");
            ASSERT_TRUE(terminal.wait_exit());
            continue;
        }
        EXPECT_EQ("", bar_mismatches(terminal, 1));
        // Up from the first option wraps to the third, on row 14, and Enter then gives exit code
        // 3.
        terminal.send("\x1b[A");
        ASSERT_TRUE(terminal.wait_until([&] { return bar_mismatches(terminal, 3).empty(); }))
            << bar_mismatches(terminal, 3);
        terminal.send("\r");
        ASSERT_TRUE(terminal.wait_exit());
        EXPECT_EQ(terminal.exit_code(), 3);
        EXPECT_EQ("", colour_settings(terminal.output()));
    }
}

}  // namespace
