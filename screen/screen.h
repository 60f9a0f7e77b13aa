#pragma once
#include <cstdint>

// The text screen, one cell at a time. Rows and columns use their low
// 8 bits only; positions off the screen are the adapter's to ignore.
// set_cursor, put_cell and get_cell are the platform adapter.
void set_cursor(int row, int col);
void put_cell(uint32_t character, int attribute);
uint32_t get_cell();  // attribute << 24 | character

// The box's attribute, told before its first cell is written. A screen
// without colours shows that attribute in its own colours and every other
// one, the bar's, in reverse video.
void set_box_attribute(int attribute);

// The bar's attribute: the two halves exchanged, so that the ground and the
// text trade colours (and bright text becomes a bright or blinking ground).
constexpr uint8_t swap_halves(uint8_t attribute)
{
    return static_cast<uint8_t>(attribute << 4 | attribute >> 4);
}

// The screen's rows and columns, at most 256 each.
void screen_size(int& rows, int& cols);

// Told while the cursor is parked on the screen's last row: at the end,
// whichever way it comes, a line feed follows the cursor, so that what is
// written next starts on a fresh line.
void feed_line_at_end();

// Whether the screen shows the attributes' colours (set_box_attribute).
bool screen_shows_colours();

// The bar's attribute on a screen without colours: where the two halves are
// the same and exchanging them changes nothing, their intensity bits flipped
// instead, so that the bar, any attribute but the box's, still shows.
constexpr uint8_t colourless_bar(uint8_t attribute)
{
    return swap_halves(attribute) != attribute ? swap_halves(attribute)
                                               : static_cast<uint8_t>(attribute ^ 0x88);
}

// Where the highlighted option begins. While the program waits for a key
// the cursor stands there, for screen readers and magnifiers to follow; at
// the end it is where set_cursor put it. The DOS cursor stays parked.
void mark_choice(int row, int col);

// A character is a code page 437 byte (0-255), as the box and the DOS texts
// write them, or a Unicode character from the texts of the other platforms.
constexpr uint32_t unicode_character = 0x200000;  // | its code point
constexpr uint32_t left_half = 0x400000;          // a Unicode character two cells wide
constexpr uint32_t right_half = 0x800000;         // its second cell, with the same code point
// A character of the locale's own set where that is not UTF-8 (POSIX only):
// one byte, or two with local_pair (the first in bits 8 to 15). Never with
// unicode_character, whose code points above FFFFFh have this bit too.
constexpr uint32_t local_character = 0x100000;
constexpr uint32_t local_pair = 0x10000;
inline int local_bytes(uint32_t character, char* to)
{
    if (!(character & local_pair)) {
        to[0] = static_cast<char>(character & 0xFF);
        return 1;
    }
    to[0] = static_cast<char>(character >> 8 & 0xFF);
    to[1] = static_cast<char>(character & 0xFF);
    return 2;
}
// What get_cell gives for a cell the screen cannot read back; put_cell
// leaves such a cell as it is.
constexpr uint32_t unknown_character = 0x1FFFFF;

// Zero-width characters (valid UTF-8, no controls) shown with the character
// at the cursor until it changes; the bytes must stay where they are. Only
// the Unicode platforms have it.
void put_combining(const char* bytes, int length);
