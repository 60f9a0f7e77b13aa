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

// Whether the terminal may be asked a question: its keys are read here, in
// the modes set here (so that its replies are read, not echoed or left),
// and no key waits yet, typed ahead or read and not taken, for a reply to
// come between.
bool terminal_may_be_asked();

// Reads the terminal's replies to a question just sent: position reports
// (ESC [ row ; col R, the row 2 or more) up to the identification that
// ends them (ESC [ ? ... c), for at most bound_ms. Keys typed before or
// among them are kept as keys, in order; no reply ever is one. The
// reports' columns (from 1) go to `columns`, `most` at most; returns how
// many came. The terminal sends its replies together, so nothing typed
// after them is read.
int read_position_replies(int* columns, int most, int bound_ms);
