// The box at the screen's edges in the video modes the BIOS reports: what
// shows is the box as it shows whole elsewhere on the same screen, cut at
// the edges, and every other cell is left alone, on the screen and in the
// text memory behind it. (Drawing has the box across the wrap after 255.)
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "tests/dos/dos_menus.h"

namespace {

struct EdgeCase {
    const char* name;
    int cols;  // the video mode
    int rows;
    int row;  // where the box is centred
    int col;
    int whole_row;  // where the same box shows whole, in the same mode
    int whole_col;
};

const char* const texts = "1 14 \"Main menu\" Letters Sums Games";

const EdgeCase edge_cases[] = {
    {"PastTheRightEdge", 80, 25, 12, 78, 12, 40},
    {"PastTheBottomEdge", 80, 25, 23, 40, 12, 40},
    {"BelowTheLastRow", 80, 25, 30, 40, 12, 40},
    {"FortyColumns", 40, 25, 12, 40, 12, 20},
    {"FortyColumnsPastTheBottom", 40, 25, 24, 20, 12, 20},
    {"FiftyRows", 80, 50, 48, 40, 24, 40},
    {"FiftyRowsPastTheRightEdge", 80, 50, 30, 78, 24, 40},
    {"FortyThreeRows", 80, 43, 41, 79, 20, 40},
};

std::string fill_line(const EdgeCase& c)
{
    return "SCREEN FILL " + std::to_string(c.cols) + " " + std::to_string(c.rows);
}

std::string tail(int row, int col)
{
    return std::to_string(row) + " " + std::to_string(col) + " " + texts;
}

const DosSession& edge_session()
{
    static const DosSession session = [] {
        DosSession dos("edges");
        for (size_t i = 0; i < std::size(edge_cases); ++i) {
            const EdgeCase& c = edge_cases[i];
            for (bool whole : {false, true}) {
                std::string name = run_name(whole ? "W" : "E", i);
                dos.add(fill_line(c));
                dos.add_keys(name, {key::escape});
                dos.add("PICKMENU " +
                        (whole ? tail(c.whole_row, c.whole_col) : tail(c.row, c.col)));
                dos.add_exit_code_record(name);
                dos.add("SCREEN SAVE " + name + ".SCR");
            }
        }
        dos.add_menu_run("LONG", "12 40 1 14 Long A " + std::string(91, 'x'), {key::escape});
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class ScreenEdges : public ::testing::TestWithParam<size_t> {};

TEST_P(ScreenEdges, CutTheBoxAndTouchNothingElse)
{
    const EdgeCase& c = edge_cases[GetParam()];
    const DosSession& dos = edge_session();
    std::string name = run_name("E", GetParam());
    std::string whole_name = run_name("W", GetParam());
    for (const std::string& run : {name, whole_name}) {
        ASSERT_TRUE(dos.keys_typed(run)) << run;
        EXPECT_EQ(dos.exit_code(run), 255) << run;
    }
    Screen whole;
    ASSERT_TRUE(dos.screen(whole_name, whole));
    Screen pattern = pattern_screen(c.cols, c.rows);
    ASSERT_EQ(whole.rows, c.rows);
    ASSERT_EQ(whole.cols, c.cols);

    // The box's cells are those that differ from the pattern: no pattern
    // cell has the box's colours.
    Screen expected = pattern;
    expected.cursor_row = 0;
    expected.cursor_col = 0;
    int box_cells = 0;
    for (int row = 0; row < c.rows; ++row)
        for (int col = 0; col < c.cols; ++col) {
            if (whole.at(row, col) == pattern.at(row, col))
                continue;
            ++box_cells;
            int shown_row = (row + c.row - c.whole_row) & 0xFF;
            int shown_col = (col + c.col - c.whole_col) & 0xFF;
            if (shown_row < c.rows && shown_col < c.cols)
                expected.at(shown_row, shown_col) = whole.at(row, col);
        }
    // Frame, texts and shadow: 13 cells wide, 7 rows high and the shadow.
    ASSERT_EQ(box_cells, 13 * 7 + 13 + 7 - 1) << "the box does not show whole where it should";

    Screen screen;
    ASSERT_TRUE(dos.screen(name, screen));
    std::string wrong = differences(expected, screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenEdges, ::testing::Range(size_t{0}, std::size(edge_cases)),
                         [](const auto& info) { return std::string(edge_cases[info.param].name); });

// 95 cells wide from column 249 on: the box's rows show what of it falls
// on the screen, and not a cell of any other row, nor behind the screen.
TEST(ScreenEdges, ALongOptionKeepsTheBoxOnItsRows)
{
    const DosSession& dos = edge_session();
    ASSERT_TRUE(dos.keys_typed("LONG"));
    EXPECT_EQ(dos.exit_code("LONG"), 255);
    Screen screen;
    ASSERT_TRUE(dos.screen("LONG", screen));
    Screen expected = pattern_screen();
    expected.cursor_row = 0;
    expected.cursor_col = 0;
    for (int row = 9; row <= 15 + 1; ++row)
        for (int col = 0; col < expected.cols; ++col)
            expected.at(row, col) = screen.at(row, col);
    std::string wrong = differences(expected, screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
    // Its text from column 251 to 85 of the next round.
    EXPECT_EQ(text_at(screen, 13, 0, 80), std::string(80, 'x'));
}

}  // namespace
