#pragma once
#include "popup/popup_layout.h"

// The bar is the screen itself: each cell's attribute halves are swapped in
// place, so toggling a row twice restores it.
void toggle_cell(uint8_t row, uint8_t col);
void paint_highlight(const PopupLayout& popup);
void move_highlight(const PopupLayout& popup);
