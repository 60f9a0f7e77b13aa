#pragma once

// The text screen on the controlling terminal, a window onto all 256 x 256
// positions. The adapter keeps the cells the program wrote and what the
// terminal is known to show, and at each flush sends only the difference.
void hold_screen();     // opens /dev/tty on first use, takes its size
void release_screen();  // flushes, then leaves the colours reset
void flush_screen();
void repaint_screen();  // the terminal's content is unknown: send it all again
void resize_screen();
