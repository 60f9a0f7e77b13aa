#pragma once
#include <cstdint>

// Platform adapter: the byte / 0-plus-scan-code key protocol.
// key_available may wait a little, as a rule until the clock's next second
// at most (a lone ESC's pause may cross it), but answers true as soon as a
// byte can be read. read_key waits for one byte.
// keys_ended is true once every byte has been read and no more can come
// (input at its end): the menu then gives up at once, as at its time-out.
bool key_available();
uint8_t read_key();
bool keys_ended();
