#pragma once
#include "screen/terminfo_posix.h"

// What the terminal named by TERM can show, from its terminfo entry; a
// malformed entry counts as none.
struct TerminalFacts {
    // Whether the terminal is given colours: not where NO_COLOR is set (to
    // anything but nothing), nor where the terminal's entry has none. Without
    // an entry colours are assumed, as most terminals show them; so too where
    // the entry only names a type of terminal (gn) or a printing one (hc).
    bool colours;
    // Whether the terminal can move its cursor to a given cell (cup), as the
    // box needs: not where TERM is "dumb". Without an entry (TERM unset, or
    // unknown here) it is taken to, as most can.
    bool addresses_cursor;
    // Its line-drawing set, for a frame where the texts cannot be UTF-8:
    // none without an entry.
    LineDrawing line_drawing;
};

// Looks the entry up and reads it now.
TerminalFacts read_terminal_facts();

// Read at the first call and kept: one lookup, made before the terminal is
// opened, so that a descriptor is free for it, and before any mode is
// changed or signal caught, so that an entry that blocks holds up nothing.
const TerminalFacts& terminal_facts();
