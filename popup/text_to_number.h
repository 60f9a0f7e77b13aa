#pragma once
#include <cstdint>

// Lenient: leading blanks, one sign, digits; anything else reads as 0.
int16_t text_to_number(const char* text);
