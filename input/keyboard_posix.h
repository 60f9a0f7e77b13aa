#pragma once

// The keys come from where chosen_terminal says: the terminal the menu is
// drawn on, or else standard input. On a terminal: no echo, no line editing, no flow
// control, output unprocessed; CR still made LF and signals on (on a terminal that
// is not the controlling one, its signal characters acted on by the menu itself).
void hold_keyboard();
void release_keyboard();
// Whether mouse reports are read as keys: asked for, and the keys come from
// a terminal that is held, so that it passes them on at once.
bool keyboard_takes_mouse();
