#include "input/key_decoder.h"

#include "input/scan_codes.h"

namespace {

enum State : uint8_t {
    idle,
    escape,          // ESC
    alt_escape,      // ESC ESC: Alt before a key or a sequence
    csi_start,       // ESC [
    csi,             // ESC [ parameters...
    linux_function,  // ESC [ [, which takes exactly one more byte
    ss3,             // ESC O
    ss3_modified,    // ESC O with parameters
    mouse,           // ESC [ M, which takes exactly three more bytes
    string,          // ESC ] (or P _ ^ X): a reply, up to BEL or ESC backslash
    string_escape,   // ESC inside a string: its end, or the start of something new
};

constexpr uint8_t esc = 0x1B;
constexpr uint8_t enter = 0x0D;
constexpr uint8_t bel = 0x07;
// Longer strings are cut off there, so that a stray string start cannot
// swallow the keys typed after it for good.
constexpr uint16_t string_limit = 4096;

bool extended(DecodedKey& key, uint8_t scan)
{
    key = {0, scan};
    return true;
}

bool ordinary(DecodedKey& key, uint8_t byte)
{
    key = {byte, 0};
    return true;
}

// Finals shared by ESC [ and ESC O without parameters.
bool cursor_final(uint8_t final, DecodedKey& key)
{
    switch (final) {
    case 'A': return extended(key, scan::up);
    case 'B': return extended(key, scan::down);
    case 'C': return extended(key, scan::right);
    case 'D': return extended(key, scan::left);
    case 'H': return extended(key, scan::home);
    case 'F': return extended(key, scan::end);
    default: return false;
    }
}

bool ss3_final(uint8_t final, DecodedKey& key)
{
    switch (final) {
    case 'P': return extended(key, scan::f1);
    case 'Q': return extended(key, scan::f2);
    case 'R': return extended(key, scan::f3);
    case 'S': return extended(key, scan::f4);
    case 'M': return ordinary(key, enter);
    default: return cursor_final(final, key);
    }
}

// ESC [ n ~
bool tilde_key(uint16_t number, DecodedKey& key)
{
    using namespace scan;
    // clang-format off
    static constexpr uint8_t keys[] = {
        0,  home, insert, del, end, page_up, page_down, home, end, 0,  0,
        f1, f2,   f3,     f4,  f5,  0,       f6,        f7,   f8,  f9, f10,
        0,  f11,  f12,
    };
    // clang-format on
    if (number >= sizeof keys || keys[number] == 0)
        return false;
    return extended(key, keys[number]);
}

// ESC [ n z: xterm's Sun function-key mode.
bool sun_key(uint16_t number, DecodedKey& key)
{
    using namespace scan;
    constexpr uint16_t first = 214;
    // clang-format off
    static constexpr uint8_t keys[] = {
        home, 0,  page_up, 0,  0,  0,  end, 0,  page_down, 0,
        f1,   f2, f3,      f4, f5, f6, f7,  f8, f9,        f10,
    };
    // clang-format on
    if (number < first || number - first >= int(sizeof keys) || keys[number - first] == 0)
        return false;
    return extended(key, keys[number - first]);
}

// A key by its character code, as keyboard protocols left on by another
// program send it: only the keys that mean something here.
bool coded_key(uint16_t code, DecodedKey& key)
{
    if (code == esc || code == enter || (code >= '0' && code <= '9'))
        return ordinary(key, static_cast<uint8_t>(code));
    return false;
}

// A mouse event at a 1-based column and row: the left button's press, or
// the wheel a step up or down. Cells beyond the 256 positions hit nothing.
bool mouse_event(const KeyDecoder& d, uint16_t button, uint16_t col, uint16_t row, DecodedKey& key)
{
    if (!d.mouse_wanted)
        return false;
    switch (button) {
    case 0:
        if (col < 1 || col > 256 || row < 1 || row > 256)
            return false;
        key = {0, scan::mouse_press, static_cast<uint8_t>(row - 1), static_cast<uint8_t>(col - 1)};
        return true;
    case 64: return extended(key, scan::up);
    case 65: return extended(key, scan::down);
    default: return false;  // other buttons, modifiers, motion
    }
}

// ESC [ < button ; column ; row M, or m for a release.
bool sgr_mouse_final(const KeyDecoder& d, uint8_t final, DecodedKey& key)
{
    if (!d.plain || d.parameters != 3 || final != 'M')
        return false;
    return mouse_event(d, d.numbers[0], d.numbers[1], d.numbers[2], key);
}

// ESC [ M and three values, each the number plus 32; a release is button 3.
bool x10_mouse(const KeyDecoder& d, uint16_t row_value, DecodedKey& key)
{
    if (!d.plain || d.numbers[1] < 32 || d.numbers[2] < 32 || row_value < 32)
        return false;
    return mouse_event(d, static_cast<uint16_t>(d.numbers[1] - 32),
                       static_cast<uint16_t>(d.numbers[2] - 32),
                       static_cast<uint16_t>(row_value - 32), key);
}

// One of the report's three values; the button and the column are kept
// until the row comes.
bool mouse_value(KeyDecoder& d, uint16_t value, DecodedKey& key)
{
    if (d.numbers[0] < 2)
        d.numbers[d.numbers[0] + 1] = value;
    if (++d.numbers[0] < 3)
        return false;
    d.state = idle;
    return x10_mouse(d, value, key);
}

bool is_continuation(uint8_t b)
{
    return b >= 0x80 && b <= 0xBF;
}

// Each value a byte, or in the UTF-8 form (mode 1005, which another
// program may have left on) a lead byte and its continuation, for values
// from 128; the lead waits in `parameters`. A lead that no continuation
// follows was a value of its own, in the byte form.
bool mouse_byte(KeyDecoder& d, uint8_t b, DecodedKey& key)
{
    if (d.parameters != 0) {
        uint8_t lead = d.parameters;
        d.parameters = 0;
        if (is_continuation(b))
            return mouse_value(d, static_cast<uint16_t>((lead & 0x1F) << 6 | (b & 0x3F)), key);
        DecodedKey press;
        bool pressed = mouse_value(d, lead, press);
        if (d.state != mouse) {
            // The report ended at the lead, and the byte is a key of its own,
            // which counts before a press far down a huge terminal.
            if (decode_key_byte(d, b, key))
                return true;
            key = press;
            return pressed;
        }
    }
    if (b >= 0xC2 && b <= 0xDF) {
        d.parameters = b;
        return false;
    }
    return mouse_value(d, b, key);
}

bool csi_final(const KeyDecoder& d, uint8_t final, DecodedKey& key)
{
    if (d.mouse_report)
        return sgr_mouse_final(d, final, key);
    if (!d.plain)
        return false;
    const uint16_t* n = d.numbers;
    if (d.parameters == 0)
        return cursor_final(final, key);
    if (final == '~' && d.parameters == 1)
        return tilde_key(n[0], key);
    if (final == 'z' && d.parameters == 1)
        return sun_key(n[0], key);
    // ESC [ 27 ; 1 ; code ~, and ESC [ code u or ESC [ code ; 1 u: unmodified.
    if (final == '~' && d.parameters == 3 && n[0] == 27 && n[1] == 1)
        return coded_key(n[2], key);
    if (final == 'u' && (d.parameters == 1 || (d.parameters == 2 && n[1] == 1)))
        return coded_key(n[0], key);
    return false;
}

bool is_parameter(uint8_t b)
{
    return b >= 0x30 && b <= 0x3F;
}
bool is_intermediate(uint8_t b)
{
    return b >= 0x20 && b <= 0x2F;
}
bool is_final(uint8_t b)
{
    return b >= 0x40 && b <= 0x7E;
}

void parameter(KeyDecoder& d, uint8_t b)
{
    if (b >= '0' && b <= '9') {
        if (d.parameters == 0)
            d.parameters = 1;
        if (d.parameters <= 3) {
            uint16_t& n = d.numbers[d.parameters - 1];
            if (n < 1000)
                n = static_cast<uint16_t>(n * 10 + (b - '0'));
        }
    } else if (b == ';') {
        // An empty first parameter still counts: "ESC [ ; 5 A" is modified.
        if (d.parameters < 4)
            d.parameters = static_cast<uint8_t>(d.parameters == 0 ? 2 : d.parameters + 1);
    } else {
        d.plain = false;  // ':' or a private marker < = > ?
    }
}

bool idle_byte(KeyDecoder& d, uint8_t b, DecodedKey& key)
{
    switch (b) {
    case esc: d.state = escape; return false;
    case 0x00: return extended(key, scan::ctrl_at);  // never the start of an extended key
    case 0x0A: return ordinary(key, enter);          // piped lines, keypad Enter in some terminals
    default: return ordinary(key, b);
    }
}

void start_sequence(KeyDecoder& d, State state, bool plain)
{
    d.state = state;
    d.parameters = 0;
    d.numbers[0] = d.numbers[1] = d.numbers[2] = 0;
    d.plain = plain;
    d.mouse_report = false;
}

bool starts_string(uint8_t b)
{
    return b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X';
}

// The byte after an ESC that starts nothing yet.
void after_escape(KeyDecoder& d, uint8_t b)
{
    bool plain = d.state == escape;
    if (b == '[')
        start_sequence(d, csi_start, plain);
    else if (b == 'O')
        start_sequence(d, ss3, plain);
    else if (b == esc)
        d.state = alt_escape;
    else if (starts_string(b))
        start_sequence(d, string, plain);
    else
        d.state = idle;  // Alt with a key
}

// Counts a byte taken by a mouse report or a string; true at `limit`.
bool counted(KeyDecoder& d, uint16_t limit)
{
    return ++d.numbers[0] >= limit;
}

}  // namespace

bool decode_key_byte(KeyDecoder& d, uint8_t b, DecodedKey& key)
{
    switch (d.state) {
    case idle: return idle_byte(d, b, key);
    case escape: after_escape(d, b); return false;
    case alt_escape:
        if (b == '[' || b == 'O') {
            after_escape(d, b);  // Alt with a key that sends a sequence
            return false;
        }
        // The first ESC starts nothing: Escape, as when the key is held down.
        d.state = escape;
        after_escape(d, b);
        return ordinary(key, esc);
    case string_escape:
        if (b == '\\') {
            d.state = idle;
            return false;
        }
        d.state = escape;  // the string was cut short by whatever comes now
        after_escape(d, b);
        return false;
    case string:
        if (b == bel || counted(d, string_limit))
            d.state = idle;
        else if (b == esc)
            d.state = string_escape;
        return false;
    case mouse: return mouse_byte(d, b, key);
    case csi_start:
        if (b == '[') {
            d.state = linux_function;
            return false;
        }
        if (b == 'M') {
            start_sequence(d, mouse, d.plain);  // button, column and row, any bytes
            return false;
        }
        if (b == '<') {
            d.state = csi;
            d.mouse_report = true;
            return false;
        }
        d.state = csi;
        return decode_key_byte(d, b, key);
    case csi:
        if (is_parameter(b)) {
            parameter(d, b);
            return false;
        }
        if (b == '$' || is_final(b)) {  // rxvt ends shifted keys with '$'
            d.state = idle;
            return b != '$' && csi_final(d, b, key);
        }
        if (is_intermediate(b)) {
            d.plain = false;
            return false;
        }
        d.state = idle;  // not a sequence after all: the byte is a key of its own
        return idle_byte(d, b, key);
    case linux_function:
        d.state = idle;
        return d.plain && b >= 'A' && b <= 'E' &&
               extended(key, static_cast<uint8_t>(scan::f1 + (b - 'A')));
    case ss3:
        if (is_parameter(b) || is_intermediate(b)) {
            d.state = ss3_modified;
            return false;
        }
        d.state = idle;
        if (is_final(b))
            return d.plain && ss3_final(b, key);
        return idle_byte(d, b, key);
    case ss3_modified:
        if (is_parameter(b) || is_intermediate(b))
            return false;
        d.state = idle;
        return is_final(b) ? false : idle_byte(d, b, key);
    }
    d.state = idle;
    return false;
}

// After every byte of an unfinished sequence: one that stops halfway for
// the pause was no sequence, and must not swallow the keys after it.
bool decoder_awaits_pause(const KeyDecoder& d)
{
    return d.state != idle;
}

// A lone ESC, ESC ESC (Alt with Escape, or Escape twice), and ESC with the
// start of a sequence are Escape. A string cut short is a reply lost
// halfway (or Alt with a key): nothing.
bool decode_pause(KeyDecoder& d, DecodedKey& key)
{
    if (!decoder_awaits_pause(d))
        return false;
    bool in_string = d.state == string;
    d.state = idle;
    return !in_string && ordinary(key, esc);
}
