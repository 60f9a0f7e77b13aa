#pragma once
#include "popup/popup_layout.h"

// texts[0] is the title, texts[1] to texts[option_count] the options.
void draw_texts(const PopupLayout& popup, char* const* texts);

// Marks the first cell of option `selected` as the place of the choice.
void mark_highlighted_option(const PopupLayout& popup, char* const* texts);
