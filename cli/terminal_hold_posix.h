#pragma once

// The terminal is held from hold_terminal to release_terminal: the
// keyboard's modes, the screen and the signals. A stop gives it back and a
// continue takes it again, a resize draws the screen anew, and every signal
// that would end the program gives it back first.
void hold_terminal();
void release_terminal();
