#pragma once
#include "screen/character_set.h"
#include "screen/terminfo_posix.h"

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
// Before the first paint: has the terminal show one of the frame's glyphs
// inside the box, on a row below the first (where a position report cannot
// pass for a key), and report where its cursor then stands (ESC [ 6 n),
// then identify itself (ESC [ c), whose answer ends the replies. False,
// and nothing sent, where no such cell of the box is on the screen.
bool ask_frame_width();
// The column (from 1) the terminal reported: where the glyph took two
// cells, the frame is drawn in ASCII so that the box keeps its size.
void frame_width_answered(int column);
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
