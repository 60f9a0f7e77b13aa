/*
 * Pins down the arithmetic behind the popup's geometry and the number parsing that accepts
 * malformed text. Layout cases go through layout_of, which builds an argument list like the one
 * main receives, runs compute_layout on it and returns the filled PopupLayout for comparison.
 * Nothing is drawn and the tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popup/popup_layout.h"
#include "popup/text_to_number.h"
#include "tests/unit/draw.h"

namespace {

// Leading blanks and one sign are accepted, digits are read up to the first other character, and
// no digits give 0. Larger values keep their low 16 bits: 99999999999 is 1215752191 modulo 2^32,
// whose low half 0xE7FF reads as -6145.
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
    // The name fills argv[0], so the row lands in argv[1]. It goes in before the pointers are
    // taken, because inserting at the front moves the strings.
    words.insert(words.begin(), "pickmenu");
    std::vector<char*> argv = pointers_to(words);
    PopupLayout popup;
    compute_layout(popup, static_cast<int>(argv.size()), argv.data());
    return popup;
}

// One text serves as both row and column, so both must wrap alike: 300 - 256 = 44, and -1 becomes
// 255.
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

// Each colour keeps its low four bits, the third argument's forming the high nibble: 17 leaves 1
// and -1 leaves 0xF, together 0x1F.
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

// Eight two-cell characters make 16 + 4 = 20; two accented letters make 2 + 4 = 6, raised to 7.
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

// The box needs four rows beyond its options, and the title is not counted as one.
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

// The top is the centre row minus half the height, rounded down, and the bottom is the top plus
// the height, both modulo 256. Ten options at row 1 give 1 - 7 = 250, then 250 + 14 = 8. Columns
// follow the same rule with the width.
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
        // These words lack the program's name, so index 4 is the title.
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

}  // namespace
