#include "screen/cells.h"

// The cells of display page 0 through the BIOS video services (INT 10h).
// The BIOS is not told to preserve AX, so every call hands it over as both
// input and output.

void set_cursor(int row, int col)
{
    int ax = 0x0200;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0), "d"((row & 0xFF) << 8 | (col & 0xFF)) : "cc");
}

void put_cell(uint32_t character, int attribute)
{
    int ax = 0x0900 | (character & 0xFF);
    asm volatile("int $0x10" : "+a"(ax) : "b"(attribute & 0xFF), "c"(1) : "cc");
}

uint32_t get_cell()
{
    uint32_t ax = 0x0800;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0) : "cc");
    return (ax & 0xFF00) << 16 | (ax & 0xFF);
}
