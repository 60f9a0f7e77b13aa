#pragma once
#include <cstdint>

// Turns what terminals send into the byte / 0-plus-scan-code key protocol.
// Modified keys (Shift, Ctrl, Alt), replies, mouse reports (but a left
// press and the wheel where mouse_wanted is set), and every
// other sequence are consumed whole and yield nothing, so they can never act
// as a plain key or Escape.
// A press of the mouse's left button is the extended key scan::mouse_press
// with the cell it hit; the wheel turns into Up and Down.
struct DecodedKey {
    uint8_t first;  // 0 for an extended key
    uint8_t scan;
    uint8_t row = 0;  // of a mouse press, counted from 0
    uint8_t col = 0;
};

struct KeyDecoder {
    uint8_t state = 0;
    uint8_t parameters = 0;     // parameters seen in a control sequence, at most 4; in a
                                // mouse report, a UTF-8 lead byte waiting for its continuation
    uint16_t numbers[3] = {};   // the first three's values, capped; a byte count elsewhere
    bool plain = true;          // no private marker, sub-parameter or intermediate
    bool mouse_report = false;  // ESC [ <: a mouse report in the SGR form
    // Set by the keyboard while it has the terminal report the mouse; off,
    // reports that another program left switched on yield nothing.
    bool mouse_wanted = false;
};

// Returns whether `key` was filled.
bool decode_key_byte(KeyDecoder& decoder, uint8_t byte, DecodedKey& key);

// A lone ESC is Escape only once no byte follows it for a while; a sequence
// that stops halfway for that while ends there.
bool decoder_awaits_pause(const KeyDecoder& decoder);
bool decode_pause(KeyDecoder& decoder, DecodedKey& key);
