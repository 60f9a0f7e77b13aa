#pragma once

// Takes the keyboard. A redirected standard input (a file or a pipe) is
// read byte by byte as it stands. Otherwise the console's input is put into
// single keys without echo from here on, so that keys typed while the box is
// drawn wait for the menu unseen, until release_keyboard gives the old mode
// back.
void hold_keyboard();
void release_keyboard();
