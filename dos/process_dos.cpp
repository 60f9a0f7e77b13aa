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

constexpr int environment_segment_offset = 0x2C;
constexpr uint16_t environment_limit = 0x8000;  // DOS keeps it within 32 KB

// A byte of the environment block, which lies outside this program's segment.
uint8_t environment_byte(uint16_t segment, uint16_t offset)
{
    uint8_t byte;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%2), %0"
                 : "=q"(byte)
                 : "r"(segment), "r"(static_cast<uint32_t>(offset))
                 : "memory");
    return byte;
}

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

const char* dos_environment(const char* name)
{
    static char value[32];
    uint16_t segment =
        static_cast<uint16_t>(program_segment_prefix[environment_segment_offset] |
                              program_segment_prefix[environment_segment_offset + 1] << 8);
    if (segment == 0)
        return nullptr;
    // NAME=value strings one after the other, an empty one after the last.
    for (uint16_t at = 0; at < environment_limit && environment_byte(segment, at) != 0;) {
        uint16_t p = at;
        const char* n = name;
        while (*n != '\0' && p < environment_limit &&
               environment_byte(segment, p) == static_cast<uint8_t>(*n)) {
            ++p;
            ++n;
        }
        if (*n == '\0' && p < environment_limit && environment_byte(segment, p) == '=') {
            size_t length = 0;
            for (++p; length + 1 < sizeof value && p < environment_limit; ++p, ++length) {
                value[length] = static_cast<char>(environment_byte(segment, p));
                if (value[length] == '\0')
                    break;
            }
            value[length] = '\0';
            return value;
        }
        while (at < environment_limit && environment_byte(segment, at) != 0)
            ++at;
        ++at;
    }
    return nullptr;
}
