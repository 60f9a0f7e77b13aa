/*
 * Measures and draws single-byte text, both stopping at the same cap.
 */
#include "screen/cells.h"
#include "screen/text.h"

// Texts of code page 437 bytes, one cell each.

int text_width(const char* text)
{
    int width = 0;
    while (text[width] != '\0' && width < widest_text)
        ++width;
    return width;
}

void put_text(int row, int col, int attribute, const char* text)
{
    for (int cells = 0; *text != '\0' && cells < widest_text; ++text, ++cells) {
        set_cursor(row, col);
        col = (col + 1) & 0xFF;
        // Unsigned, since a signed char from 0x80 up would sign-extend into the cell's high bits.
        put_cell(static_cast<unsigned char>(*text), attribute);
    }
}
