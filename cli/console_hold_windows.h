#pragma once

// The console is held from hold_console to release_console: one handle on
// its output for the screen and the lines, and the keyboard's input mode.
// Ctrl-C, Ctrl-Break and the window's closing give everything back first,
// in the same order as the release, then end the program the console's way.
void hold_console();
void release_console();
