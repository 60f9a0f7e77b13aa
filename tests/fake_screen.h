#pragma once
#include <cstdint>
#include <string>

// An in-memory text screen of all 256 x 256 addressable cells.
namespace fake_screen {

void reset();
bool written(int row, int col);
uint8_t character(int row, int col);
uint8_t attribute(int row, int col);
int cursor_row();
int cursor_col();
long calls();  // set_cursor, put_cell and get_cell calls so far

// Columns from..to of a row as UTF-8 glyphs; a cell never written shows as '.'.
std::string row_text(int row, int from, int to);

}  // namespace fake_screen
