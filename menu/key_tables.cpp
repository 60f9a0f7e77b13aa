/*
 * Turns one key press into the menu's next step: end with a status, or go on with a selection. The
 * key's byte, or its scan code after a 0 byte, is looked up in constant tables, and the action
 * found is worked out from the current selection and the option count. Nothing is kept between
 * calls, so the caller holds the selection.
 */
#include "menu/key_tables.h"

#include "input/scan_codes.h"

namespace {

// What a key does, in the words of the README's table of keys.
enum class Action : uint8_t {
    choose_highlighted,  // Enter
    leave,               // Escape: no choice
    choose_option,       // a function key: its option at once
    move_to_option,      // a digit
    move_up,
    move_down,
    move_to_first,
    move_to_last,
};

// `option` is the option the key names; a key naming one beyond the count
// does nothing.
struct KeyBinding {
    uint8_t code;
    Action action;
    // 1 to 10, or 0 where the key names no option, which passes the check against any count.
    uint8_t option;
};

// clang-format off
constexpr KeyBinding ordinary_keys[] = {
    {0x0D, Action::choose_highlighted, 0},     {0x1B, Action::leave, 0},
    {'0', Action::move_to_option, 1},          {'1', Action::move_to_option, 2},
    {'2', Action::move_to_option, 3},          {'3', Action::move_to_option, 4},
    {'4', Action::move_to_option, 5},          {'5', Action::move_to_option, 6},
    {'6', Action::move_to_option, 7},          {'7', Action::move_to_option, 8},
    {'8', Action::move_to_option, 9},          {'9', Action::move_to_option, 10},
};

// The digits as the numbered options show them, 0 for the tenth.
constexpr KeyBinding numbered_digits[] = {
    {'1', Action::choose_option, 1},           {'2', Action::choose_option, 2},
    {'3', Action::choose_option, 3},           {'4', Action::choose_option, 4},
    {'5', Action::choose_option, 5},           {'6', Action::choose_option, 6},
    {'7', Action::choose_option, 7},           {'8', Action::choose_option, 8},
    {'9', Action::choose_option, 9},           {'0', Action::choose_option, 10},
};

constexpr KeyBinding extended_keys[] = {
    {scan::f1, Action::choose_option, 1},      {scan::f2, Action::choose_option, 2},
    {scan::f3, Action::choose_option, 3},      {scan::f4, Action::choose_option, 4},
    {scan::f5, Action::choose_option, 5},      {scan::f6, Action::choose_option, 6},
    {scan::f7, Action::choose_option, 7},      {scan::f8, Action::choose_option, 8},
    {scan::f9, Action::choose_option, 9},      {scan::f10, Action::choose_option, 10},
    {scan::home, Action::move_to_first, 0},    {scan::up, Action::move_up, 0},
    {scan::page_up, Action::move_to_first, 0}, {scan::end, Action::move_to_last, 0},
    {scan::down, Action::move_down, 0},        {scan::page_down, Action::move_to_last, 0},
};
// clang-format on

template <unsigned N>
const KeyBinding* find(const KeyBinding (&table)[N], uint8_t code)
{
    for (const KeyBinding& binding : table)
        if (binding.code == code)
            return &binding;
    return nullptr;
}

}  // namespace

KeyEffect key_effect(uint8_t first, uint8_t scan, uint8_t option_count, int16_t selected,
                     bool numbered)
{
    // All ten digits are in the numbered table, so there a digit never falls back to its ordinary
    // move: '3' chooses option 3 when numbered, but moves to option 4 when not.
    const KeyBinding* binding = first == 0 ? find(extended_keys, scan)
                                : numbered ? find(numbered_digits, first)
                                           : nullptr;
    // Enter and Escape are in the ordinary table alone, so a numbered menu needs this second
    // search.
    if (binding == nullptr && first != 0)
        binding = find(ordinary_keys, first);
    // With 3 options, F4 ends up here, and so does a scan code that no table lists, such as the
    // mouse press.
    if (binding == nullptr || binding->option > option_count)
        return {false, selected};
    switch (binding->action) {
    case Action::choose_highlighted: return {true, selected};
    // Options count from 1, so -1 cannot be taken for one.
    case Action::leave: return {true, -1};
    case Action::choose_option: return {true, binding->option};
    case Action::move_to_option: return {false, binding->option};
    case Action::move_up:
        // Wraps round: with 5 options, up from 1 gives 5, and down from 5 gives 1. The sum is an
        // int, which the braces would not narrow without the cast.
        return {false, static_cast<int16_t>(selected == 1 ? option_count : selected - 1)};
    case Action::move_down:
        return {false, static_cast<int16_t>(selected == option_count ? 1 : selected + 1)};
    case Action::move_to_first: return {false, 1};
    case Action::move_to_last: return {false, option_count};
    }
    return {false, selected};
}
