/*
 * Turns the frame's bytes into ASCII, where double and single horizontal lines both become '-'.
 */
#include "screen/cp437.h"

uint8_t ascii_frame_glyph(uint8_t code)
{
    switch (code) {
    case 0xC9:
    case 0xBB:
    case 0xC8:
    case 0xBC: return '+';
    case 0xCD:
    case 0xC4: return '-';
    case 0xBA: return '|';
    case 0xB1: return '#';
    case 0xAE: return '<';
    case 0xAF: return '>';
    default: return 0;
    }
}
