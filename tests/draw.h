#pragma once
#include <string>
#include <vector>

#include "cli/popup_layout.h"

// Lays out and draws a call's box and texts on the fake screen, as the
// program does before the selection starts.
PopupLayout draw_call(std::vector<std::string> words);
