#pragma once

// Standard input as the keyboard. On a terminal: no echo, no line editing,
// no flow control, CR kept as CR; signals stay on.
void hold_keyboard();
void release_keyboard();
