#pragma once
#include <string>

// The line mode's terminal: whether it needs lines, and what they wrote.
namespace fake_lines {

void reset(bool wanted = false);
std::string written();
int writes();  // write_lines calls so far
// What screen_reader_running says; reset makes it false.
void set_screen_reader(bool running);

}  // namespace fake_lines
