#include "popup/popup_layout.h"
#include "popup/text_to_number.h"
#include "screen/text.h"

namespace {

uint8_t box_width(int argc, char* const* argv)
{
    // Longer texts are cut to widest_text, so the width stops at 255.
    int widest = 0;
    for (int i = argc - 1; i >= title_argument; --i) {
        int width = text_width(argv[i]);
        if (width > widest)
            widest = width;
    }
    uint8_t width = static_cast<uint8_t>(widest + 4);
    return width < 7 ? 7 : width;
}

}  // namespace

void compute_layout(PopupLayout& popup, int argc, char* const* argv)
{
    // The third argument is the high half, the ground, although the usage text
    // calls it the foreground: scripts choose their numbers by the colours they
    // see, so neither the order nor the usage text's words may change.
    popup.attribute = static_cast<uint8_t>((text_to_number(argv[3]) & 0x0F) << 4 |
                                           (text_to_number(argv[4]) & 0x0F));
    popup.width = box_width(argc, argv);
    popup.option_count = static_cast<uint8_t>(argc - title_argument - 1);
    popup.height = static_cast<uint8_t>(popup.option_count + 4);
    popup.center_row = static_cast<uint8_t>(text_to_number(argv[1]));
    popup.center_col = static_cast<uint8_t>(text_to_number(argv[2]));
    popup.top = static_cast<uint8_t>(popup.center_row - popup.height / 2);
    popup.bottom = static_cast<uint8_t>(popup.top + popup.height);
    popup.left = static_cast<uint8_t>(popup.center_col - popup.width / 2);
    popup.right = static_cast<uint8_t>(popup.left + popup.width);
}
