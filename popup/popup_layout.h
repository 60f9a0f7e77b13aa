#pragma once
#include <cstdint>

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
    // A read_clock() reading (clock_seconds), spelt out so that the popup
    // needs nothing of the selection loop's clock.
    int32_t deadline = 0;
    // From the environment (the script settings): the option the bar starts
    // on, which a line-mode empty answer takes too, and the wait in seconds,
    // 0 for none.
    int16_t default_option = 1;
    int32_t time_out = 300;
};

// argv[0] is the program name; argc must already lie in 8..16.
void compute_layout(PopupLayout& popup, int argc, char* const* argv);
