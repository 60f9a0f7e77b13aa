#include "menu/wait_for_choice.h"

#include "input/keyboard.h"
#include "input/scan_codes.h"
#include "input/script_settings.h"
#include "menu/deadline.h"
#include "menu/key_tables.h"
#include "popup/highlight.h"
#include "popup/texts.h"
#include "screen/screen.h"

namespace {

// The menu's state between keys: the bar shows on `previous`, and a key
// that changes nothing leaves `selected` equal to it.
struct MenuState {
    int16_t selected;  // the option Enter takes
    int16_t previous;  // the option that showed the bar before the last key
};

// Where the cursor is parked between keys and at every way out: the
// top-left corner, or with PICKMENU_CURSOR=below column 0 of the first row
// under the shadow, where a script's next line then starts. A box that
// reaches the bottom leaves the screen's last row, and a line feed at the
// end, so that nothing is written over it.
uint8_t parking_row(const PopupLayout& popup, bool below)
{
    if (!below)
        return 0;
    int rows, cols;
    screen_size(rows, cols);
    if (popup.bottom + 1 < rows)
        return static_cast<uint8_t>(popup.bottom + 1);
    feed_line_at_end();
    return static_cast<uint8_t>(rows > 0 ? rows - 1 : 0);
}

// A press on an option's row between the side borders chooses it, as its
// function key does; any other press does nothing.
KeyEffect press_effect(const PopupLayout& popup, int16_t selected, uint8_t row, uint8_t col)
{
    uint8_t option = static_cast<uint8_t>(row - option_row(popup, 0));
    uint8_t across = static_cast<uint8_t>(col - popup.left);
    if (option >= 1 && option <= popup.option_count && across >= 1 && across <= popup.width - 2)
        return {true, option};
    return {false, selected};
}

}  // namespace

int wait_for_choice(const PopupLayout& popup, const ScriptSettings& settings, char* const* texts)
{
    clock_seconds now = read_clock();
    const clock_seconds deadline = deadline_after(now, settings.time_out);
    MenuState menu = {settings.default_option, settings.default_option};
    // Where the cursor stands on each option, found once rather than at
    // every key.
    int choice_column[11];
    for (int k = 1; k <= popup.option_count; ++k)
        choice_column[k] = option_column(popup, texts[k]);
    const uint8_t parked = parking_row(popup, settings.cursor_below);
    paint_highlight(popup, menu.selected);
    // Parked after every drawing pass, as every way out leaves it, not where
    // the bar's sweep did; a screen that can shows it on the highlighted
    // option while the program waits, for screen readers to follow.
    set_cursor(parked, 0);
    mark_choice(option_row(popup, menu.selected), choice_column[menu.selected]);
    for (;;) {
        // The deadline before the keyboard: once it is reached no key is read
        // any more, so that a stream of keys can never hold the time-out off.
        // Input at its end gives up the same way.
        if ((settings.time_out.seconds != no_time_out && now >= deadline) || keys_ended()) {
            set_cursor(parked, 0);
            return 0;
        }
        if (key_available()) {
            uint8_t first = read_key();
            uint8_t scan = first == 0 ? read_key() : 0;
            KeyEffect effect =
                key_effect(first, scan, popup.option_count, menu.selected, popup.numbered);
            if (first == 0 && scan == scan::mouse_press) {
                uint8_t row = read_key();
                effect = press_effect(popup, menu.selected, row, read_key());
            }
            if (effect.ends)
                return effect.value;
            menu.selected = effect.value;
            move_highlight(popup, menu.previous, menu.selected);
            set_cursor(parked, 0);
            mark_choice(option_row(popup, menu.selected), choice_column[menu.selected]);
            menu.previous = menu.selected;
        }
        now = read_clock();
    }
}
