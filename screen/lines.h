#pragma once
#include <cstddef>

// Platform adapter for the line mode (menu/line_mode.h).

// Whether the terminal can only take the menu as lines: on POSIX one that
// cannot address its cursor. ACCESSIBLE asks for lines everywhere
// (lines_asked_for).
bool lines_needed();

// Whether the system says that a screen reader runs (Windows' flag, which
// screen readers set); false where there is no such flag.
bool screen_reader_running();

// Writes the bytes at the terminal's cursor, as they stand, on the terminal
// where the box would be drawn; nothing where there is none. Each call ends
// on a character's last byte.
void write_lines(const char* bytes, size_t length);

// The program's own words, UTF-8, written in the terminal's character set,
// which has every character of them (menu/words.h).
void write_words(const char* words, size_t length);
