/*
 * Reads a decimal number in one pass over blanks, sign and digits, keeping its low 16 bits.
 */
#include "popup/text_to_number.h"

int16_t text_to_number(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+') {
        negative = *text == '-';
        ++text;
    }
    // Unsigned 32-bit arithmetic wraps by definition, as the reading requires.
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10u + static_cast<uint32_t>(*text - '0');
        ++text;
    }
    if (negative)
        value = 0u - value;
    // Only the low 16 bits stay: 70000 gives 4464, 40000 gives -25536.
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}
