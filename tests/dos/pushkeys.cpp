// PUSHKEYS word...: empties the BIOS keyboard buffer, then types each word
// ahead, as four hex digits: the scan code, then the character. Exit code 1
// if a word is not four hex digits or the buffer is full.
#include <cstdint>

#include "cli/arguments_dos.h"
#include "dos/process_dos.h"

namespace {

bool keystroke_waiting()
{
    int ax = 0x0100;
    uint8_t none = 0;
    asm volatile("int $0x16" : "+a"(ax), "=@ccz"(none) : : "cc");
    return !none;
}

void discard_keystroke()
{
    int ax = 0x0000;
    asm volatile("int $0x16" : "+a"(ax) : : "cc");
}

bool store_keystroke(uint16_t word)
{
    int ax = 0x0500;
    asm volatile("int $0x16" : "+a"(ax) : "c"(word) : "cc");
    return (ax & 0xFF) == 0;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool read_word(const char* text, uint16_t& word)
{
    word = 0;
    for (int i = 0; i < 4; ++i) {
        int digit = hex_digit(text[i]);
        if (digit < 0)
            return false;
        word = static_cast<uint16_t>(word << 4 | digit);
    }
    return text[4] == '\0';
}

}  // namespace

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("PUSHKEYS", argc);
    while (keystroke_waiting())
        discard_keystroke();
    for (int i = 1; i < argc; ++i) {
        uint16_t word = 0;
        if (!read_word(argv[i], word) || !store_keystroke(word))
            dos_exit(1);
    }
    dos_exit(0);
}
