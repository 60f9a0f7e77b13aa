#pragma once

// The keys come from where chosen_terminal says: the terminal the menu is
// drawn on, or else standard input. On a terminal: no echo, no line editing, no flow
// control, CR kept as CR, output unprocessed; signals stay on.
void hold_keyboard();
void release_keyboard();
// Whether mouse reports are read as keys: asked for, and the keys come from
// a terminal that is held, so that it passes them on at once.
bool keyboard_takes_mouse();
