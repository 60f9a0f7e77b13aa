#pragma once
#include <string>

// Runs the whole program over the fakes: row 12, column 40, colours 1 and
// 14, "Title" over Option1 to Option<options>, the keys typed ahead; with
// `keys_end`, no key comes after them.
int run_program(int options, const std::string& keys, bool keys_end = false);
