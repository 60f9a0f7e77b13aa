// SCREEN FILL [columns rows]: text mode 3 (80 x 25, where not given), 80 x 43
//              or 80 x 50 (mode 3 with the 8 x 8 font), or 40 x 25 (mode 1);
//              every cell of the 32 KB of text memory, the screen's and the
//              pages behind it, set to a pattern that the tests rebuild; the
//              cursor at the start of the bottom row.
// SCREEN SAVE file: the rows and columns that the BIOS data area gives,
//              the cursor's row and column, then the 32 KB of text memory
//              (character, attribute for each cell), into the file.
// Exit code 1 on a wrong call or a failed file operation.
#include <cstdint>

#include "cli/arguments_dos.h"
#include "dos/process_dos.h"
#include "dos/services_dos.h"
#include "popup/text_to_number.h"
#include "tests/dos/same_text.h"

namespace {

constexpr uint16_t text_segment = 0xB800;
constexpr int memory_cells = 0x4000;

// Keep in step with the pattern in dos_screen.cpp.
uint16_t pattern_cell(int index)
{
    int character = 0x21 + index % 94;
    int attribute = 0x07 | (index / 80 % 7) << 4;
    return static_cast<uint16_t>(attribute << 8 | character);
}

void video(int ax, int bx = 0)
{
    asm volatile("int $0x10" : "+a"(ax), "+b"(bx) : : "cx", "dx", "cc");
}

int bios_rows()
{
    return far_read<uint8_t>(0x40, 0x84) + 1;
}

int bios_columns()
{
    return far_read<uint8_t>(0x40, 0x4A);
}

bool fill(int columns, int rows)
{
    bool wide = columns == 80 && (rows == 25 || rows == 43 || rows == 50);
    if (!wide && !(columns == 40 && rows == 25))
        return false;
    // 350 scan lines for 43 rows of the 8 x 8 font, 400 for the others.
    video(rows == 43 ? 0x1201 : 0x1202, 0x30);
    video(wide ? 0x0003 : 0x0001);
    if (rows != 25)
        video(0x1112);  // the 8 x 8 font: as many rows as fit
    for (int i = 0; i < memory_cells; ++i) {
        uint32_t offset = static_cast<uint32_t>(i) * 2;
        asm volatile("pushw %%es\n\t"
                     "movw %w2, %%es\n\t"
                     "movw %w1, %%es:(%0)\n\t"
                     "popw %%es"
                     :
                     : "r"(offset), "r"(pattern_cell(i)), "r"(text_segment)
                     : "memory");
    }
    int ax = 0x0200;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0), "d"((bios_rows() - 1) << 8) : "cc");
    return true;
}

// DOS functions that answer with the carry flag set on failure.
bool dos_call(int& ax, int bx, int cx, const void* dx)
{
    bool failed = false;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "b"(bx), "c"(cx), "d"(dx) : "memory");
    return !failed;
}

bool write_text_memory(int handle)
{
    int ax = 0x4000;
    bool failed = false;
    asm volatile("pushw %%ds\n\t"
                 "movw %w3, %%ds\n\t"
                 "int $0x21\n\t"
                 "popw %%ds"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(handle), "r"(text_segment), "c"(memory_cells * 2), "d"(0)
                 : "memory");
    return !failed && ax == memory_cells * 2;
}

bool save(const char* file_name)
{
    int ax = 0x3C00;
    if (!dos_call(ax, 0, 0, file_name))
        return false;
    int handle = ax;

    int cx = 0;
    int dx = 0;
    ax = 0x0300;
    asm volatile("int $0x10" : "+a"(ax), "=c"(cx), "=d"(dx) : "b"(0) : "cc");
    uint8_t header[4] = {static_cast<uint8_t>(bios_rows()), static_cast<uint8_t>(bios_columns()),
                         static_cast<uint8_t>(dx >> 8), static_cast<uint8_t>(dx)};
    ax = 0x4000;
    bool saved = dos_call(ax, handle, 4, header) && ax == 4;
    saved = write_text_memory(handle) && saved;

    ax = 0x3E00;
    return dos_call(ax, handle, 0, nullptr) && saved;
}

}  // namespace

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("SCREEN", argc);
    if (argc == 2 && same_text(argv[1], "FILL"))
        dos_exit(fill(80, 25) ? 0 : 1);
    if (argc == 4 && same_text(argv[1], "FILL"))
        dos_exit(fill(text_to_number(argv[2]), text_to_number(argv[3])) ? 0 : 1);
    if (argc == 3 && same_text(argv[1], "SAVE"))
        dos_exit(save(argv[2]) ? 0 : 1);
    dos_exit(1);
}
