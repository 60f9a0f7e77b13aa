#include "screen/screen_dos.h"

#include "dos/services_dos.h"
#include "screen/screen.h"

// The cells of display page 0 through the BIOS video services (INT 10h).
// The BIOS is not told to preserve AX, so every call hands it over as both
// input and output. The BIOS does not clip: a column past the edge shows on
// the next row, and a row past the last one lands in the next page.

namespace {

constexpr uint16_t bios_data = 0x40;
constexpr uint16_t columns_offset = 0x4A;
constexpr uint16_t last_row_offset = 0x84;

bool cursor_on_screen = false;

// The mouse driver counts hides down from 0 and shows back up to 0, where
// its pointer shows; a show at 0 does nothing.
bool pointer_hidden = false;  // for the cells, one hide outstanding
bool box_drawn = false;
bool pointer_raised = false;
int pointer_shows = 0;  // to raise the count to 0, undone at the end

// Hides (function 2) or shows (function 1) the mouse driver's pointer, where
// a driver has set its interrupt vector; both calls change nothing else.
void hide_pointer(bool hide)
{
    if (hide == pointer_hidden)
        return;
    pointer_hidden = hide;
    if (interrupt_vector(0x33) != 0)
        mouse_call(hide ? 2 : 1);
}

// Function 2Ah answers the count in AL; a driver without it leaves AX as
// it was, 2Ah, which no count can be: one show is then taken to be enough,
// as for a driver freshly loaded, at -1.
void raise_pointer()
{
    int8_t count = static_cast<int8_t>(mouse_call(0x2A).ax);
    pointer_shows = count <= 0 ? -count : 1;
    for (int i = 0; i < pointer_shows; ++i)
        mouse_call(1);
}

}  // namespace

// The EGA's BIOS and every later one keep the last row's number; one that
// does not answer function 12h, BL = 10h (EGA information) leaves BL as it
// was, and its screens have 25 rows.
int screen_rows()
{
    static int rows = 0;
    if (rows == 0) {
        int ax = 0x1200;
        int bx = 0x10;
        asm volatile("int $0x10" : "+a"(ax), "+b"(bx) : : "cx", "cc");
        rows = (bx & 0xFF) == 0x10 ? 25 : far_read<uint8_t>(bios_data, last_row_offset) + 1;
    }
    return rows;
}

int screen_columns()
{
    return far_read<uint16_t>(bios_data, columns_offset);
}

void show_mouse_pointer(bool for_the_menu)
{
    hide_pointer(false);
    if (for_the_menu && box_drawn && !pointer_raised && interrupt_vector(0x33) != 0) {
        pointer_raised = true;
        raise_pointer();
    }
}

void give_back_mouse_pointer()
{
    hide_pointer(false);
    for (; pointer_shows > 0; --pointer_shows)
        mouse_call(2);
}

// Off the screen the BIOS's cursor stays where it is.
void set_cursor(int row, int col)
{
    row &= 0xFF;
    col &= 0xFF;
    cursor_on_screen = row < screen_rows() && col < screen_columns();
    if (!cursor_on_screen)
        return;
    int ax = 0x0200;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0), "d"(row << 8 | col) : "cc");
}

void put_cell(uint32_t character, int attribute)
{
    if (!cursor_on_screen)
        return;
    hide_pointer(true);
    box_drawn = true;
    int ax = 0x0900 | (character & 0xFF);
    asm volatile("int $0x10" : "+a"(ax) : "b"(attribute & 0xFF), "c"(1) : "cc");
}

uint32_t get_cell()
{
    if (!cursor_on_screen)
        return 0x07000000 | unknown_character;
    hide_pointer(true);
    uint32_t ax = 0x0800;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0) : "cc");
    return (ax & 0xFF00) << 16 | (ax & 0xFF);
}

// The BIOS shows every attribute in its colours.
bool screen_shows_colours()
{
    return true;
}

void set_box_attribute(int)
{
}

void mark_choice(int, int)
{
}
