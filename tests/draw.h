#pragma once
#include <string>
#include <vector>

#include "cli/popup_layout.h"

// An argv over the words, which must outlive it.
std::vector<char*> pointers_to(std::vector<std::string>& words);

// Lays out and draws a call's box and texts on the fake screen, as the
// program does before the selection starts.
PopupLayout draw_call(std::vector<std::string> words);

// Runs the whole program over the fakes: row 12, column 40, colours 1 and
// 14, "Title" over Option1 to Option<options>, the keys typed ahead; with
// `keys_end`, no key comes after them.
int run_program(int options, const std::string& keys, bool keys_end = false);
