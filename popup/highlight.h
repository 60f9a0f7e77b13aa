#pragma once
#include "popup/popup_layout.h"

// The bar is the screen itself: each cell's attribute halves are swapped in
// place, so toggling a row twice restores it. Options count from 1.
void toggle_cell(uint8_t row, uint8_t col);
void paint_highlight(const PopupLayout& popup, int option);
// The bar, on option `from`, moves to option `to` (the same one: no change).
void move_highlight(const PopupLayout& popup, int from, int to);
