#pragma once
#include "popup/popup_layout.h"

// texts[0] is the title, texts[1] to texts[option_count] the options.
void draw_texts(const PopupLayout& popup, char* const* texts);

// The column where a text drawn by draw_texts starts.
int text_column(const PopupLayout& popup, const char* text);
