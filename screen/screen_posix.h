#pragma once

// The text screen on the chosen terminal, a window onto all 256 x 256
// positions. The adapter keeps the cells the program wrote and what the
// terminal is known to show, and at each flush sends only the difference.
int terminal_descriptor();  // the picture's, with its colours looked up; -1 without one
void hold_screen();         // takes the terminal's size
void release_screen();      // flushes, then leaves the colours reset
// From a signal handler: the colours reset and the cursor parked, no flush,
// nothing waited for.
void release_screen_at_once();
// From here to the release the terminal reports the mouse's buttons: the
// SGR form, and the X10 form where a terminal lacks it.
void report_mouse();
void flush_screen();    // and the cursor waits on the choice, once marked
void repaint_screen();  // the terminal's content is unknown: send it all again
void resize_screen();
