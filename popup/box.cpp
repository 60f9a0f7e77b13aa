#include "popup/box.h"

#include "screen/screen.h"

namespace {

enum : uint8_t {
    top_left = 0xC9,
    top_right = 0xBB,
    bottom_left = 0xC8,
    bottom_right = 0xBC,
    horizontal = 0xCD,
    vertical = 0xBA,
    shade = 0xB1,
    blank = 0x20,
    dash = 0xC4,
    left_quote = 0xAE,
    right_quote = 0xAF,
};

void cell(int row, int col, uint8_t glyph, uint8_t attribute)
{
    set_cursor(row, col);
    put_cell(glyph, attribute);
}

}  // namespace

// Loop starts wrap past 255 but ends do not, so a box that crosses the edge
// skips the loops that would run the wrong way round. Ends below 0 (right or
// bottom exactly on the wrap) likewise draw nothing.
void draw_box(const PopupLayout& p)
{
    const uint8_t a = p.attribute;
    const int top = p.top, left = p.left, bottom = p.bottom, right = p.right;
    set_box_attribute(a);

    cell(top, left, top_left, a);
    cell(top, right - 1, top_right, a);
    cell(bottom - 1, left, bottom_left, a);
    cell(bottom - 1, right - 1, bottom_right, a);

    cell(bottom - 1, right, shade, a);
    cell(bottom, right, shade, a);
    cell(bottom, right - 1, shade, a);

    for (int c = (left + 1) & 0xFF; c < right - 1; ++c) {
        cell(top, c, horizontal, a);
        cell(bottom - 1, c, horizontal, a);
        cell(bottom, c, shade, a);
    }
    for (int r = (top + 1) & 0xFF; r < bottom - 1; ++r) {
        cell(r, right, shade, a);
        cell(r, right - 1, vertical, a);
        cell(r, left, vertical, a);
    }
    for (int c = (left + 1) & 0xFF; c < right - 1; ++c)
        for (int r = (top + 1) & 0xFF; r < bottom - 1; ++r)
            cell(r, c, blank, a);
    for (int c = (left + 2) & 0xFF; c < right - 2; ++c)
        cell(top + 2, c, dash, a);

    cell(top + 2, p.center_col - 1, left_quote, a);
    if (p.width & 1) {
        cell(top + 2, p.center_col, blank, a);
        cell(top + 2, p.center_col + 1, right_quote, a);
    } else {
        cell(top + 2, p.center_col, right_quote, a);
    }
}
