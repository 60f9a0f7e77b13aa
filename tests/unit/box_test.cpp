#include <gtest/gtest.h>

#include "popup/texts.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "tests/support/pictures.h"
#include "tests/unit/draw.h"
#include "tests/unit/fake_screen.h"

namespace {

using fake_screen::row_text;

int written_cells()
{
    int count = 0;
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c)
            count += fake_screen::written(r, c);
    return count;
}

// Each worked picture, cell by cell: its glyphs in the popup's attribute
// where the box draws, nothing anywhere else. The bar is the selection
// loop's, so none shows here.
TEST(Box, WorkedPictures)
{
    for (const WorkedPicture& p : worked_pictures()) {
        SCOPED_TRACE(p.name);
        draw_call(p.arguments);
        int drawn = 0;
        for (size_t i = 0; i < p.rows.size(); ++i) {
            int row = (p.top + static_cast<int>(i)) & 0xFF;
            int col = p.left & 0xFF;
            for (const std::string& glyph : p.rows[i]) {
                bool left_as_it_was = glyph == "~";
                EXPECT_EQ(row_text(row, col, col), left_as_it_was ? "." : glyph)
                    << row << ',' << col;
                if (!left_as_it_was) {
                    ++drawn;
                    EXPECT_EQ(fake_screen::attribute(row, col), p.attribute) << row << ',' << col;
                }
                col = (col + 1) & 0xFF;
            }
        }
        EXPECT_EQ(written_cells(), drawn);
    }
}

// Screens without colours tell the box from the bar by the attribute they
// are told before the box's first cell (screen/screen.h): wherever the box
// lies, also where the bar would look the same.
TEST(Box, TheScreenIsToldThePopupsAttributeFirst)
{
    struct Case {
        std::vector<std::string> numbers;
        int attribute;
    };
    const Case cases[] = {
        {{"12", "40", "1", "14"}, 0x1E},
        {{"12", "40", "14", "1"}, 0xE1},  // the typical bar's attribute as a box's
        {{"12", "40", "7", "7"}, 0x77},   // no bar to tell apart
        {{"12", "40", "0", "0"}, 0x00},
        {{"0", "0", "17", "30"}, 0x1E},  // the corner off the screen, colours modulo 16
        {{"255", "255", "15", "15"}, 0xFF},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = c.numbers;
        words.insert(words.end(), {"Title", "A", "B"});
        PopupLayout popup = draw_call(words);
        EXPECT_EQ(popup.attribute, c.attribute) << c.numbers[2] << ' ' << c.numbers[3];
        EXPECT_EQ(fake_screen::box_attribute(), c.attribute) << c.numbers[0] << ' ' << c.numbers[1];
    }
}

TEST(Box, EdgesOnTheExactWrapDrawOnlyTheirSingleCells)
{
    // left 249, right 0: every loop bounded by right - 1 or right - 2 ends at once.
    PopupLayout p = draw_call({"12", "252", "1", "14", "Go", "A", "B"});
    ASSERT_EQ(p.right, 0);
    EXPECT_EQ(row_text(9, 249, 255), "╔.....╗");
    EXPECT_EQ(row_text(11, 249, 255), "║.« ».║");
    EXPECT_EQ(row_text(11, 0, 0), "▒");
}

TEST(PutText, WrapsWithinItsRow)
{
    fake_screen::reset();
    put_text(5, 254, 0x1E, "abcd");
    EXPECT_EQ(row_text(5, 254, 255), "ab");
    EXPECT_EQ(row_text(5, 0, 1), "cd");
    EXPECT_EQ(fake_screen::cursor_row(), 5);
    EXPECT_EQ(fake_screen::cursor_col(), 1);
}

TEST(PutText, EmptyTextTouchesNothing)
{
    fake_screen::reset();
    set_cursor(3, 4);
    long before = fake_screen::calls();
    put_text(7, 8, 0x1E, "");
    EXPECT_EQ(fake_screen::calls(), before);
    EXPECT_EQ(fake_screen::cursor_row(), 3);
    EXPECT_EQ(fake_screen::cursor_col(), 4);
}

TEST(PutText, EveryByteIsAGlyph)
{
    fake_screen::reset();
    put_text(0, 0, 0x07, "\x07\x0A\x0D\x1B");
    EXPECT_EQ(row_text(0, 0, 3), "•◙♪←");
    EXPECT_EQ(fake_screen::cursor_col(), 3);
}

TEST(Box, EmptyTextsKeepTheirBlankRows)
{
    draw_call({"12", "40", "1", "14", "", "", "x"});
    EXPECT_EQ(row_text(10, 37, 43), "║     ║");
    EXPECT_EQ(row_text(12, 37, 43), "║     ║");
    EXPECT_EQ(row_text(13, 37, 43), "║  x  ║");
}

// PICKMENU_NUMBERS: each option after its digit and a blank, the two
// centred together in a box two cells wider; the tenth is 0.
TEST(Box, NumberedOptions)
{
    std::vector<std::string> words = {"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"};
    PopupLayout p = draw_call(words, true);
    EXPECT_EQ(row_text(9, 33, 47), "╔════════════╗.");
    EXPECT_EQ(row_text(10, 33, 47), "║  Pick one  ║▒");
    EXPECT_EQ(row_text(11, 33, 47), "║ ────«»──── ║▒");
    EXPECT_EQ(row_text(12, 33, 47), "║   1 Alpha  ║▒");
    EXPECT_EQ(row_text(13, 33, 47), "║   2 Beta   ║▒");
    EXPECT_EQ(row_text(14, 33, 47), "║   3 Gamma  ║▒");
    EXPECT_EQ(row_text(15, 33, 47), "╚════════════╝▒");
    EXPECT_EQ(row_text(16, 33, 47), ".▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
    EXPECT_EQ(option_column(p, "Alpha"), 37);
    EXPECT_EQ(text_column(p, "Pick one"), 36);

    words = {"12", "40", "1", "14", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    p = draw_call(words, true);
    ASSERT_EQ(p.width, 9);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(row_text(option_row(p, k), p.left, p.right - 1),
                  "║  " + std::to_string(k % 10) + " " + words[4 + k] + "  ║")
            << k;
}

}  // namespace
