// The line mode, asked for with SET ACCESSIBLE=1: the menu as lines through
// the DOS console, where the cursor is, and a typed answer, from the keyboard
// or from a redirected file. Every run's standard output goes to NAME.OUT,
// which must stay empty: the lines go to the console device itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"
#include "tests/support/utf8_to_cp437.h"

namespace {

struct LineCase {
    const char* name;  // at most 8 letters
    const Menu* menu;
    std::vector<uint16_t> keys;
    const char* answers;  // a file for standard input, or nullptr
    int exit_code;
    std::vector<std::string> rows;  // from the title's row to the last line, UTF-8
    const char* lang = nullptr;     // LANG for this run
};

const uint16_t q_key = 0x1071;  // the BIOS's scan code and character of q

const std::vector<std::string> three_lines = {"Pick one", "1. Alpha", "2. Beta", "3. Gamma"};
const std::string three_help =
    "Enter alone takes 1, Alpha. Type q to cancel. Time limit: 5 minutes.";
const std::string three_prompt = "Choose 1 to 3:";

std::string three_again(const std::string& answer)
{
    return answer + " is not 1 to 3. " + three_prompt;
}

std::vector<std::string> three_rows(std::vector<std::string> after)
{
    std::vector<std::string> rows = three_lines;
    rows.push_back(three_help);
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
     {"8. 8", "9. 9", "10. 10", "Enter alone takes 1, 1. Type q to cancel. Time limit: 5 minutes.",
      "Choose 1 to 10: 10"}},
    {"LEMPTY", &three, {key::enter}, nullptr, 1, three_rows({three_prompt})},
    {"LWRONG",
     &three,
     {key::digit(7), key::enter, key::digit(3), key::enter},
     nullptr,
     3,
     three_rows({three_prompt + " 7", three_again("7") + " 3"})},
    {"LUPWRONG",
     &three,
     {key::up, key::enter, key::digit(3), key::enter},
     nullptr,
     3,
     three_rows({three_prompt + " ?", three_again("?") + " 3"})},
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
    {"LQUIT", &three, {q_key, key::enter}, nullptr, 255, three_rows({three_prompt + " q"})},
    {"LF3", &three, {key::f(3)}, nullptr, 3, three_rows({three_prompt})},
    {"LCTRLZ", &three, {key::ctrl_z}, nullptr, 0, three_rows({three_prompt})},
    {"LFILE", &three, {}, "2\r\n", 2, three_rows({three_prompt + " 2"})},
    {"LFILECR",
     &three,
     {key::enter},  // the console's keys wait: the file is the keyboard
     "x\r\n3\r\n",
     3,
     three_rows({three_prompt + " x", three_again("x") + " 3"})},
    // The words of LANG, in the code page's own letters; where the code
    // page lacks some (Russian, Polish), English.
    {"LLANGDE",
     &three,
     {key::digit(7), key::enter, key::digit(2), key::enter},
     nullptr,
     2,
     {"Pick one", "1. Alpha", "2. Beta", "3. Gamma",
      "Enter allein wählt 1, Alpha. Tippen Sie q zum Abbrechen. Zeitlimit: 5 Minuten.",
      "Wählen Sie 1 bis 3: 7", "7 liegt nicht zwischen 1 und 3. Wählen Sie 1 bis 3: 2"},
     "DE"},
    {"LLANGFR",
     &three,
     {key::digit(2), key::enter},
     nullptr,
     2,
     {"Pick one", "1. Alpha", "2. Beta", "3. Gamma",
      "Entrée seule choisit 1, Alpha. Tapez q pour annuler. Délai : 5 minutes.",
      "Choisissez de 1 à 3 : 2"},
     "fr_FR"},
    {"LLANGRU",
     &three,
     {key::digit(2), key::enter},
     nullptr,
     2,
     three_rows({three_prompt + " 2"}),
     "ru_RU"},
    {"LLANGPL",
     &three,
     {key::digit(2), key::enter},
     nullptr,
     2,
     three_rows({three_prompt + " 2"}),
     "PL"},
};

// ACCESSIBLE's values that ask for nothing draw the box, as ever.
const std::vector<std::pair<const char*, const char*>> box_values = {
    {"LBOXZERO", "SET ACCESSIBLE=0"},  {"LBOXFALS", "SET ACCESSIBLE=FALSE"},
    {"LBOXNONE", "SET ACCESSIBLE="},   {"LBOXNO", "SET ACCESSIBLE=NO"},
    {"LBOXOFF", "SET ACCESSIBLE=Off"},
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
            if (c.lang != nullptr)
                dos.add(std::string("SET LANG=") + c.lang);
            dos.add_menu_run(c.name, tail, c.keys);
            if (c.lang != nullptr)
                dos.add("SET LANG=");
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
        std::string want = rows[i];
        utf8_to_cp437(want.data());
        want.resize(std::strlen(want.c_str()));
        std::string text =
            i == 0 ? text_at(screen, row, 0, static_cast<int>(want.size())) : row_text(screen, row);
        EXPECT_EQ(text, want) << "row " << row;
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
    expect_lines(line_session(), "LTIMEOUT", three_rows({three_prompt, "Time is up."}), 0);
}

TEST(LineModeNotAskedFor, TheBoxIsDrawn)
{
    for (const auto& [name, set] : box_values) {
        SCOPED_TRACE(set);
        expect_menu_end(line_session(), name, three, 2, 2);
    }
}

}  // namespace
