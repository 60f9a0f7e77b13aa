#include "screen/screen_dos.h"

#include "dos/services_dos.h"
#include "screen/screen.h"

// The cells of display page 0 through the BIOS video services (INT 10h).
// The BIOS is not told to preserve AX, so every call hands it over as both
// input and output.

namespace {

bool pointer_hidden = false;

// Hides (function 2) or shows (function 1) the mouse driver's pointer, where
// a driver has set its interrupt vector; both calls change nothing else.
void hide_pointer(bool hide)
{
    if (hide == pointer_hidden)
        return;
    pointer_hidden = hide;
    if (interrupt_vector(0x33) == 0)
        return;
    int ax = hide ? 2 : 1;
    asm volatile("int $0x33" : "+a"(ax) : : "cc");
}

}  // namespace

void show_mouse_pointer()
{
    hide_pointer(false);
}

void set_cursor(int row, int col)
{
    int ax = 0x0200;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0), "d"((row & 0xFF) << 8 | (col & 0xFF)) : "cc");
}

void put_cell(uint32_t character, int attribute)
{
    hide_pointer(true);
    int ax = 0x0900 | (character & 0xFF);
    asm volatile("int $0x10" : "+a"(ax) : "b"(attribute & 0xFF), "c"(1) : "cc");
}

uint32_t get_cell()
{
    hide_pointer(true);
    uint32_t ax = 0x0800;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0) : "cc");
    return (ax & 0xFF00) << 16 | (ax & 0xFF);
}

// The BIOS shows every attribute in its colours.
void set_box_attribute(int)
{
}

// The BIOS data area: the columns (a word, of which screens use the low
// byte), and the last row where the BIOS keeps it (EGA on), 0 before.
void screen_size(int& rows, int& cols)
{
    cols = far_byte(0x40, 0x4A);
    int last_row = far_byte(0x40, 0x84);
    rows = last_row > 0 ? last_row + 1 : 25;
}

namespace {

bool line_feed_at_end = false;

}  // namespace

void feed_line_at_end()
{
    line_feed_at_end = true;
}

// As a line feed on the last row would: the screen up one row (function
// 06h), the new row blank in the usual colours, the cursor where it was.
void end_screen()
{
    if (!line_feed_at_end)
        return;
    hide_pointer(true);
    int rows, cols;
    screen_size(rows, cols);
    int ax = 0x0601;
    asm volatile("int $0x10"
                 : "+a"(ax)
                 : "b"(0x0700), "c"(0), "d"((rows - 1) << 8 | (cols - 1))
                 : "cc");
}

void mark_choice(int, int)
{
}
