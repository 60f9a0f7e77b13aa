// SCREEN FILL: text mode 3 (80 x 25), every cell of page 0 set to a pattern
//              that the tests rebuild, the cursor at row 24, column 0.
// SCREEN SAVE file: the 4000 bytes of page 0 (character, attribute for each
//              cell), then the cursor's row and column, into the file.
// Exit code 1 on a wrong call or a failed file operation.
#include <cstdint>

#include "cli/arguments_dos.h"
#include "dos/process_dos.h"
#include "tests/dos/same_text.h"

namespace {

constexpr uint16_t text_segment = 0xB800;
constexpr int cells = 80 * 25;

// Keep in step with the pattern in dos_screen.cpp.
uint16_t pattern_cell(int index)
{
    int character = 0x21 + index % 94;
    int attribute = 0x07 | (index / 80 % 7) << 4;
    return static_cast<uint16_t>(attribute << 8 | character);
}

void fill()
{
    int ax = 0x0003;
    asm volatile("int $0x10" : "+a"(ax) : : "cc");
    for (int i = 0; i < cells; ++i) {
        uint32_t offset = static_cast<uint32_t>(i) * 2;
        asm volatile("pushw %%es\n\t"
                     "movw %w2, %%es\n\t"
                     "movw %w1, %%es:(%0)\n\t"
                     "popw %%es"
                     :
                     : "r"(offset), "r"(pattern_cell(i)), "r"(text_segment)
                     : "memory");
    }
    ax = 0x0200;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0), "d"(24 << 8) : "cc");
}

// DOS functions that answer with the carry flag set on failure.
bool dos_call(int& ax, int bx, int cx, const void* dx)
{
    bool failed = false;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "b"(bx), "c"(cx), "d"(dx) : "memory");
    return !failed;
}

bool write_text_page(int handle)
{
    int ax = 0x4000;
    bool failed = false;
    asm volatile("pushw %%ds\n\t"
                 "movw %w3, %%ds\n\t"
                 "int $0x21\n\t"
                 "popw %%ds"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(handle), "r"(text_segment), "c"(cells * 2), "d"(0)
                 : "memory");
    return !failed && ax == cells * 2;
}

bool save(const char* file_name)
{
    int ax = 0x3C00;
    if (!dos_call(ax, 0, 0, file_name))
        return false;
    int handle = ax;
    bool saved = write_text_page(handle);

    int cx = 0;
    int dx = 0;
    ax = 0x0300;
    asm volatile("int $0x10" : "+a"(ax), "=c"(cx), "=d"(dx) : "b"(0) : "cc");
    uint8_t cursor[2] = {static_cast<uint8_t>(dx >> 8), static_cast<uint8_t>(dx)};
    ax = 0x4000;
    saved = dos_call(ax, handle, 2, cursor) && ax == 2 && saved;

    ax = 0x3E00;
    return dos_call(ax, handle, 0, nullptr) && saved;
}

}  // namespace

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("SCREEN", argc);
    if (argc == 2 && same_text(argv[1], "FILL")) {
        fill();
        dos_exit(0);
    }
    if (argc == 3 && same_text(argv[1], "SAVE"))
        dos_exit(save(argv[2]) ? 0 : 1);
    dos_exit(1);
}
