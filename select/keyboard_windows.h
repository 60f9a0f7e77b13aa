#pragma once

// Puts the console's input into single keys without echo from here on, so
// that keys typed while the box is drawn wait for the menu unseen. The old
// mode comes back when the process ends, Ctrl-C included.
void hold_keyboard();
