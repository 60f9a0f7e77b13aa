/*
 * Converts between code points and UTF-8 bytes: the decoder checks the sequence it reads, the
 * encoder writes whatever value it is given.
 */
#include "screen/utf8.h"

int decode_utf8(const unsigned char* s, uint32_t& code_point)
{
    unsigned char lead = s[0];
    int length;
    uint32_t minimum;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code_point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code_point = lead & 0x07;
    } else {
        // A stray continuation byte, C0 or C1 (only overlong forms), or F5 and up (past U+10FFFF).
        return 0;
    }
    // A terminating NUL fails this test, so a sequence cut by the string's end is not read beyond
    // it.
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        code_point = code_point << 6 | (s[i] & 0x3F);
    }
    bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    // Catches what the lead byte lets through: E0 80 80 decodes to 0, below the minimum 0x800.
    if (code_point < minimum || code_point > 0x10FFFF || surrogate)
        return 0;
    return length;
}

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
    if (u < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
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
