#pragma once
#include "popup/popup_layout.h"

// Frame, shadow, blank interior and separator row.
void draw_box(const PopupLayout& popup);
