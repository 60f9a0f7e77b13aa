/*
 * Reads and rewrites one buffer through two pointers: each step writes one byte and reads at least
 * one, so the writer never overtakes unread input.
 */
#include "tests/support/utf8_to_cp437.h"

#include <cstdint>

#include "screen/cp437.h"
#include "screen/utf8.h"

void utf8_to_cp437(char* text)
{
    unsigned char* in = reinterpret_cast<unsigned char*>(text);
    unsigned char* out = in;
    while (*in != 0) {
        uint32_t code_point;
        int length = decode_utf8(in, code_point);
        if (length == 0) {
            *out++ = *in++;
            continue;
        }
        int byte = unicode_to_cp437(code_point);
        *out++ = static_cast<unsigned char>(byte < 0 ? '?' : byte);
        in += length;
    }
    *out = 0;
}
