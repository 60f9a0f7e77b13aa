#include "screen/lines.h"
#include "screen/screen.h"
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

// The DOS console acts on the control bytes (bell, backspace, tab, the
// line ends, the end-of-file mark, ANSI.SYS's escape) where the BIOS cell
// writes of the box show their glyphs: through it they show as '?'.
void write_plain_text(const char* text)
{
    char bytes[64];
    size_t used = 0;
    for (; *text != '\0'; ++text) {
        if (used == sizeof bytes) {
            write_lines(bytes, used);
            used = 0;
        }
        unsigned char c = static_cast<unsigned char>(*text);
        bytes[used++] = c < 0x20 ? '?' : static_cast<char>(c);
    }
    if (used > 0)
        write_lines(bytes, used);
}
