#pragma once
#include <cstddef>
#include <cstdint>

// Length of the valid UTF-8 sequence at `s` and its code point, or 0 where
// the bytes there are not one (overlong, a surrogate, past U+10FFFF, cut).
int decode_utf8(const unsigned char* s, uint32_t& code_point);

// Writes the code point's UTF-8 bytes (at most 4) to `to`; returns how many.
size_t encode_utf8(uint32_t code_point, char* to);
