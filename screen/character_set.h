#pragma once
#include <cstdint>

// The bytes the terminal takes for characters: those of the user's locale.
enum class CharacterSet : uint8_t {
    utf8,         // also the C and POSIX locales, and none set
    single_byte,  // one byte a cell, 80h-9Fh controls (ISO 8859 and any set not known here)
    eight_bit,    // one byte a cell, 80h-9Fh characters too (KOI8, the PC and Windows code pages)
    euc,          // two bytes A1h-FEh a cell pair (EUC-KR, EUC-CN, EUC-TW's first plane)
    euc_jp,       // that, with 8Eh before a half-width kana and 8Fh before a third plane
    gbk,          // a lead 81h-FEh, a trail 40h-FEh (GBK, GB18030, CP936)
    big5,         // a lead 81h-FEh, a trail 40h-7Eh or A1h-FEh (Big5, Big5-HKSCS, CP950)
    shift_jis,    // a half-width kana A1h-DFh, or a lead and a trail (Shift_JIS, CP932)
};

// How the box's frame, shadow and separator are drawn.
enum class FrameGlyphs : uint8_t {
    unicode,       // double lines and the shade, in UTF-8
    line_drawing,  // the terminal's own line-drawing set, single lines
    ascii,         // + - | # and < >
};
