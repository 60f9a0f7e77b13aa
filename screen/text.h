#pragma once
#include "screen/character_set.h"

// The widest text a box frames: with a blank and a border on each side it
// makes the widest box, 255 cells.
constexpr int widest_text = 251;

// The cells a text takes on the screen, counted up to widest_text.
int text_width(const char* text);

// Writes the text along the row from the column on (after column 255 comes
// column 0), its first widest_text cells at most. The cursor is left on the
// last cell written.
void put_text(int row, int col, int attribute, const char* text);

// Writes the text through write_lines (screen/lines.h) as the line mode
// shows it: every character as put_text shows it in the box, but whole,
// however wide.
void write_plain_text(const char* text);

// The bytes texts come in and are sent as: UTF-8 until told otherwise
// (POSIX, from the locale). In any other set a text is shown byte for byte
// in that set, one cell a byte or two for a pair; control bytes (and in
// single_byte sets 80h-9Fh), and what is not a character of the set, show
// as '?'.
void set_text_character_set(CharacterSet set);

// One character of a text and what goes with it, as its bytes there.
struct Cluster {
    const char* bytes;
    int length;
};
constexpr int most_clusters_counted = 32;

// The clusters of the texts that terminals count in other cells than
// text_width does (UTF-8 texts only, none counted yet): each once, in the
// order found, `most` at most. Returns how many.
int disputed_clusters(const char* const* texts, int text_count, Cluster* found, int most);

// From here on text_width and put_text give each cluster the cells the
// terminal counted (0 to 2; any other count keeps the table's), one counted
// none going into the cell of the character before it. The clusters' bytes
// must stay where they are; with a count of none, the table's counts again.
void count_clusters_as(const Cluster* clusters, const int* cells, int count);

// From here on the East Asian Ambiguous characters take `cells` (1 or 2),
// as a terminal counts them that draws the frame's glyphs so.
void count_ambiguous_as(int cells);
