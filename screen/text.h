#pragma once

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
