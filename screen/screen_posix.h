#pragma once
#include "screen/character_set.h"
#include "screen/terminfo_posix.h"
#include "screen/text.h"

// The text screen on a terminal, a window onto all 256 x 256 positions. The
// adapter keeps the cells the program wrote and what the terminal is known
// to show, and at each flush sends only the difference.

// From here on the screen is sent to `fd` (nowhere where negative), which
// shows nothing the program wrote: every cell is forgotten. Without colours
// the box shows plain and the bar in reverse video.
void use_screen_descriptor(int fd, bool colours);
// How the frame is drawn, from the next flush on: until told, in the double
// lines of UTF-8. The line-drawing set comes from the terminal's entry;
// a glyph it lacks is drawn in ASCII.
void use_frame_glyphs(FrameGlyphs frame, const LineDrawing& line_drawing);
// Before the box is drawn: has the terminal show each of the clusters in
// turn at (row, col), which the box will cover, and after each report where
// its cursor then stands (ESC [ 6 n); then identify itself (ESC [ c), whose
// answer ends the replies. The row is never the first: there a position
// report could pass for a key.
void ask_widths(int row, int col, const Cluster* shown, int count);
// The cells the terminal gave a frame glyph: where two, the frame is drawn
// in ASCII so that the box keeps its size.
void frame_width_answered(int cells);
void set_screen_size(int rows, int cols);  // 25 by 80 until told
void release_screen();                     // flushes, then leaves the colours reset
// From a signal handler: the colours reset and the cursor parked, no flush,
// nothing waited for.
void release_screen_at_once();
// From here to the release the terminal reports the mouse's buttons: the
// SGR form, and the X10 form where a terminal lacks it.
void report_mouse();
void flush_screen();    // and the cursor waits on the choice, once marked
void repaint_screen();  // the terminal's content is unknown: send it all again
