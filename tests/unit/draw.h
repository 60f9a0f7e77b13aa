#pragma once
#include <string>
#include <vector>

#include "popup/popup_layout.h"

// An argv over the words, which must outlive it.
std::vector<char*> pointers_to(std::vector<std::string>& words);

// Lays out and draws a call's box and texts on the fake screen, as the
// program does before the selection starts.
PopupLayout draw_call(std::vector<std::string> words);
