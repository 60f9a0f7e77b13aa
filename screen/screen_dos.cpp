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

void mark_choice(int, int)
{
}
