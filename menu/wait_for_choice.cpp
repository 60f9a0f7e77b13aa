#include "menu/wait_for_choice.h"

#include "input/keyboard.h"
#include "input/scan_codes.h"
#include "input/script_settings.h"
#include "menu/key_tables.h"
#include "popup/highlight.h"
#include "popup/texts.h"
#include "screen/screen.h"

namespace {

// A press on an option's row between the side borders chooses it, as its
// function key does; any other press does nothing.
KeyEffect press_effect(const PopupLayout& popup, uint8_t row, uint8_t col)
{
    uint8_t option = static_cast<uint8_t>(row - popup.top - 2);
    uint8_t across = static_cast<uint8_t>(col - popup.left);
    if (option >= 1 && option <= popup.option_count && across >= 1 && across <= popup.width - 2)
        return {true, option};
    return {false, popup.selected};
}

}  // namespace

int wait_for_choice(PopupLayout& popup, char* const* texts)
{
    clock_seconds now = read_clock();
    popup.deadline = now + popup.time_out;
    // Where the cursor stands on each option, found once rather than at
    // every key.
    int option_column[11];
    for (int k = 1; k <= popup.option_count; ++k)
        option_column[k] = text_column(popup, texts[k]);
    paint_highlight(popup);
    // Parked after every drawing pass, as every way out leaves it, not where
    // the bar's sweep did; a screen that can shows it on the highlighted
    // option while the program waits, for screen readers to follow.
    set_cursor(0, 0);
    mark_choice(popup.top + 2 + popup.selected, option_column[popup.selected]);
    for (;;) {
        // The deadline before the keyboard: once it is reached no key is read
        // any more, so that a stream of keys can never hold the time-out off.
        // Input at its end gives up the same way.
        if ((popup.time_out != no_time_out && now >= popup.deadline) || keys_ended()) {
            set_cursor(0, 0);
            return 0;
        }
        if (key_available()) {
            uint8_t first = read_key();
            uint8_t scan = first == 0 ? read_key() : 0;
            KeyEffect effect = key_effect(first, scan, popup.option_count, popup.selected);
            if (first == 0 && scan == scan::mouse_press) {
                uint8_t row = read_key();
                effect = press_effect(popup, row, read_key());
            }
            if (effect.ends)
                return effect.value;
            popup.selected = effect.value;
            move_highlight(popup);
            set_cursor(0, 0);
            mark_choice(popup.top + 2 + popup.selected, option_column[popup.selected]);
            popup.previous = popup.selected;
        }
        now = read_clock();
    }
}
