#include "popup/highlight.h"

#include "screen/screen.h"

void toggle_cell(uint8_t row, uint8_t col)
{
    set_cursor(row, col);
    uint32_t value = get_cell();
    uint8_t attribute = static_cast<uint8_t>(value >> 24);
    put_cell(value & 0xFFFFFF,
             screen_shows_colours() ? swap_halves(attribute) : colourless_bar(attribute));
}

void paint_highlight(const PopupLayout& p, int option)
{
    uint8_t row = option_row(p, option);
    for (int c = p.left + p.width - 2; c >= p.left + 1; --c)
        toggle_cell(row, static_cast<uint8_t>(c));
}

// The row the bar leaves first, then the row it reaches, each swept whole:
// a screen that shows every write at once (the console's) sends them in
// that order, and a screen reader that speaks the newest output names the
// option reached, last. Right to left, as paint_highlight, leaves the
// cursor on the new bar's first cell.
void move_highlight(const PopupLayout& p, int from, int to)
{
    if (from == to)
        return;
    paint_highlight(p, from);
    paint_highlight(p, to);
}
