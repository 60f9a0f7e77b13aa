#pragma once

// The line mode's open line (the prompt and what was typed) when the
// terminal is given up and taken back: given up, it is ended, so that the
// shell's next output starts at the left margin; taken back after a stop,
// it is shown again. release_lines is safe in a signal handler.
void release_lines();
void take_lines_back();
