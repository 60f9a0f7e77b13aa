#pragma once

// The terminal is held from hold_terminal to release_terminal. In between,
// the signals that concern it are blocked except while wait_readable waits,
// so they are handled only there, never in the middle of drawing.
void hold_terminal();
void release_terminal();

// Waits up to timeout_ms for `fd` to be readable (fd < 0: just waits).
// A signal ends the wait early, after it has been handled.
bool wait_readable(int fd, int timeout_ms);
