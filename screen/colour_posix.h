#pragma once

// Whether the terminal is given colours: not where NO_COLOR is set (to
// anything but nothing), nor where the terminal's terminfo entry has none.
// Without an entry colours are assumed, as most terminals show them.
bool colours_wanted(int terminal);

// Whether the terminal can place its cursor, as the box needs: not where
// TERM is "dumb" or its terminfo entry has no cursor addressing. Without
// TERM or an entry it is assumed to.
bool terminal_addresses_cursor(int terminal);
