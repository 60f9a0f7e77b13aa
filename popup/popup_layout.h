#pragma once
#include <cstdint>

// Where the box goes and how large it is; fixed once computed.
struct PopupLayout {
    uint8_t attribute = 0;  // every cell of the box, ground high, texts low
    uint8_t center_row = 0;
    uint8_t center_col = 0;
    uint8_t width = 0;   // both borders included, the shadow not
    uint8_t height = 0;  // option_count + 4
    uint8_t top = 0;
    uint8_t left = 0;
    uint8_t bottom = 0;  // the shadow's row
    uint8_t right = 0;   // the shadow's column
    uint8_t option_count = 0;
};

// argv[title_argument] is the title, the options follow it.
constexpr int title_argument = 5;

// Option k's row, k counted from 1.
inline uint8_t option_row(const PopupLayout& popup, int option)
{
    return static_cast<uint8_t>(popup.top + 2 + option);
}

// argv[0] is the program name; argc must already lie in 8..16.
void compute_layout(PopupLayout& popup, int argc, char* const* argv);
