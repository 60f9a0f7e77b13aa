/*
 * Works out the box's size and edges from the call's arguments, in 8-bit arithmetic that wraps;
 * nothing here clamps them to a screen.
 */
#include "cli/popup_layout.h"
#include "screen/text_length.h"
#include "cli/text_to_number.h"

namespace {

uint8_t box_width(int argc, char* const* argv)
{
    // Texts longer than 255 bytes wrap, as the 8-bit field does.
    size_t widest = 0;
    for (int i = argc - 1; i >= 5; --i) {
        size_t length = text_length(argv[i]);
        if (length > widest)
            widest = length & 0xFF;
    }
    uint8_t width = static_cast<uint8_t>(widest + 4);
    return width < 7 ? 7 : width;
}

}  // namespace

void compute_layout(PopupLayout& popup, int argc, char* const* argv)
{
    popup.attribute = static_cast<uint8_t>((text_to_number(argv[3]) & 0x0F) << 4 |
                                           (text_to_number(argv[4]) & 0x0F));
    popup.width = box_width(argc, argv);
    // Six arguments are not options: the program name, four numbers and the title; argc 8 gives 2.
    popup.option_count = static_cast<uint8_t>(argc - 6);
    popup.height = static_cast<uint8_t>(popup.option_count + 4);
    popup.center_row = static_cast<uint8_t>(text_to_number(argv[1]));
    popup.center_col = static_cast<uint8_t>(text_to_number(argv[2]));
    // The size must be set before the edges: height 7 about row 12 halves to 3, giving top 9 and
    // bottom 16.
    popup.top = static_cast<uint8_t>(popup.center_row - popup.height / 2);
    popup.bottom = static_cast<uint8_t>(popup.top + popup.height);
    popup.left = static_cast<uint8_t>(popup.center_col - popup.width / 2);
    popup.right = static_cast<uint8_t>(popup.left + popup.width);
}
