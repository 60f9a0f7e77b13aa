#pragma once
#include "screen/terminfo_posix.h"

// What the terminal named by TERM can show, from its terminfo entry; a
// malformed entry counts as none.

// Whether the terminal is given colours: not where NO_COLOR is set (to
// anything but nothing), nor where the terminal's entry has none. Without
// an entry colours are assumed, as most terminals show them; so too where
// the entry only names a type of terminal (gn) or a printing one (hc).
bool colours_wanted();

// Whether the terminal can move its cursor to a given cell (cup), as the box
// needs: not where TERM is "dumb". Without an entry (TERM unset, or unknown
// here) it is taken to, as most can.
bool terminal_addresses_cursor();

// The terminal's line-drawing set, from its entry: none without one.
LineDrawing terminal_line_drawing();
