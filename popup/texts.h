#pragma once
#include "popup/popup_layout.h"

// texts[0] is the title, texts[1] to texts[option_count] the options.
void draw_texts(const PopupLayout& popup, char* const* texts);

// The column where the title starts.
int text_column(const PopupLayout& popup, const char* text);
// The column where an option starts: its number, where the options are numbered.
int option_column(const PopupLayout& popup, const char* text);
