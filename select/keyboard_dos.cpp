#include "select/keyboard.h"

#include "screen/screen_dos.h"

// Standard input through the DOS console functions, which deliver an
// extended key as 0 followed by its scan code and honour Ctrl-Break.

bool key_available()
{
    show_mouse_pointer();
    int ax = 0x0B00;
    asm volatile("int $0x21" : "+a"(ax) : : "cc");
    return (ax & 0xFF) != 0;
}

uint8_t read_key()
{
    int ax = 0x0800;
    asm volatile("int $0x21" : "+a"(ax) : : "cc");
    return static_cast<uint8_t>(ax);
}

// A redirected input at its end reads as no key: the time-out still comes.
bool keys_ended()
{
    return false;
}
