// MOUSE SHOW row col: the mouse driver's pointer reset, put on that cell of
//                     the text screen and shown.
// MOUSE HIDE:         the pointer hidden; the driver puts back the cell it
//                     saved when it last drew the pointer.
// MOUSE OFF:          the mouse interrupt vector cleared, as where no driver
//                     is loaded; it cannot be undone.
// Exit code 1 on a wrong call.
#include <cstdint>

#include "cli/arguments_dos.h"
#include "dos/process_dos.h"
#include "popup/text_to_number.h"
#include "tests/dos/same_text.h"

namespace {

void mouse(int function, int cx = 0, int dx = 0)
{
    asm volatile("int $0x33" : "+a"(function), "+c"(cx), "+d"(dx) : : "bx", "cc", "memory");
}

}  // namespace

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("MOUSE", argc);
    if (argc == 4 && same_text(argv[1], "SHOW")) {
        // In the text modes the driver counts 8 positions to a cell.
        mouse(0);
        mouse(4, text_to_number(argv[3]) * 8, text_to_number(argv[2]) * 8);
        mouse(1);
        dos_exit(0);
    }
    if (argc == 2 && same_text(argv[1], "HIDE")) {
        mouse(2);
        dos_exit(0);
    }
    if (argc == 2 && same_text(argv[1], "OFF")) {
        asm volatile("movw %w0, %%fs\n\tmovl %0, %%fs:0xCC" : : "r"(0) : "memory");
        dos_exit(0);
    }
    dos_exit(1);
}
