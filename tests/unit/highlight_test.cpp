#include <gtest/gtest.h>

#include "popup/highlight.h"
#include "screen/screen.h"
#include "tests/unit/draw.h"
#include "tests/unit/fake_screen.h"

namespace {

// Attributes of a row's columns from..to, as a compact string of hex bytes.
std::string attributes(int row, int from, int to)
{
    std::string text;
    char hex[4];
    for (int c = from; c <= to; ++c) {
        snprintf(hex, sizeof hex, "%02X ", fake_screen::attribute(row, c));
        text += hex;
    }
    return text;
}

std::string repeat(const char* hex, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += hex;
    return text;
}

TEST(Highlight, PaintsTheWholeInteriorOfOptionOne)
{
    PopupLayout p = draw_call({"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"});
    paint_highlight(p, 1);
    EXPECT_EQ(attributes(12, 34, 46), "1E " + repeat("E1 ", 10) + "1E 1E ");
    EXPECT_EQ(attributes(13, 34, 46), repeat("1E ", 13));
    EXPECT_EQ(fake_screen::row_text(12, 34, 45), "║   Alpha  ║");
    // Left on the leftmost bar cell.
    EXPECT_EQ(fake_screen::cursor_row(), 12);
    EXPECT_EQ(fake_screen::cursor_col(), 35);
}

TEST(Highlight, MoveSwapsTheTwoRowsBack)
{
    PopupLayout p = draw_call({"12", "40", "1", "31", "T", "a", "b", "c"});
    paint_highlight(p, 1);
    move_highlight(p, 1, 3);
    EXPECT_EQ(attributes(12, 37, 43), repeat("1F ", 7));
    EXPECT_EQ(attributes(14, 37, 43), "1F " + repeat("F1 ", 5) + "1F ");
    EXPECT_EQ(fake_screen::cursor_row(), 14);  // the new row is swept last
    EXPECT_EQ(fake_screen::cursor_col(), 38);
}

// A screen that shows each write at once (the console's) gets the row the
// bar leaves whole before the row it reaches: Down, Up, both wraps and a
// digit's jump.
TEST(Highlight, MoveWritesTheOldRowFirst)
{
    struct Case {
        const char* name;
        int from, to;
    } cases[] = {
        {"Down", 1, 2}, {"Up", 2, 1}, {"Down wraps", 3, 1}, {"Up wraps", 1, 3}, {"a digit", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupLayout p = draw_call({"12", "40", "1", "14", "T", "a", "b", "c", "d", "e"});
        paint_highlight(p, c.from);
        fake_screen::put_rows();
        move_highlight(p, c.from, c.to);
        std::string old_row = std::to_string(option_row(p, c.from)) + " ",
                    new_row = std::to_string(option_row(p, c.to)) + " ";
        std::string expected;
        for (int i = 0; i < 5; ++i)
            expected += old_row;
        for (int i = 0; i < 5; ++i)
            expected += new_row;
        EXPECT_EQ(fake_screen::put_rows(), expected);
    }
}

TEST(Highlight, SameRowTwiceChangesNothing)
{
    PopupLayout p = draw_call({"12", "40", "1", "14", "T", "a", "b"});
    paint_highlight(p, 1);
    std::string before = attributes(12, 36, 44);
    long calls = fake_screen::calls();
    move_highlight(p, 1, 1);
    EXPECT_EQ(attributes(12, 36, 44), before);
    EXPECT_EQ(fake_screen::calls(), calls) << "a key that changed nothing touches no cell";
}

TEST(Highlight, EqualHalvesShowNoBar)
{
    PopupLayout p = draw_call({"12", "40", "7", "7", "T", "a", "b"});
    paint_highlight(p, 1);
    EXPECT_EQ(attributes(12, 37, 43), repeat("77 ", 7));
}

// Without colours the box shows plain and any other attribute as the bar:
// with both halves the same the bar flips their intensity bits instead,
// and the row it leaves comes back to the box's own.
TEST(Highlight, EqualHalvesShowABarWithoutColours)
{
    PopupLayout p = draw_call({"12", "40", "7", "7", "T", "a", "b"});
    fake_screen::show_colours(false);
    paint_highlight(p, 1);
    EXPECT_EQ(attributes(12, 37, 43), "77 " + repeat("FF ", 5) + "77 ");
    move_highlight(p, 1, 2);
    EXPECT_EQ(attributes(12, 37, 43), repeat("77 ", 7));
    EXPECT_EQ(attributes(13, 37, 43), "77 " + repeat("FF ", 5) + "77 ");
    fake_screen::reset();
}

// Halves that differ are exchanged, with colours or without.
TEST(Highlight, WithoutColoursOtherHalvesAreExchangedAsEver)
{
    PopupLayout p = draw_call({"12", "40", "1", "14", "T", "a", "b"});
    fake_screen::show_colours(false);
    paint_highlight(p, 1);
    EXPECT_EQ(attributes(12, 37, 43), "1E " + repeat("E1 ", 5) + "1E ");
    fake_screen::reset();
}

TEST(Highlight, BrightForegroundBecomesTheHighBit)
{
    fake_screen::reset();
    set_cursor(0, 0);
    put_cell('x', 0x1E);
    toggle_cell(0, 0);
    EXPECT_EQ(fake_screen::attribute(0, 0), 0xE1);
    EXPECT_EQ(fake_screen::character(0, 0), 'x');
    toggle_cell(0, 0);
    EXPECT_EQ(fake_screen::attribute(0, 0), 0x1E);
}

TEST(Highlight, WrapsWithTheBox)
{
    PopupLayout p = draw_call({"12", "2", "1", "14", "Go", "A", "B"});
    paint_highlight(p, 1);
    // Interior columns 0 to 4; the border at 255 and 5 stays.
    EXPECT_EQ(attributes(12, 0, 5), repeat("E1 ", 5) + "1E ");
    EXPECT_EQ(fake_screen::attribute(12, 255), 0x1E);
}

}  // namespace
