/*
 * Maps one decoded key to its effect on the menu: a new selection, or an end with a status. The
 * key's first byte picks the table, a linear search finds its binding, and a switch turns the
 * binding's action into a result. Nothing is stored here: the caller passes in the selection and
 * keeps the one returned.
 */
#include "select/key_tables.h"

#include "select/scan_codes.h"

namespace {

// choose ends with the key's option as the status, while select only moves the selection there.
enum class Action : uint8_t { end_selected, cancel, choose, select, up, down, first, last };

// `option` is the option the key names; a key naming one beyond the count
// does nothing.
struct KeyBinding {
    uint8_t code;
    Action action;
    // Counts from 1; 0 marks actions that name no option, and so passes the count check for any
    // count.
    uint8_t option;
};

// clang-format off
constexpr KeyBinding ordinary_keys[] = {
    {0x0D, Action::end_selected, 0}, {0x1B, Action::cancel, 0},
    {'0', Action::select, 1},        {'1', Action::select, 2},
    {'2', Action::select, 3},        {'3', Action::select, 4},
    {'4', Action::select, 5},        {'5', Action::select, 6},
    {'6', Action::select, 7},        {'7', Action::select, 8},
    {'8', Action::select, 9},        {'9', Action::select, 10},
};

constexpr KeyBinding extended_keys[] = {
    {scan::f1, Action::choose, 1},      {scan::f2, Action::choose, 2},
    {scan::f3, Action::choose, 3},      {scan::f4, Action::choose, 4},
    {scan::f5, Action::choose, 5},      {scan::f6, Action::choose, 6},
    {scan::f7, Action::choose, 7},      {scan::f8, Action::choose, 8},
    {scan::f9, Action::choose, 9},      {scan::f10, Action::choose, 10},
    {scan::home, Action::first, 0},     {scan::up, Action::up, 0},
    {scan::page_up, Action::first, 0},  {scan::end, Action::last, 0},
    {scan::down, Action::down, 0},      {scan::page_down, Action::last, 0},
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

KeyEffect key_effect(uint8_t first, uint8_t scan, uint8_t option_count, int16_t selected)
{
    const KeyBinding* binding = first == 0 ? find(extended_keys, scan) : find(ordinary_keys, first);
    // With 3 options, '9' names option 10 and leaves the selection as it was, as an unlisted key
    // does.
    if (binding == nullptr || binding->option > option_count)
        return {false, selected};
    switch (binding->action) {
    case Action::end_selected: return {true, selected};
    case Action::cancel: return {true, -1};
    case Action::choose: return {true, binding->option};
    case Action::select: return {false, binding->option};
    case Action::up:
        // Wraps at the ends: with 5 options, up from 1 gives 5 and down from 5 gives 1. The cast
        // is needed because the arithmetic yields int, which braces won't narrow.
        return {false, static_cast<int16_t>(selected == 1 ? option_count : selected - 1)};
    case Action::down:
        return {false, static_cast<int16_t>(selected == option_count ? 1 : selected + 1)};
    case Action::first: return {false, 1};
    case Action::last: return {false, option_count};
    }
    return {false, selected};
}
