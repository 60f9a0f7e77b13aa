/*
 * Writes text to DOS standard output in runs between newlines, sending CR LF for each '\n'.
 */
#include "cli/standard_output.h"

#include "dos/services_dos.h"

namespace {

constexpr int standard_output_handle = 1;

void write_bytes(const char* bytes, size_t count)
{
    // A DOS write of zero bytes would cut a redirected file at its current position.
    if (count != 0)
        dos_write(standard_output_handle, bytes, count);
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
