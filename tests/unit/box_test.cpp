#include <gtest/gtest.h>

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

// Screens without colours take the first attribute they are given for the
// box's (screen/screen.h): wherever the box lies, its first cell must carry
// the popup's attribute, also where the bar would look the same.
TEST(Box, FirstCellCarriesThePopupsAttribute)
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

}  // namespace
