#pragma once
#include <cstdint>

struct KeyEffect {
    bool ends;      // the program ends with `value` as its status
    int16_t value;  // otherwise the new selection
};

// first is the key's byte; scan is read only when first is 0. Where the
// options are shown numbered, a digit chooses the option of its number.
KeyEffect key_effect(uint8_t first, uint8_t scan, uint8_t option_count, int16_t selected,
                     bool numbered);
