#include "popup/popup_layout.h"
#include "popup/text_to_number.h"
#include "screen/text.h"

namespace {

// The edges from the centre and the size.
void place(PopupLayout& popup)
{
    popup.top = static_cast<uint8_t>(popup.center_row - popup.height / 2);
    popup.bottom = static_cast<uint8_t>(popup.top + popup.height);
    popup.left = static_cast<uint8_t>(popup.center_col - popup.width / 2);
    popup.right = static_cast<uint8_t>(popup.left + popup.width);
}

// The centre of a span of `size` cells, `half` of them before the centre,
// moved so that the span lies within a screen of `screen` cells; where it
// cannot, as it was.
uint8_t fitted(uint8_t centre, int half, int size, int screen)
{
    if (size <= screen) {
        if (centre < half)
            return static_cast<uint8_t>(half);
        if (centre - half + size > screen)
            return static_cast<uint8_t>(screen - size + half);
    }
    return centre;
}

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
    place(popup);
}

void number_options(PopupLayout& popup)
{
    popup.numbered = true;
    // A text cut to widest_text cells fills the widest box with its number.
    popup.width = static_cast<uint8_t>(popup.width > 253 ? 255 : popup.width + 2);
    place(popup);
}

// The centre moves with the box, and the texts with it. The shadow is one
// row and one column beyond the box.
void fit_on_screen(PopupLayout& popup, int rows, int cols)
{
    popup.center_row = fitted(popup.center_row, popup.height / 2, popup.height + 1, rows);
    popup.center_col = fitted(popup.center_col, popup.width / 2, popup.width + 1, cols);
    place(popup);
}
