#include "input/environment.h"

#include "dos/services_dos.h"

namespace {

constexpr int environment_segment_offset = 0x2C;
// DOS keeps the block within 32 KB; a block without its ending stops here.
constexpr uint16_t block_limit = 32768;

}  // namespace

// The block that DOS hands the program: NAME=value strings, each ended by a
// NUL, the last by two. SET writes the names in capitals; the value is copied
// out, as the block lies outside the program's segment.
const char* environment_value(const char* name)
{
    static char value[64];
    uint16_t segment =
        static_cast<uint16_t>(program_segment_prefix[environment_segment_offset] |
                              program_segment_prefix[environment_segment_offset + 1] << 8);
    if (segment == 0)
        return nullptr;
    uint16_t at = 0;
    while (at < block_limit && far_read<uint8_t>(segment, at) != 0) {
        const char* wanted = name;
        while (*wanted != '\0' && far_read<uint8_t>(segment, at) == static_cast<uint8_t>(*wanted)) {
            ++wanted;
            ++at;
        }
        bool found = *wanted == '\0' && far_read<uint8_t>(segment, at) == '=';
        if (found) {
            ++at;
            unsigned length = 0;
            for (uint8_t byte; (byte = far_read<uint8_t>(segment, at)) != 0 && at < block_limit;
                 ++at) {
                if (length + 1 >= sizeof value)
                    return nullptr;  // longer than any value of ours
                value[length++] = static_cast<char>(byte);
            }
            value[length] = '\0';
            return value;
        }
        while (at < block_limit && far_read<uint8_t>(segment, at) != 0)
            ++at;
        ++at;
    }
    return nullptr;
}
