#pragma once
#include <cstddef>
#include <cstdint>

// The little this program takes from a terminal's compiled terminfo entry,
// read by itself: a library for two facts would cost more than the rest of
// the program's start-up, and a malformed entry must never be read past.
// The terminal's line-drawing set: how it is entered (smacs) and left
// (rmacs), what enables it first (enacs), and for each VT100 line-drawing
// byte (acsc) the one this terminal takes, 0 where it has none. Each string
// ends at a NUL, its delays ($<...>) left out; "" where the entry has none.
struct LineDrawing {
    char start[16] = "";
    char end[16] = "";
    char enable[32] = "";
    char glyphs[128] = {};
};

struct TerminfoFacts {
    bool generic = false;           // gn: a type, not a terminal
    bool hard_copy = false;         // hc: a printing terminal
    int32_t colours = -1;           // colors; -1 where the entry has none
    bool addresses_cursor = false;  // cup
    LineDrawing line_drawing;
};

// Whether the entry can draw lines at all: a way into the set and out of it,
// and at least one line in it.
bool draws_lines(const LineDrawing& line_drawing);

// Reads a compiled entry, in the classic format or with 32-bit numbers.
// Returns false, leaving `facts` alone, where the bytes are not a whole
// entry; capabilities beyond what the entry holds count as absent.
bool parse_terminfo(const uint8_t* bytes, size_t size, TerminfoFacts& facts);

// Finds `name`'s entry where terminfo keeps them: TERMINFO, ~/.terminfo,
// each of TERMINFO_DIRS (an empty one: /usr/share/terminfo), then the
// system's directories; in each both under the name's first letter and
// under its code in hexadecimal. The first readable entry counts; returns
// false where there is none or it is malformed.
bool find_terminfo(const char* name, TerminfoFacts& facts);
