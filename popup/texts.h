#pragma once
#include "cli/popup_layout.h"

// texts[0] is the title, texts[1] to texts[option_count] the options.
void draw_texts(const PopupLayout& popup, char* const* texts);
