#pragma once

// Whether the terminal is given colours: not where NO_COLOR is set (to
// anything but nothing), nor where the terminal's terminfo entry has none.
// Without an entry colours are assumed, as most terminals show them.
bool colours_wanted(int terminal);
