#include "dos/process_dos.h"

#include "dos/services_dos.h"

namespace {

constexpr int tail_length_offset = 0x80;
constexpr int tail_offset = 0x81;

}  // namespace

const char* dos_command_tail()
{
    static char line[dos_tail_capacity + 1];

    // The length byte bounds the text even where no CR ends it.
    int length = program_segment_prefix[tail_length_offset];
    if (length > dos_tail_capacity)
        length = dos_tail_capacity;
    for (int i = 0; i < length; ++i)
        line[i] = static_cast<char>(program_segment_prefix[tail_offset + i]);
    line[length] = '\0';
    return line;
}

void dos_exit(int status)
{
    asm volatile("int $0x21" : : "a"(0x4C00 | (status & 0xFF)));
    __builtin_unreachable();
}
