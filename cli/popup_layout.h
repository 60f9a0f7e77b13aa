#pragma once
#include <cstdint>

#include "select/clock.h"

struct PopupLayout {
    uint8_t attribute = 0;
    uint8_t center_row = 0;
    uint8_t center_col = 0;
    uint8_t width = 0;
    uint8_t height = 0;
    uint8_t top = 0;
    uint8_t left = 0;
    uint8_t bottom = 0;
    uint8_t right = 0;
    uint8_t option_count = 0;
    int16_t selected = 1;
    int16_t previous = 1;
    clock_seconds deadline = 0;
};

// argv[0] is the program name; argc must already lie in 8..16.
void compute_layout(PopupLayout& popup, int argc, char* const* argv);
