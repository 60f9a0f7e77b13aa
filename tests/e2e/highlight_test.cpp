// Where the bar shows after keys: exactly one option row, across the whole
// interior, and the row it left back in the box's own colours.
#include <gtest/gtest.h>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

const char up[] = "\x1b[A";
const char down[] = "\x1b[B";
const char home[] = "\x1b[H";
const char end[] = "\x1b[F";
const char page_up[] = "\x1b[5~";
const char page_down[] = "\x1b[6~";

struct MoveCase {
    const char* name;
    std::string keys;
    // Counted from 1. It is both the row the bar must be on and the exit code Enter must give, so
    // one number checks the picture and the program's own idea of the selection.
    int bar_option;
    std::string fg = "14";  // colour arguments 1 and fg
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

// A digit n selects option n + 1, so "1" lands on 2. With three options "3" has no target, and the
// bar stays on 2, where the Down before it put it.
const MoveCase move_cases[] = {
    {"Down", down, 2},
    {"DownTwice", std::string(down) + down, 3},
    {"DownWrapsToFirst", std::string(down) + down + down, 1},
    {"UpWrapsToLast", up, 3},
    {"DownThenUp", std::string(down) + up, 1},
    {"End", end, 3},
    {"EndThenHome", std::string(end) + home, 1},
    {"HomeWhereItIs", home, 1},
    {"PgDn", page_down, 3},
    {"PgDnThenPgUp", std::string(page_down) + page_up, 1},
    {"EndWhereItIs", std::string(end) + end, 3},
    {"Digit1", "1", 2},
    {"Digit2", "2", 3},
    {"DigitPastTheOptions", std::string(down) + "3", 2},
    {"Digit0", std::string(end) + "0", 1},
    {"LeftRightLetters", "\x1b[D\x1b[Cq ", 1},
    {"BrightForegroundMovesOn", down, 2, "15"},
};

class Highlight : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Highlight, BarOnTheSelectedRowOnly)
{
    const MoveCase& c = GetParam();
    std::vector<std::string> args = typical_menu_args();
    args[3] = c.fg;
    Picture expected = typical_menu(c.bar_option);
    // The background 1 goes in the high four bits and the text colour in the low four: 14 gives
    // 0x1E and 15 gives 0x1F. The bar's cells are expected with the two halves swapped.
    expected.attribute = 0x10 | std::stoi(c.fg);

    PtyTerminal terminal;
    start_over_prefilled_screen(terminal, args);
    // The first menu must be complete before keys are sent, so that the later check covers moving
    // the bar and repainting the row it left.
    Picture first = typical_menu(1);
    first.attribute = expected.attribute;
    ASSERT_TRUE(menu_shows(terminal, first)) << screen_mismatches(terminal, first);

    terminal.send(c.keys);
    EXPECT_TRUE(menu_shows(terminal, expected)) << screen_mismatches(terminal, expected);
    // Enter tells which option the program thinks is selected.
    terminal.send("\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), c.bar_option);
    // The picture has to survive the exit too, with the bar still on the chosen row.
    EXPECT_EQ("", screen_mismatches(terminal, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Highlight, ::testing::ValuesIn(move_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
