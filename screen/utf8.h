#pragma once
#include <cstddef>
#include <cstdint>

// Length of the valid UTF-8 sequence at `s` and its code point, or 0 where
// the bytes there are not one (overlong, a surrogate, past U+10FFFF, cut).
// Bytes as char too, so that texts can be read while compiling.
template <typename Byte>
constexpr int decode_utf8(const Byte* s, uint32_t& code_point)
{
    unsigned char lead = static_cast<unsigned char>(s[0]);
    int length = 0;
    uint32_t minimum = 0;
    code_point = lead;  // something on every way out
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code_point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code_point = lead & 0x07;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code_point = code_point << 6 | (next & 0x3F);
    }
    bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (code_point < minimum || code_point > 0x10FFFF || surrogate)
        return 0;
    return length;
}

// Writes the code point's UTF-8 bytes (at most 4) to `to`; returns how many.
size_t encode_utf8(uint32_t code_point, char* to);
