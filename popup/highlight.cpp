#include "popup/highlight.h"

#include "screen/screen.h"

void toggle_cell(uint8_t row, uint8_t col)
{
    set_cursor(row, col);
    uint32_t value = get_cell();
    uint8_t attribute = static_cast<uint8_t>(value >> 24);
    put_cell(value & 0xFFFFFF, swap_halves(attribute));
}

void paint_highlight(const PopupLayout& p, int option)
{
    uint8_t row = option_row(p, option);
    for (int c = p.left + p.width - 2; c >= p.left + 1; --c)
        toggle_cell(row, static_cast<uint8_t>(c));
}

// Both rows are swept together, a column at a time and the new row's cell
// before the old row's, so that a screen that shows every write at once (the
// BIOS's) never shows two bars or none, and a row toggled twice (a key that
// changed nothing) never flickers as a whole. Right to left, as paint_highlight,
// leaves the cursor on the bar's first cell.
void move_highlight(const PopupLayout& p, int from, int to)
{
    uint8_t new_row = option_row(p, to);
    uint8_t old_row = option_row(p, from);
    for (int c = p.left + p.width - 2; c >= p.left + 1; --c) {
        toggle_cell(new_row, static_cast<uint8_t>(c));
        toggle_cell(old_row, static_cast<uint8_t>(c));
    }
}
