#include "select/keyboard.h"
#include "select/keyboard_posix.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "screen/terminal_posix.h"
#include "select/clock_posix.h"
#include "select/key_decoder.h"
#include "select/signals_posix.h"

namespace {

// Real terminals send a whole sequence at once; a lone ESC that nothing
// follows for this long is the Escape key.
constexpr int escape_pause_ms = 25;

termios original;
bool changed = false;
bool at_end = false;
KeyDecoder decoder;

// Decoded key bytes; a key's two bytes always enter together.
uint8_t queue[256];
uint8_t queue_head = 0, queue_tail = 0;

void push_key(const DecodedKey& key)
{
    queue[queue_tail++] = key.first;
    if (key.first == 0)
        queue[queue_tail++] = key.scan;
}

void feed(const uint8_t* bytes, ssize_t count)
{
    DecodedKey key;
    for (ssize_t i = 0; i < count; ++i)
        if (decode_key_byte(decoder, bytes[i], key))
            push_key(key);
}

void pause_ended()
{
    DecodedKey key;
    if (decode_pause(decoder, key))
        push_key(key);
}

// One wait, never past the clock's next whole second.
void wait_for_bytes(int timeout_ms)
{
    terminal_flush();
    // The whole pause, even across the clock's second: the time-out can wait that long.
    bool pending_escape = decoder_awaits_pause(decoder);
    if (pending_escape)
        timeout_ms = escape_pause_ms;
    if (!wait_readable(at_end ? -1 : STDIN_FILENO, timeout_ms)) {
        if (pending_escape)
            pause_ended();
        return;
    }
    // At most 127 bytes: even as two-byte keys they fit the queue.
    uint8_t bytes[127];
    ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
        feed(bytes, count);
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        at_end = true;  // no key comes any more; the time-out still will
        pause_ended();
    }
}

}  // namespace

void keyboard_hold()
{
    if (!isatty(STDIN_FILENO))
        return;
    if (!changed && tcgetattr(STDIN_FILENO, &original) != 0)
        return;
    termios raw = original;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSANOW keeps whatever was typed before the menu appeared.
    changed = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0 || changed;
}

void keyboard_release()
{
    if (changed)
        tcsetattr(STDIN_FILENO, TCSANOW, &original);
    changed = false;
}

bool key_available()
{
    if (queue_head == queue_tail)
        wait_for_bytes(milliseconds_to_next_second());
    return queue_head != queue_tail;
}

uint8_t read_key()
{
    while (queue_head == queue_tail)
        wait_for_bytes(1000);
    return queue[queue_head++];
}

// At end of input the menu still waits for its time-out.
bool keys_ended()
{
    return false;
}
