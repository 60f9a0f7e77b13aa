#pragma once
#include <cstddef>

// Platform adapter for the line mode (select/line_mode.h).

// Whether the menu is given as lines instead of the box: where ACCESSIBLE
// asks for them, and on POSIX where the terminal cannot address its cursor.
bool lines_wanted();

// Writes the bytes at the terminal's cursor, as they stand, on the terminal
// where the box would be drawn; nothing where there is none. Each call ends
// on a character's last byte.
void write_lines(const char* bytes, size_t length);
