#pragma once
#include <cstdint>

// The cells a printable character takes: 0 for combining characters and other characters
// that go with the one before them, 2 for wide ones, 1 for the rest.
int character_width(uint32_t code_point);
