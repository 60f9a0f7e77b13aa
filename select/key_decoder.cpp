/*
 * Turns the bytes a terminal sends for keys into decoded keys, one byte a call, through a state
 * machine whose state stays in the caller's KeyDecoder between calls. decode_key_byte returns true
 * only on the byte that completes a key; sequences with no key here are swallowed up to their
 * final byte, so that they don't come out as typed characters. A lone ESC looks like the start of
 * a sequence, so while decoder_awaits_pause holds, silence has to be reported through
 * decode_pause.
 */
#include "select/key_decoder.h"

#include "select/scan_codes.h"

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
};

constexpr uint8_t esc = 0x1B;
constexpr uint8_t enter = 0x0D;

bool extended(DecodedKey& key, uint8_t scan)
{
    // The zero in the first field sets these apart from ordinary keys, which have theirs in the
    // second.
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
    // The number is the index: 15 gives f5, while the gaps at 16 and 22 give no key.
    return extended(key, keys[number]);
}

bool csi_final(const KeyDecoder& d, uint8_t final, DecodedKey& key)
{
    if (!d.plain)
        return false;
    if (d.parameters == 0)
        return cursor_final(final, key);
    if (d.parameters == 1 && final == '~')
        return tilde_key(d.number, key);
    // A modified key such as ESC [ 1 ; 5 A ends here, with parameters at 2.
    return false;
}

bool is_parameter(uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool is_intermediate(uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool is_final(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// Only the first parameter's value is kept; parameters stops at 2, which means two or more.
void parameter(KeyDecoder& d, uint8_t b)
{
    if (b >= '0' && b <= '9') {
        if (d.parameters == 0)
            d.parameters = 1;
        // The limit keeps the number at 9999 or less, within 16 bits, however many digits come.
        if (d.parameters == 1 && d.number < 1000)
            d.number = static_cast<uint16_t>(d.number * 10 + (b - '0'));
    } else if (b == ';') {
        // An empty first parameter still counts: "ESC [ ; 5 A" is modified.
        if (d.parameters < 2)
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
    d.number = 0;
    d.plain = plain;
}

}  // namespace

bool decode_key_byte(KeyDecoder& d, uint8_t b, DecodedKey& key)
{
    switch (d.state) {
    case idle:
        return idle_byte(d, b, key);
    case escape:
    case alt_escape: {
        // After ESC ESC a sequence is still read to its end, but not being plain it gives no key.
        bool plain = d.state == escape;
        if (b == '[')
            start_sequence(d, csi_start, plain);
        else if (b == 'O')
            start_sequence(d, ss3, plain);
        else if (b == esc)
            d.state = alt_escape;
        else
            d.state = idle;  // Alt with a key
        // The byte after ESC goes with it: ESC x gives neither an ESC nor an x.
        return false;
    }
    case csi_start:
        if (b == '[') {
            d.state = linux_function;
            return false;
        }
        // Set before the byte is decoded again, so the call nests once; in ESC [ A that byte is
        // already the final.
        d.state = csi;
        return decode_key_byte(d, b, key);
    case csi:
        if (is_parameter(b)) {
            parameter(d, b);
            return false;
        }
        // '$' is also in the intermediate range, so it has to be tested before that.
        if (b == '$' || is_final(b)) {  // rxvt ends shifted keys with '$'
            d.state = idle;
            return b != '$' && csi_final(d, b, key);
        }
        if (is_intermediate(b)) {
            d.plain = false;
            return false;
        }
        d.state = idle;  // not a sequence after all: the byte is a key of its own
        // An ESC that cuts a sequence short starts the next one here.
        return idle_byte(d, b, key);
    case linux_function:
        d.state = idle;
        // ESC [ [ C gives f1 + 2, so the scan codes of f1 to f5 must be consecutive.
        return d.plain && b >= 'A' && b <= 'E' && extended(key, static_cast<uint8_t>(scan::f1 + (b - 'A')));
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

bool decoder_awaits_pause(const KeyDecoder& d)
{
    return d.state == escape || d.state == alt_escape;
}

bool decode_pause(KeyDecoder& d, DecodedKey& key)
{
    if (!decoder_awaits_pause(d))
        return false;
    bool lone = d.state == escape;
    d.state = idle;
    // ESC ESC and then a pause gives no key, but the decoder is idle again either way.
    return lone && ordinary(key, esc);
}
