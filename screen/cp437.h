#pragma once
#include <cstdint>

// The glyph that each code page 437 byte shows, as a Unicode code point.
extern const uint16_t cp437_to_unicode[256];

// The byte for a code point, or -1 where the code page has none.
int unicode_to_cp437(uint32_t code_point);

// The ASCII stand-in for a glyph of the box's frame, shadow and separator
// (+ - | # < >), or 0 for any other byte.
uint8_t ascii_frame_glyph(uint8_t code);
