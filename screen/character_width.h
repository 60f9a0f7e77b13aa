#pragma once
#include <cstdint>

// The cells a printable character takes: 0 for combining characters and other characters
// that go with the one before them, 2 for wide ones, 1 for the rest.
int character_width(uint32_t code_point);

// Whether terminals count the character in other cells than character_width
// does: the hexagrams, the spacing marks that some take as zero-width, and
// the characters of the newest Unicode version, which older tables lack.
bool width_disputed(uint32_t code_point);

// Whether the character is of East Asian Ambiguous width and one cell in
// character_width: terminals set for Japanese, Chinese or Korean draw it in
// two.
bool width_ambiguous(uint32_t code_point);
