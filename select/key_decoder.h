#pragma once
#include <cstdint>

// Turns what terminals send into the byte / 0-plus-scan-code key protocol.
// Modified keys (Shift, Ctrl, Alt), replies and mouse reports, and every
// other sequence are consumed whole and yield nothing, so they can never act
// as a plain key or Escape.
struct DecodedKey {
    uint8_t first;  // 0 for an extended key
    uint8_t scan;
};

struct KeyDecoder {
    uint8_t state = 0;
    uint8_t parameters = 0;    // parameters seen in a control sequence, at most 4
    uint16_t numbers[3] = {};  // the first three's values, capped; a byte count elsewhere
    bool plain = true;         // no private marker, sub-parameter or intermediate
};

// Returns whether `key` was filled.
bool decode_key_byte(KeyDecoder& decoder, uint8_t byte, DecodedKey& key);

// A lone ESC is Escape only once no byte follows it for a while; a sequence
// that stops halfway for that while ends there.
bool decoder_awaits_pause(const KeyDecoder& decoder);
bool decode_pause(KeyDecoder& decoder, DecodedKey& key);
