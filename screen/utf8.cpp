/*
 * Turns one code point into the shortest UTF-8 form its range allows, with no NUL after it.
 */
#include "screen/utf8.h"

size_t encode_utf8(uint32_t u, char* to)
{
    if (u < 0x80) {
        to[0] = static_cast<char>(u);
        return 1;
    }
    if (u < 0x800) {
        to[0] = static_cast<char>(0xC0 | u >> 6);
        to[1] = static_cast<char>(0x80 | (u & 0x3F));
        return 2;
    }
    // U+20AC lands here and gives E2 82 AC: four bits, then six, then six.
    if (u < 0x10000) {
        to[0] = static_cast<char>(0xE0 | u >> 12);
        to[1] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
        to[2] = static_cast<char>(0x80 | (u & 0x3F));
        return 3;
    }
    to[0] = static_cast<char>(0xF0 | u >> 18);
    to[1] = static_cast<char>(0x80 | (u >> 12 & 0x3F));
    to[2] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
    to[3] = static_cast<char>(0x80 | (u & 0x3F));
    return 4;
}
