// The box as the terminal shows it: every cell and colour, over a screen
// that was full before, and left in place when the menu ends.
#include <gtest/gtest.h>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"
#include "tests/support/pictures.h"

namespace {

// One run of the menu: its arguments, the picture expected and the screen size. The size comes
// last so that table rows can leave it out and get 25 by 80.
struct DrawingCase {
    std::string name;
    std::vector<std::string> args;
    Picture picture;  // with the bar on option 1
    int rows = 25;
    int cols = 80;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const DrawingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The worked picture of two options and a short title, moved to `top`
// and `left`.
Picture go_a_b(int top, int left)
{
    // The bar's position is absolute, so it moves by the same distance as the box. This must
    // happen before top and left are overwritten, or the distance would be zero. With top 20, a
    // bar three rows below the top lands on row 23.
    Picture box = worked_picture_shown("GoAB");
    box.bar_row += top - box.top;
    box.bar_left += left - box.left;
    box.top = top;
    box.left = left;
    return box;
}

DrawingCase worked(const std::string& name, int rows = 25, int cols = 80)
{
    // The name looks up both arguments and picture and also names the case. Case names must be
    // unique, so a second run of the same picture on a larger screen is written out in the table
    // under its own name.
    return {name, worked_picture(name).arguments, worked_picture_shown(name), rows, cols};
}

// Code page 437 glyphs for control bytes, other characters as themselves.
Picture converted_texts()
{
    // clang-format off
    return picture_at(9, 36, 0x1E,
                      {U"╔══════╗~",
                       U"║ Menü ║▒",
                       U"║ ─«»─ ║▒",
                       U"║ ☺•♪← ║▒",
                       U"║  a€b ║▒",
                       U"╚══════╝▒",
                       U"~▒▒▒▒▒▒▒▒"})
        .with_bar(12, 37, 6);
    // clang-format on
}

// A 300-byte title: cut to 251 cells in a box 255 wide, inside its frame.
Picture longest_title_cut()
{
    // The widths must add up: 253 cells lie between the borders. The title row fills them as 1 +
    // 251 + 1, the separator as 1 + 124 + 3 + 124 + 1, an option row as 126 + 1 + 126. The borders
    // make 255, and the shadow takes column 255, hence the screen of 256 columns.
    std::u32string dashes(124, U'─'), border(253, U'═'), blanks(126, U' ');
    // clang-format off
    return picture_at(9, 0, 0x1E,
                      {U"╔" + border + U"╗~",
                       U"║ " + std::u32string(251, U'x') + U" ║▒",
                       U"║ " + dashes + U"« »" + dashes + U" ║▒",
                       U"║" + blanks + U"A" + blanks + U"║▒",
                       U"║" + blanks + U"B" + blanks + U"║▒",
                       U"╚" + border + U"╝▒",
                       U"~" + std::u32string(255, U'▒')})
        .with_bar(12, 1, 253);
    // clang-format on
}

// The attribute holds the third menu argument in its high half and the fourth in its low half: 12
// and 9 give 0xC9. With 7 and 7, swapping the halves for the bar changes nothing.
Picture typical_in(int attribute)
{
    Picture box = typical_menu(1);
    box.attribute = attribute;
    return box;
}

// clang-format off
const DrawingCase drawing_cases[] = {
    worked("Typical"),
    worked("MenuYesNo"),
    worked("GoAB"),
    worked("OddWidth"),
    worked("LeftBorderOnColumn255"),
    {"LeftBorderOnColumn255Shown", worked_picture("LeftBorderOnColumn255").arguments,
     worked_picture_shown("LeftBorderOnColumn255"), 256, 256},
    worked("TopOnRow254"),
    {"TopOnRow254Shown", worked_picture("TopOnRow254").arguments,
     worked_picture_shown("TopOnRow254"), 256, 256},
    {"PastRightEdge", {"12", "78", "1", "14", "Go", "A", "B"}, go_a_b(9, 75)},
    {"PastBottomEdge", {"23", "40", "1", "14", "Go", "A", "B"}, go_a_b(20, 37)},
    {"ShadowInLastCell", {"21", "75", "1", "14", "Go", "A", "B"}, go_a_b(18, 72)},
    {"SmallScreen", typical_menu_args(), typical_menu(1), 12, 40},
    {"ConvertedTexts", {"12", "40", "1", "14", "Menü", "\x01\x07\x0d\x1b", "a€b"},
     converted_texts()},
    {"NumbersReadLeniently", {"+12", "296", "17", "-2abc", "Pick one", "Alpha", "Beta", "Gamma"},
     typical_menu(1)},
    {"BlackOnGrey", {"12", "40", "7", "0", "Pick one", "Alpha", "Beta", "Gamma"},
     typical_in(0x70)},
    {"BrightGround", {"12", "40", "15", "1", "Pick one", "Alpha", "Beta", "Gamma"},
     typical_in(0xF1)},
    {"BrightBoth", {"12", "40", "12", "9", "Pick one", "Alpha", "Beta", "Gamma"},
     typical_in(0xC9)},
    {"EqualHalvesShowNoBar", {"12", "40", "7", "7", "Pick one", "Alpha", "Beta", "Gamma"},
     typical_in(0x77)},
    {"LongestTitleIsCut", {"12", "127", "1", "14", std::string(300, 'x'), "A", "B"},
     longest_title_cut(), 25, 256},
};
// clang-format on

class Drawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(Drawing, ShowsTheBoxOverTheScreenAndLeavesIt)
{
    const DrawingCase& c = GetParam();
    PtyTerminal terminal(c.rows, c.cols);
    start_over_prefilled_screen(terminal, c.args);
    EXPECT_TRUE(menu_shows(terminal, c.picture))
        << screen_mismatches(terminal, c.picture) << terminal.status_text();

    // A lone ESC could begin a key's sequence, so the menu ends only after the Escape pause, with
    // Escape's code 255.
    terminal.send("\x1b");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 255);
    // The same picture, bar included, must still stand after the exit.
    EXPECT_EQ("", screen_mismatches(terminal, c.picture));
    EXPECT_TRUE(given_back(terminal));
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Drawing, ::testing::ValuesIn(drawing_cases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
