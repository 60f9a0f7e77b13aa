#include "select/wait_for_choice.h"

#include "popup/highlight.h"
#include "popup/texts.h"
#include "screen/cells.h"
#include "select/key_tables.h"
#include "select/keyboard.h"

int wait_for_choice(PopupLayout& popup, char* const* texts)
{
    clock_seconds now = read_clock();
    popup.deadline = now + time_out;
    paint_highlight(popup);
    // Parked after every drawing pass, as every way out leaves it, not where
    // the bar's sweep did; a screen that can shows it on the highlighted
    // option while the program waits, for screen readers to follow.
    set_cursor(0, 0);
    mark_highlighted_option(popup, texts);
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
            mark_highlighted_option(popup, texts);
            popup.previous = popup.selected;
        }
        now = read_clock();
    }
}
