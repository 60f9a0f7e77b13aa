#pragma once

// The characters the terminal is sent, and the cells it gives them.

// The locale's set for the texts, and a frame it can show: UTF-8's double
// lines, else the terminal's line-drawing set, else ASCII; unless the
// script asks for one. Once the screen is the terminal's.
void choose_characters();

// Where the terminal may draw the frame in two cells a glyph (a Japanese,
// Chinese or Korean UTF-8 locale) or count a character of the texts
// otherwise than the program's table does, asks it before the box is
// drawn, in one write inside the box's place, and lays the box out with its
// counts. Where it may do neither, or cannot be asked, nothing is sent.
void ask_terminal_widths(int argc, char* const* argv);
