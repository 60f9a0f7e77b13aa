#include "dos/process_dos.h"

#include "dos/services_dos.h"

namespace {

constexpr int tail_length_offset = 0x80;
constexpr int tail_offset = 0x81;
constexpr int tail_capacity = 127;
// A tail this long fills the prefix: the shell may have cut the line.
constexpr int full_tail = 126;
constexpr int environment_segment_offset = 0x2C;
// DOS keeps the block within 32 KB; a block without its ending stops here.
constexpr uint16_t block_limit = 32768;

// The tail's bytes up to its CR; the length byte bounds it even where no
// CR ends it.
int tail_length()
{
    int length = program_segment_prefix[tail_length_offset];
    if (length > tail_capacity)
        length = tail_capacity;
    for (int i = 0; i < length; ++i)
        if (program_segment_prefix[tail_offset + i] == '\r')
            return i;
    return length;
}

// The arguments in CMDLINE, where the line there goes on from the tail.
const char* whole_line(char* line, size_t size, int length)
{
    if (!dos_environment_value("CMDLINE", line, size))
        return nullptr;
    const char* p = line;
    while (*p == ' ' || *p == '\t')
        ++p;
    while (*p != '\0' && *p != ' ' && *p != '\t')
        ++p;
    for (int i = 0; i < length; ++i)
        if (p[i] != static_cast<char>(program_segment_prefix[tail_offset + i]))
            return nullptr;
    return p;
}

}  // namespace

const char* dos_command_tail()
{
    static char line[dos_line_capacity + 1];
    int length = tail_length();
    if (length >= full_tail)
        if (const char* whole = whole_line(line, sizeof line, length))
            return whole;
    for (int i = 0; i < length; ++i)
        line[i] = static_cast<char>(program_segment_prefix[tail_offset + i]);
    line[length] = '\0';
    return line;
}

// The block that DOS hands the program: NAME=value strings, each ended by a
// NUL, the last by two. It lies outside the program's segment.
bool dos_environment_value(const char* name, char* buffer, size_t size)
{
    uint16_t segment =
        static_cast<uint16_t>(program_segment_prefix[environment_segment_offset] |
                              program_segment_prefix[environment_segment_offset + 1] << 8);
    if (segment == 0)
        return false;
    uint16_t at = 0;
    while (at < block_limit && far_read<uint8_t>(segment, at) != 0) {
        const char* wanted = name;
        while (*wanted != '\0' && far_read<uint8_t>(segment, at) == static_cast<uint8_t>(*wanted)) {
            ++wanted;
            ++at;
        }
        if (*wanted == '\0' && far_read<uint8_t>(segment, at) == '=') {
            ++at;
            size_t length = 0;
            for (uint8_t byte; (byte = far_read<uint8_t>(segment, at)) != 0 && at < block_limit;
                 ++at) {
                if (length + 1 >= size)
                    return false;
                buffer[length++] = static_cast<char>(byte);
            }
            buffer[length] = '\0';
            return true;
        }
        while (at < block_limit && far_read<uint8_t>(segment, at) != 0)
            ++at;
        ++at;
    }
    return false;
}

void dos_exit(int status)
{
    asm volatile("int $0x21" : : "a"(0x4C00 | (status & 0xFF)));
    __builtin_unreachable();
}
