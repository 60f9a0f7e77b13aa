#include "dos/process_dos.h"

#include <cstdint>

#include "cli/split_command_line.h"

// Placed at address 0 by the linker script.
extern "C" const uint8_t program_segment_prefix[256];

namespace {

constexpr int tail_length_offset = 0x80;
constexpr int tail_offset = 0x81;
constexpr int tail_capacity = 127;
// Every argument takes at least one character and one blank.
constexpr int max_arguments = (tail_capacity + 1) / 2;

}  // namespace

char* const* dos_arguments(const char* program_name, int& argc)
{
    static char line[tail_capacity + 1];
    static char texts[tail_capacity + 1];
    static char* argv[1 + max_arguments + 1];

    // The length byte bounds the text even where no CR ends it.
    int length = program_segment_prefix[tail_length_offset];
    if (length > tail_capacity)
        length = tail_capacity;
    for (int i = 0; i < length; ++i)
        line[i] = static_cast<char>(program_segment_prefix[tail_offset + i]);
    line[length] = '\0';

    argv[0] = const_cast<char*>(program_name);
    argc = 1 + split_command_line(line, texts, sizeof texts, argv + 1, max_arguments);
    return argv;
}

void dos_exit(int status)
{
    asm volatile("int $0x21" : : "a"(0x4C00 | (status & 0xFF)));
    __builtin_unreachable();
}
