#pragma once
#include <cstddef>

// Platform adapter for the line mode (menu/line_mode.h).

// Whether the terminal can only take the menu as lines: on POSIX one that
// cannot address its cursor. ACCESSIBLE asks for lines everywhere
// (lines_asked_for).
bool lines_needed();

// Writes the bytes at the terminal's cursor, as they stand, on the terminal
// where the box would be drawn; nothing where there is none. Each call ends
// on a character's last byte.
void write_lines(const char* bytes, size_t length);
