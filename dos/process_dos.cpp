#include "dos/process_dos.h"

#include <cstddef>
#include <cstdint>

// Placed at address 0 by the linker script.
extern "C" const uint8_t program_segment_prefix[256];

namespace {

constexpr int tail_length_offset = 0x80;
constexpr int tail_offset = 0x81;

constexpr int environment_segment_offset = 0x2C;
constexpr uint16_t environment_limit = 0x8000;  // DOS keeps it within 32 KB

// A byte of the environment block, which lies outside this program's
// segment: FS holds the block's segment while dos_environment runs.
uint8_t environment_byte(uint16_t offset)
{
    uint8_t byte;
    asm volatile("movb %%fs:(%1), %0" : "=q"(byte) : "r"(static_cast<uint32_t>(offset)) : "memory");
    return offset < environment_limit ? byte : 0;
}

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

const char* dos_environment(const char* name)
{
    static char value[32];
    uint16_t segment =
        static_cast<uint16_t>(program_segment_prefix[environment_segment_offset] |
                              program_segment_prefix[environment_segment_offset + 1] << 8);
    if (segment == 0)
        return nullptr;
    asm volatile("movw %w0, %%fs" : : "r"(segment));
    // NAME=value strings one after the other, an empty one after the last.
    for (uint16_t at = 0; environment_byte(at) != 0; ++at) {
        const char* n = name;
        while (*n != '\0' && environment_byte(at) == static_cast<uint8_t>(*n)) {
            ++at;
            ++n;
        }
        if (*n == '\0' && environment_byte(at) == '=') {
            std::size_t length = 0;
            while (length + 1 < sizeof value && (value[length] = environment_byte(++at)) != 0)
                ++length;
            value[length] = '\0';
            return value;
        }
        while (environment_byte(at) != 0)
            ++at;
    }
    return nullptr;
}
