#pragma once
#include <cstdint>

// The text screen, one cell at a time. Rows and columns use their low
// 8 bits only; positions off the screen are the adapter's to ignore.
// set_cursor, put_cell and get_cell are the platform adapter.
void set_cursor(int row, int col);
void put_cell(int character, int attribute);
uint16_t get_cell();  // attribute << 8 | character

void put_text(int row, int col, int attribute, const char* text);
