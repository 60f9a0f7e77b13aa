#include "select/wait_for_choice.h"

#include "popup/highlight.h"
#include "screen/cells.h"
#include "select/key_tables.h"
#include "select/keyboard.h"

namespace {
constexpr clock_seconds time_out = 300;
}

int wait_for_choice(PopupLayout& popup)
{
    clock_seconds now = read_clock();
    popup.deadline = now + time_out;
    paint_highlight(popup);
    // Parked after every drawing pass, so that the cursor never blinks in the
    // box, where the bar's sweep leaves it.
    set_cursor(0, 0);
    for (;;) {
        // The deadline before the keyboard: once it is reached no key is read
        // any more, so that a stream of keys can never hold the time-out off.
        // Input at its end gives up the same way.
        if (now >= popup.deadline || keys_ended()) {
            set_cursor(0, 0);
            return 0;
        }
        if (key_available()) {
            uint8_t first = read_key();
            uint8_t scan = first == 0 ? read_key() : 0;
            KeyEffect effect = key_effect(first, scan, popup.option_count, popup.selected);
            if (effect.ends)
                return effect.value;
            popup.selected = effect.value;
            move_highlight(popup);
            set_cursor(0, 0);
            popup.previous = popup.selected;
        }
        now = read_clock();
    }
}
