#include "cli/standard_output.h"

#include <cstddef>

namespace {

constexpr int standard_output_handle = 1;

void write_bytes(const char* bytes, size_t count)
{
    if (count == 0)
        return;
    // Function 40h, write to a handle: DOS reads DS:DX, which is where the
    // bytes are, since every segment register holds the same segment here.
    int result = 0x4000;
    asm volatile("int $0x21"
                 : "+a"(result)
                 : "b"(standard_output_handle), "c"(count), "d"(bytes)
                 : "cc", "memory");
}

}  // namespace

void write_standard_output(const char* text)
{
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p != '\n' && *p != '\0')
            continue;
        write_bytes(start, static_cast<size_t>(p - start));
        if (*p == '\0')
            return;
        write_bytes("\r\n", 2);
        start = p + 1;
    }
}
