#pragma once

// The text screen on the controlling terminal, a window onto all 256 x 256
// positions. The adapter keeps the cells the program wrote and what the
// terminal is known to show, and at each flush sends only the difference.
int terminal_descriptor();  // /dev/tty, opened on first use; -1 without one
void terminal_hold();       // takes the terminal's size
void terminal_release();    // flushes, then leaves the colours reset
void terminal_flush();
void terminal_repaint();  // the terminal's content is unknown: send it all again
void terminal_resize();
