#pragma once
#include <cstdint>
#include <string>

// An in-memory text screen of all 256 x 256 addressable cells.
namespace fake_screen {

void reset();
bool written(int row, int col);
uint32_t character(int row, int col);  // as put_cell took it
uint8_t attribute(int row, int col);
int cursor_row();
int cursor_col();
int choice_row();  // as mark_choice last took it; -1 before
int choice_col();
long calls();  // set_cursor, put_cell and get_cell calls so far
// As set_box_attribute took it before the first put_cell since reset; -1
// where it was not told, or told too late.
int box_attribute();
// The rows of the put_cell calls since the last call or reset, in order,
// each followed by a blank.
std::string put_rows();
// What screen_shows_colours says; reset makes it true.
void show_colours(bool colours);

// Columns from..to of a row as UTF-8 glyphs, zero-width characters after theirs,
// a wide character once; a cell never written shows as '.'.
std::string row_text(int row, int from, int to);

}  // namespace fake_screen
