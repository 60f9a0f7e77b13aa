/*
 * Checks the popup's frame, shadow and texts cell by cell on a fake screen of 256 by 256 cells.
 * The Box tests hand draw_call a row, a column, two colours, a title and options, then compare the
 * cells read back with a picture of the expected rows. The PutText tests reset the fake screen and
 * call put_text directly. That screen is shared state, so each test draws before it reads.
 */
#include <gtest/gtest.h>

#include "screen/cells.h"
#include "screen/text.h"
#include "tests/draw.h"
#include "tests/fake_screen.h"

namespace {

using fake_screen::row_text;

// One run of cells in a row. A space is a blank that was written; a drawn text holding a '.' could
// not be told from a gap.
struct Expected {
    int row;
    int from;
    const char* text;  // '.' for a cell that must stay unwritten
};

void expect_rows(const Expected* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Expected& e = rows[i];
        // Count glyphs, not bytes, to know how far the row reaches.
        int glyphs = 0;
        // UTF-8 continuation bytes start with the bits 10 and are skipped: ╔ has three bytes but
        // counts once.
        for (const char* p = e.text; *p; ++p)
            glyphs += (*p & 0xC0) != 0x80;
        EXPECT_EQ(row_text(e.row, e.from, e.from + glyphs - 1), e.text) << "row " << e.row;
    }
}

// Unwritten cells are passed over, so a blank screen passes too. ASSERT_EQ leaves this helper at
// the first wrong cell, but the calling test goes on.
void expect_only_attribute(uint8_t attribute)
{
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            if (fake_screen::written(r, c)) {
                ASSERT_EQ(fake_screen::attribute(r, c), attribute) << r << ',' << c;
            }
        }
}

int written_cells()
{
    int count = 0;
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c)
            count += fake_screen::written(r, c);
    return count;
}

TEST(Box, TypicalRun)
{
    draw_call({"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"});
    // clang-format off
    const Expected rows[] = {
        {8, 33, "..............."},
        {9, 33, ".╔══════════╗.."},
        {10, 33, ".║ Pick one ║▒."},
        {11, 33, ".║ ───«»─── ║▒."},
        {12, 33, ".║   Alpha  ║▒."},
        {13, 33, ".║   Beta   ║▒."},
        {14, 33, ".║   Gamma  ║▒."},
        {15, 33, ".╚══════════╝▒."},
        {16, 33, "..▒▒▒▒▒▒▒▒▒▒▒▒."},
        {17, 33, "..............."},
    };
    // clang-format on
    expect_rows(rows, sizeof rows / sizeof rows[0]);
    expect_only_attribute(0x1E);
    // Frame 12 by 7, shadow below 12, shadow beside 6 as it starts a row lower: 102. The total
    // also catches stray cells outside the rows compared.
    EXPECT_EQ(written_cells(), 12 * 7 + 12 + 6);
}

// Screens without colours take the first attribute they are given for the
// box's (screen/cells.h): wherever the box lies, its first cell must carry
// the popup's attribute, also where the bar would look the same.
TEST(Box, FirstCellCarriesThePopupsAttribute)
{
    struct Case {
        std::vector<std::string> numbers;
        int attribute;
    };
    // The first colour fills the attribute's high four bits, the second the low four: 17 and 30
    // become 1 and 14, hence 0x1E.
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
        EXPECT_EQ(fake_screen::first_attribute(), c.attribute)
            << c.numbers[0] << ' ' << c.numbers[1];
    }
}

TEST(Box, EvenWidthPutsTheQuotesSideBySide)
{
    // Texts start at half the inner width less half their length, both rounded down: in 6 cells,
    // Yes follows 3 - 1 = 2 blanks.
    draw_call({"12", "40", "1", "14", "Menu", "Yes", "No"});
    // clang-format off
    const Expected rows[] = {
        {9, 36, "╔══════╗."},
        {10, 36, "║ Menu ║▒"},
        {11, 36, "║ ─«»─ ║▒"},
        {12, 36, "║  Yes ║▒"},
        {13, 36, "║  No  ║▒"},
        {14, 36, "╚══════╝▒"},
        {15, 36, ".▒▒▒▒▒▒▒▒"},
    };
    // clang-format on
    expect_rows(rows, sizeof rows / sizeof rows[0]);
    expect_only_attribute(0x1E);
}

TEST(Box, NarrowBoxLosesAllDashes)
{
    draw_call({"12", "40", "1", "14", "Go", "A", "B"});
    // clang-format off
    const Expected rows[] = {
        {10, 37, "║ Go  ║▒"},
        {11, 37, "║ « » ║▒"},
        {12, 37, "║  A  ║▒"},
        {13, 37, "║  B  ║▒"},
    };
    // clang-format on
    expect_rows(rows, sizeof rows / sizeof rows[0]);
}

TEST(Box, OddWidthCentresOddTexts)
{
    // Seven inner cells have a middle one, left blank between the quotes. Beta gets 3 - 2 = 1
    // blank before it and 2 after.
    draw_call({"5", "10", "1", "14", "Title", "Alpha", "Beta", "Gamma"});
    // clang-format off
    const Expected rows[] = {
        {2, 6, "╔═══════╗."},
        {3, 6, "║ Title ║▒"},
        {4, 6, "║ ─« »─ ║▒"},
        {5, 6, "║ Alpha ║▒"},
        {6, 6, "║ Beta  ║▒"},
        {7, 6, "║ Gamma ║▒"},
        {8, 6, "╚═══════╝▒"},
        {9, 6, ".▒▒▒▒▒▒▒▒▒"},
    };
    // clang-format on
    expect_rows(rows, sizeof rows / sizeof rows[0]);
}

TEST(Box, WrapsPastTheLastColumn)
{
    // The left edge lies three columns before the given one: 2 - 3 wraps to 255.
    draw_call({"12", "2", "1", "14", "Go", "A", "B"});
    EXPECT_EQ(row_text(9, 255, 255), "╔");
    EXPECT_EQ(row_text(14, 255, 255), "╚");
    // clang-format off
    const Expected rows[] = {
        {9, 0, "═════╗."},
        {10, 0, " Go  ║▒"},
        {11, 0, " « » ║▒"},
        {12, 0, "  A  ║▒"},
        {13, 0, "  B  ║▒"},
        {14, 0, "═════╝▒"},
        {15, 0, "▒▒▒▒▒▒▒"},
    };
    // clang-format on
    expect_rows(rows, sizeof rows / sizeof rows[0]);
    for (int r = 10; r <= 13; ++r)
        EXPECT_EQ(row_text(r, 255, 255), "║") << r;
    EXPECT_EQ(row_text(15, 255, 255), ".");
}

TEST(Box, WrapsPastTheLastRow)
{
    // The top, 1 - 3, wraps to 254 while the bottom line is on row 3. With the top past the
    // bottom, the sides, the blank filling and the shadow beside them stay undrawn on the rows
    // between.
    draw_call({"1", "40", "1", "14", "Go", "A", "B"});
    // clang-format off
    const Expected rows[] = {
        {254, 37, "╔═════╗."},
        {255, 37, "..Go...."},
        {0, 37, "..« »..."},
        {1, 37, "...A...."},
        {2, 37, "...B...."},
        {3, 37, "╚═════╝▒"},
        {4, 37, ".▒▒▒▒▒▒▒"},
        {5, 37, "........"},
    };
    // clang-format on
    expect_rows(rows, sizeof rows / sizeof rows[0]);
}

TEST(Box, EdgesOnTheExactWrapDrawOnlyTheirSingleCells)
{
    // left 249, right 0: every loop bounded by right - 1 or right - 2 ends at once.
    PopupLayout p = draw_call({"12", "252", "1", "14", "Go", "A", "B"});
    // Here right is the shadow's column, one past the frame: 249 to 255 hold the frame and 256
    // wraps to 0.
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
    // The cursor rests on the last glyph, not after it.
    EXPECT_EQ(fake_screen::cursor_col(), 1);
}

TEST(PutText, EmptyTextTouchesNothing)
{
    fake_screen::reset();
    set_cursor(3, 4);
    // The call count shows that not even a cursor move is made and undone.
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
    // The empty title and first option keep rows 10 and 12, so x stays on row 13.
    draw_call({"12", "40", "1", "14", "", "", "x"});
    EXPECT_EQ(row_text(10, 37, 43), "║     ║");
    EXPECT_EQ(row_text(12, 37, 43), "║     ║");
    EXPECT_EQ(row_text(13, 37, 43), "║  x  ║");
}

}  // namespace
