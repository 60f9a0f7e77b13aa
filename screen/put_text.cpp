/*
 * Writes one cell a byte, the column wrapping from 255 to 0 in the same row.
 */
#include "screen/cells.h"

void put_text(int row, int col, int attribute, const char* text)
{
    for (; *text != '\0'; ++text) {
        set_cursor(row, col);
        col = (col + 1) & 0xFF;
        put_cell(static_cast<unsigned char>(*text), attribute);
    }
}
