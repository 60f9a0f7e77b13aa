// The line mode, asked for with SET ACCESSIBLE=1: the menu as lines through
// the DOS console, where the cursor is, and a typed answer, from the keyboard
// or from a redirected file. Every run's standard output goes to NAME.OUT,
// which must stay empty: the lines go to the console device itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

struct LineCase {
    const char* name;  // at most 8 letters
    const Menu* menu;
    std::vector<uint16_t> keys;
    const char* answers;  // a file for standard input, or nullptr
    int exit_code;
    std::vector<std::string> rows;  // from the title's row to the last line
};

const std::vector<std::string> three_lines = {"Pick one", "1. Alpha", "2. Beta", "3. Gamma"};
const std::string three_prompt = "Choose 1 to 3 (Enter takes 1, Escape cancels):";
const std::string three_again = "Type a number from 1 to 3.";

std::vector<std::string> three_rows(std::vector<std::string> after)
{
    std::vector<std::string> rows = three_lines;
    rows.insert(rows.end(), after.begin(), after.end());
    return rows;
}

const LineCase line_cases[] = {
    {"LNUMBER", &three, {key::digit(2), key::enter}, nullptr, 2, three_rows({three_prompt + " 2"})},
    {"LTEN",
     &ten,
     {key::digit(1), key::digit(0), key::enter},
     nullptr,
     10,
     {"7. 7", "8. 8", "9. 9", "10. 10", "Choose 1 to 10 (Enter takes 1, Escape cancels): 10"}},
    {"LEMPTY", &three, {key::enter}, nullptr, 1, three_rows({three_prompt})},
    {"LWRONG",
     &three,
     {key::digit(7), key::enter, key::digit(3), key::enter},
     nullptr,
     3,
     three_rows({three_prompt + " 7", three_again, three_prompt + " 3"})},
    {"LBACK",
     &three,
     {key::digit(3), key::backspace, key::digit(2), key::enter},
     nullptr,
     2,
     three_rows({three_prompt + " 2"})},
    {"LESCAPE",
     &three,
     {key::digit(2), key::escape},
     nullptr,
     255,
     three_rows({three_prompt + " 2"})},
    {"LF3", &three, {key::f(3)}, nullptr, 3, three_rows({three_prompt})},
    {"LCTRLZ", &three, {key::ctrl_z}, nullptr, 0, three_rows({three_prompt})},
    {"LFILE", &three, {}, "2\r\n", 2, three_rows({three_prompt + " 2"})},
    {"LFILECR",
     &three,
     {key::enter},  // the console's keys wait: the file is the keyboard
     "x\r\n3\r\n",
     3,
     three_rows({three_prompt + " x", three_again, three_prompt + " 3"})},
};

// ACCESSIBLE's values that ask for nothing draw the box, as ever.
const std::vector<std::pair<const char*, const char*>> box_values = {
    {"LBOXZERO", "SET ACCESSIBLE=0"},
    {"LBOXFALS", "SET ACCESSIBLE=FALSE"},
    {"LBOXNONE", "SET ACCESSIBLE="},
};

const DosSession& line_session()
{
    static const DosSession session = [] {
        DosSession dos("lines");
        for (const auto& [name, set] : box_values) {
            dos.add(set);
            dos.add_menu_run(name, three.tail, {key::down, key::enter});
        }
        dos.add("SET ACCESSIBLE=1");
        for (const LineCase& c : line_cases) {
            std::string tail = std::string(c.menu->tail) + " >" + c.name + ".OUT";
            if (c.answers != nullptr) {
                dos.add_file(std::string(c.name) + ".IN", c.answers);
                tail += " <" + std::string(c.name) + ".IN";
            }
            dos.add_menu_run(c.name, tail, c.keys);
        }
        // Last: FASTCLK cannot be undone.
        dos.add("FASTCLK");
        dos.add_menu_run("LTIMEOUT", three.tail + std::string(" >LTIMEOUT.OUT"), {});
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

// The rows end on the row above the cursor, which waits at the start of the
// bottom row; the title's row keeps the pattern after the title, since
// the console writes over what is there without erasing it.
void expect_lines(const DosSession& dos, const std::string& name,
                  const std::vector<std::string>& rows, int exit_code)
{
    EXPECT_EQ(dos.exit_code(name), exit_code);
    EXPECT_EQ(dos.file(name + ".OUT"), "") << "written on standard output";
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    EXPECT_EQ(screen.cursor_row, screen.rows - 1);
    EXPECT_EQ(screen.cursor_col, 0);
    EXPECT_EQ(row_text(screen, screen.rows - 1), "");
    int first = screen.rows - 1 - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        int row = first + static_cast<int>(i);
        std::string text = i == 0 ? text_at(screen, row, 0, static_cast<int>(rows[0].size()))
                                  : row_text(screen, row);
        EXPECT_EQ(text, rows[i]) << "row " << row;
    }
    // No cell was written with an attribute of its own: no BIOS cell writes.
    for (int row = 0; row < screen.rows; ++row)
        for (int col = 0; col < screen.cols; ++col)
            ASSERT_NE(screen.at(row, col).attribute, box_attribute) << row << "," << col;
}

class LineMode : public ::testing::TestWithParam<size_t> {};

TEST_P(LineMode, WritesTheLinesOnTheConsoleAndEndsWithTheAnswersCode)
{
    const LineCase& c = line_cases[GetParam()];
    const DosSession& dos = line_session();
    ASSERT_TRUE(dos.keys_typed(c.name));
    expect_lines(dos, c.name, c.rows, c.exit_code);
}

INSTANTIATE_TEST_SUITE_P(Answers, LineMode, ::testing::Range(size_t{0}, std::size(line_cases)),
                         [](const auto& info) { return std::string(line_cases[info.param].name); });

TEST(LineModeTimeOut, EndsWithZeroOnAFreshLine)
{
    expect_lines(line_session(), "LTIMEOUT", three_rows({three_prompt}), 0);
}

TEST(LineModeNotAskedFor, TheBoxIsDrawn)
{
    for (const auto& [name, set] : box_values) {
        SCOPED_TRACE(set);
        expect_menu_end(line_session(), name, three, 2, 2);
    }
}

}  // namespace
