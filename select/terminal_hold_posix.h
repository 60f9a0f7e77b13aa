#pragma once

// The terminal is held from hold_terminal to release_terminal. In between,
// the signals that concern it are blocked except while the program waits or
// acts on them between keys, never in the middle of drawing. Every signal
// that would end the program gives the terminal back first.
void hold_terminal();
void release_terminal();

// Waits up to timeout_ms for `fd` to be readable (fd < 0: just waits).
// A signal ends the wait early, after it has been handled.
bool wait_readable(int fd, int timeout_ms);

// Waits until `fd` takes output; false when it never will, or a signal
// that ends or stops the program came first: then the output is given up.
bool wait_writable(int fd);

// Handles the signals that came since the last wait.
void act_on_signals();
