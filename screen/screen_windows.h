#pragma once

#include <windows.h>

// The text screen on the console's output `console`, the part of its buffer
// that the window shows.
void use_screen_console(HANDLE console);
// From here on the frame, shadow and separator are drawn in ASCII.
void use_ascii_frame();
// The console's cursor back where set_cursor parked it, once the choice was
// marked.
void release_screen();

// The text screen's cell at a position of the console's buffer, as mouse
// events give it; false off the screen.
bool screen_position(int x, int y, int& row, int& col);
