#pragma once

// Standard input as the keyboard. On a terminal: no echo, no line editing,
// no flow control, CR kept as CR, output unprocessed; signals stay on.
void hold_keyboard();
void release_keyboard();
