// What a batch file asks of the box's layout with SET: the options
// numbered (PICKMENU_NUMBERS), the box moved onto the screen (PICKMENU_FIT)
// in the video modes the BIOS reports, the cursor left below the box
// (PICKMENU_CURSOR).
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"
#include "tests/support/utf8_to_cp437.h"

namespace {

struct LayoutCase {
    const char* name;  // at most 8 letters
    const char* set;   // the SET line before the run
    int cols, rows;    // the video mode
    const char* tail;
    std::vector<uint16_t> keys;
    int exit_code;
    int cursor_row;
};

const char* const pick_one = " 1 14 \"Pick one\" Alpha Beta Gamma";

const LayoutCase layout_cases[] = {
    {"NUM2", "PICKMENU_NUMBERS=1", 80, 25, "12 40", {key::digit(2)}, 2, 0},
    {"NUMNONE",
     "PICKMENU_NUMBERS=1",
     80,
     25,
     "12 40",
     {key::digit(0), key::digit(4), key::down, key::enter},
     2,
     0},
    {"FIT80", "PICKMENU_FIT=1", 80, 25, "22 77", {key::f(3)}, 3, 0},
    {"FIT40", "PICKMENU_FIT=1", 40, 25, "22 37", {key::f(3)}, 3, 0},
    {"NOFIT", "PICKMENU_FIT=", 80, 25, "22 77", {key::f(3)}, 3, 0},
    {"CENTER", "PICKMENU_CURSOR=below", 80, 25, "12 40", {key::down, key::enter}, 2, 17},
    {"CESCAPE", "PICKMENU_CURSOR=below", 80, 25, "12 40", {key::escape}, 255, 17},
    {"CFKEY", "PICKMENU_CURSOR=below", 80, 25, "12 40", {key::f(3)}, 3, 17},
    {"CTIME", "PICKMENU_TIMEOUT=1", 80, 25, "12 40", {}, 0, 17},
    {"CBOTTOM", "PICKMENU_CURSOR=BELOW", 80, 25, "22 40", {key::enter}, 1, 24},
};

const DosSession& layout_session()
{
    static const DosSession session = [] {
        DosSession dos("layout");
        for (const LayoutCase& c : layout_cases) {
            std::string name = c.name;
            // The time-out's case keeps the cursor's setting of the one before.
            if (name != "CTIME") {
                dos.add("SET PICKMENU_NUMBERS=");
                dos.add("SET PICKMENU_FIT=");
                dos.add("SET PICKMENU_CURSOR=");
            }
            dos.add(std::string("SET ") + c.set);
            dos.add("SCREEN FILL " + std::to_string(c.cols) + " " + std::to_string(c.rows));
            dos.add_keys(name, c.keys);
            dos.add(std::string("PICKMENU ") + c.tail + pick_one);
            dos.add_exit_code_record(name);
            dos.add("SCREEN SAVE " + name + ".SCR");
            dos.add("SET PICKMENU_TIMEOUT=");
        }
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

std::string cp437(std::string text)
{
    utf8_to_cp437(&text[0]);
    return text.c_str();
}

// The case's screen, its exit code and the cursor checked.
Screen screen_of(const LayoutCase& c)
{
    const DosSession& dos = layout_session();
    Screen screen;
    EXPECT_TRUE(dos.keys_typed(c.name));
    EXPECT_EQ(dos.exit_code(c.name), c.exit_code);
    EXPECT_TRUE(dos.screen(c.name, screen));
    EXPECT_EQ(screen.cursor_row, c.cursor_row);
    EXPECT_EQ(screen.cursor_col, 0);
    return screen;
}

class Layout : public ::testing::TestWithParam<size_t> {};

TEST_P(Layout, EndsWithItsCodeAndTheCursorInPlace)
{
    screen_of(layout_cases[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Cases, Layout, ::testing::Range(size_t{0}, std::size(layout_cases)),
                         [](const auto& info) {
                             return std::string(layout_cases[info.param].name);
                         });

// Two cells wider, each option after its digit; the digit chose at once,
// the bar still on option 1.
TEST(Numbers, TheBoxShowsEachOptionsDigit)
{
    Screen screen = screen_of(layout_cases[0]);
    EXPECT_EQ(text_at(screen, 9, 33, 14), cp437("╔════════════╗"));
    EXPECT_EQ(text_at(screen, 12, 33, 15), cp437("║   1 Alpha  ║▒"));
    EXPECT_EQ(text_at(screen, 13, 33, 15), cp437("║   2 Beta   ║▒"));
    EXPECT_EQ(text_at(screen, 14, 33, 15), cp437("║   3 Gamma  ║▒"));
    for (int col = 34; col <= 45; ++col) {
        EXPECT_EQ(screen.at(12, col).attribute, bar_attribute) << col;
        EXPECT_EQ(screen.at(13, col).attribute, box_attribute) << col;
    }
}

// Called at row 22 near the right edge, the box and its shadow end on the
// last row and column, in 80 and in 40 columns; unset, it stays.
TEST(Fit, ABoxPastTheBottomRightMovesOntoTheScreen)
{
    for (size_t i : {2, 3}) {
        const LayoutCase& c = layout_cases[i];
        SCOPED_TRACE(c.name);
        Screen screen = screen_of(c);
        int left = c.cols - 13;
        EXPECT_EQ(text_at(screen, 17, left, 12), cp437("╔══════════╗"));
        EXPECT_EQ(text_at(screen, 22, left, 13), cp437("║   Gamma  ║▒"));
        EXPECT_EQ(text_at(screen, 23, left, 13), cp437("╚══════════╝▒"));
        EXPECT_EQ(text_at(screen, 24, left + 1, 12), cp437("▒▒▒▒▒▒▒▒▒▒▒▒"));
    }
    Screen screen = screen_of(layout_cases[4]);
    EXPECT_EQ(text_at(screen, 19, 71, 9), cp437("╔════════"));
    EXPECT_EQ(screen.at(17, 67), pattern_screen().at(17, 67));
}

// Where the box reaches the last row, the screen moved up a row, the box
// whole on it, and a blank last row in the usual colours for what comes next.
TEST(Cursor, OnAFreshLastRowBelowABoxAtTheBottom)
{
    Screen screen = screen_of(layout_cases[std::size(layout_cases) - 1]);
    EXPECT_EQ(text_at(screen, 18, 34, 12), cp437("╔══════════╗"));
    EXPECT_EQ(text_at(screen, 23, 34, 13), cp437("║   Gamma  ║▒"));
    for (int col = 0; col < 80; ++col)
        EXPECT_EQ(screen.at(24, col), (Cell{' ', 0x07})) << col;
}

}  // namespace
