#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popup/popup_layout.h"
#include "popup/text_to_number.h"
#include "tests/unit/draw.h"

namespace {

TEST(TextToNumber, ReadsLeniently)
{
    // clang-format off
    struct Case {
        const char* text;
        int16_t value;
    } cases[] = {
        {"12", 12},        {"12abc", 12},  {"abc", 0},       {"", 0},
        {"-1", -1},        {"+7", 7},      {"--5", 0},       {"- 5", 0},
        {"  \t 42", 42},   {"4 2", 4},     {"32767", 32767}, {"32768", -32768},
        {"65536", 0},      {"65537", 1},   {"-65535", 1},    {"4294967296", 0},
        {"4294967297", 1}, {"99999999999", static_cast<int16_t>(99999999999ULL % 4294967296ULL)},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
}

PopupLayout layout_of(std::vector<std::string> words)
{
    words.insert(words.begin(), "pickmenu");
    std::vector<char*> argv = pointers_to(words);
    PopupLayout popup;
    compute_layout(popup, static_cast<int>(argv.size()), argv.data());
    return popup;
}

TEST(Layout, RowsAndColumnsWrapModulo256)
{
    struct Case {
        const char* row;
        int center_row;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"-1", 255}, {"256", 0},
                 {"300", 44},   {"--3", 0}, {"  7", 7}};
    for (const Case& c : cases) {
        PopupLayout p = layout_of({c.row, c.row, "1", "14", "T", "a", "b"});
        EXPECT_EQ(p.center_row, c.center_row) << c.row;
        EXPECT_EQ(p.center_col, c.center_row) << c.row;
    }
}

TEST(Layout, AttributeTakesTheGroundFromTheThirdArgument)
{
    struct Case {
        const char* first;
        const char* second;
        uint8_t attribute;
    } cases[] = {{"1", "14", 0x1E}, {"7", "0", 0x70}, {"17", "-1", 0x1F}, {"x", "y", 0x00}};
    for (const Case& c : cases)
        EXPECT_EQ(layout_of({"12", "40", c.first, c.second, "T", "a", "b"}).attribute, c.attribute);
}

TEST(Layout, WidthIsTheLongestTextPlusFourAtLeastSeven)
{
    // clang-format off
    struct Case {
        std::string title, option1, option2;
        int width;
    } cases[] = {
        {"", "", "", 7},
        {"abc", "a", "b", 7},
        {"abcd", "a", "b", 8},
        {"T", "abcdefghij", "b", 14},
        {"longer title", "a", "b", 16},
        {"T", std::string(251, 'x'), "b", 255},
        // Longer texts are cut to 251 cells: the width stops at 255.
        {"T", std::string(252, 'x'), "b", 255},
        {"T", std::string(300, 'x'), "b", 255},
        {"T", std::string(100, 'x'), std::string(300, 'y'), 255},
        // Cells, not bytes: 日 is 3 bytes and 2 cells, e and its combining accent 1 cell.
        {"T", "日本語のメニュー", "b", 20},
        {"T", "e\u0301e\u0301", "b", 7},
        {"T", std::string(125, 'x') + "日" + std::string(125, 'x'), "b", 255},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(layout_of({"12", "40", "1", "14", c.title, c.option1, c.option2}).width, c.width)
            << c.title.size() << ' ' << c.option1.size() << ' ' << c.option2.size();
}

TEST(Layout, HeightAndOptionCount)
{
    PopupLayout two = layout_of({"12", "40", "1", "14", "T", "a", "b"});
    EXPECT_EQ(two.option_count, 2);
    EXPECT_EQ(two.height, 6);
    PopupLayout ten =
        layout_of({"12", "40", "1", "14", "T", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    EXPECT_EQ(ten.option_count, 10);
    EXPECT_EQ(ten.height, 14);
}

TEST(Layout, EdgesOfTheWorkedExamples)
{
    // clang-format off
    struct Case {
        std::vector<std::string> words;
        int width, height, top, bottom, left, right;
    } cases[] = {
        {{"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"}, 12, 7, 9, 16, 34, 46},
        {{"12", "40", "1", "14", "Title6", "Alpha", "Beta", "Gamma"}, 10, 7, 9, 16, 35, 45},
        {{"12", "40", "1", "14", "Menu", "Yes", "No"}, 8, 6, 9, 15, 36, 44},
        {{"12", "40", "1", "14", "Go", "A", "B"}, 7, 6, 9, 15, 37, 44},
        {{"5", "10", "1", "14", "Title", "Alpha", "Beta", "Gamma"}, 9, 7, 2, 9, 6, 15},
        {{"12", "2", "1", "14", "Go", "A", "B"}, 7, 6, 9, 15, 255, 6},
        {{"1", "40", "1", "14", "Go", "A", "B"}, 7, 6, 254, 4, 37, 44},
        {{"1", "40", "1", "14", "T", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 7, 14, 250, 8, 37, 44},
    };
    // clang-format on
    for (const Case& c : cases) {
        PopupLayout p = layout_of(c.words);
        SCOPED_TRACE(c.words[4]);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.bottom, c.bottom);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.right, c.right);
        // The options' rows wrap with the box, the last above its bottom border.
        EXPECT_EQ(option_row(p, 1), (c.top + 3) & 0xFF);
        EXPECT_EQ(option_row(p, p.option_count), (c.bottom - 2) & 0xFF);
    }
}

// PICKMENU_NUMBERS: two cells more for the digit and its blank, about the
// same centre; a text cut to its widest fills the widest box.
TEST(Layout, NumberedOptionsWidenTheBoxByTwo)
{
    struct Case {
        std::vector<std::string> words;
        int width, left, right;
    } cases[] = {
        {{"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"}, 14, 33, 47},
        {{"12", "40", "1", "14", "Go", "A", "B"}, 9, 36, 45},  // from the least, 7
        {{"12", "40", "1", "14", "Title6", "Alpha", "Beta", "Gamma"}, 12, 34, 46},
        {{"12", "40", "1", "14", "T", std::string(249, 'x'), "B"}, 255, 169, 168},
        {{"12", "40", "1", "14", "T", std::string(250, 'x'), "B"}, 255, 169, 168},
        {{"12", "40", "1", "14", "T", std::string(300, 'x'), "B"}, 255, 169, 168},
    };
    for (const Case& c : cases) {
        PopupLayout p = layout_of(c.words);
        number_options(p);
        SCOPED_TRACE(c.words[5].substr(0, 8));
        EXPECT_TRUE(p.numbered);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.right, c.right);
        EXPECT_EQ(p.center_col, 40);
        EXPECT_EQ(p.height, layout_of(c.words).height);
    }
}

// PICKMENU_FIT on 25 rows by 80 columns: a box of 7 by 6 cells, its shadow
// making it 8 by 7, moved the least distance onto the screen along each
// axis, and not at all along one the screen is too small for.
TEST(Layout, FitMovesTheBoxOntoTheScreen)
{
    // clang-format off
    struct Case {
        const char* where;
        const char* row;
        const char* col;
        int rows, cols;
        int top, left;  // after the fit
    } cases[] = {
        {"inside",             "12", "40", 25, 80,   9,  37},
        {"past the top",        "1", "40", 25, 80,   0,  37},
        {"past the bottom",    "23", "40", 25, 80,  18,  37},
        {"on the last row",    "21", "40", 25, 80,  18,  37},  // its shadow on the last row
        {"just inside",        "20", "40", 25, 80,  17,  37},
        {"past the left",      "12",  "1", 25, 80,   9,   0},
        {"past the right",     "12", "78", 25, 80,   9,  72},
        {"top left",            "0",  "0", 25, 80,   0,   0},
        {"top right",           "0", "79", 25, 80,   0,  72},
        {"bottom left",        "24",  "0", 25, 80,  18,   0},
        {"bottom right",       "24", "79", 25, 80,  18,  72},
        {"wrapped past 255",   "-1", "-1", 25, 80,  18,  72},
        {"far beyond",        "200", "200", 25, 80, 18,  72},
        {"on 80 by 24",        "22", "77", 24, 80,  17,  72},
        {"on 40 by 25",        "12", "39", 25, 40,   9,  32},
        {"exactly the size",    "3",  "3",  7,  8,   0,   0},
        {"too low",            "23", "78",  6, 80,  20,  72},  // rows as before
        {"too narrow",         "23", "78", 25,  7,  18,  75},  // columns as before
        {"too small",           "1",  "1",  6,  7, 254, 254},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PopupLayout p = layout_of({c.row, c.col, "1", "14", "Go", "A", "B"});
        fit_on_screen(p, c.rows, c.cols);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.bottom, (c.top + 6) & 0xFF);
        EXPECT_EQ(p.right, (c.left + 7) & 0xFF);
        // The texts are centred on the moved box.
        EXPECT_EQ(p.center_row, (c.top + 3) & 0xFF);
        EXPECT_EQ(p.center_col, (c.left + 3) & 0xFF);
    }
}

}  // namespace
