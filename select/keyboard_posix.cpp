#include "select/keyboard.h"
#include "select/keyboard_posix.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "screen/screen_posix.h"
#include "select/clock_posix.h"
#include "select/key_decoder.h"
#include "select/scan_codes.h"
#include "select/script_settings.h"
#include "select/terminal_hold_posix.h"

namespace {

// A lone ESC that nothing follows for this long is the Escape key. Slow
// links split a key's sequence, so the user may set the pause as for curses
// programs, in milliseconds.
int escape_pause_ms = 50;
constexpr int longest_escape_pause_ms = 10000;

// ESCDELAY where it is a plain number of milliseconds in bounds.
void take_escape_pause()
{
    const char* text = getenv("ESCDELAY");
    if (text == nullptr || *text == '\0')
        return;
    int ms = 0;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9')
            return;
        ms = ms * 10 + (*text - '0');
        if (ms > longest_escape_pause_ms)
            return;
    }
    escape_pause_ms = ms;
}

// Standard input, unless it is not a terminal and there is one: then keys
// come from the terminal and standard input stays the caller's, unread.
int keys = -1;
bool keys_from_terminal = false;
bool at_end = false;
termios original;
bool changed = false;
KeyDecoder decoder;

// Decoded key bytes; a key's two bytes always enter together.
uint8_t queue[256];
uint8_t queue_head = 0, queue_tail = 0;

void push_key(const DecodedKey& key)
{
    queue[queue_tail++] = key.first;
    if (key.first == 0)
        queue[queue_tail++] = key.scan;
    if (key.first == 0 && key.scan == scan::mouse_press) {
        queue[queue_tail++] = key.row;
        queue[queue_tail++] = key.col;
    }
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

int milliseconds_since(const timespec& start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int>((now.tv_sec - start.tv_sec) * 1000 +
                            (now.tv_nsec - start.tv_nsec) / 1000000);
}

// The whole pause, even across the clock's second (the time-out can wait
// that long) and across signals handled meanwhile.
bool readable_within_pause()
{
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int left = escape_pause_ms;;) {
        if (wait_readable(at_end ? -1 : keys, left))
            return true;
        left = escape_pause_ms - milliseconds_since(start);
        if (left <= 0)
            return false;
    }
}

// One wait of at most timeout_ms, or of a lone ESC's pause where one is due.
void wait_for_bytes(int timeout_ms)
{
    // The only moment the picture is sent: all that was drawn since the last
    // wait goes out in one write, right before the program sleeps.
    flush_screen();
    if (decoder_awaits_pause(decoder)) {
        if (!readable_within_pause()) {
            pause_ended();
            return;
        }
    } else if (!wait_readable(at_end ? -1 : keys, timeout_ms)) {
        return;
    }
    // At most 127 bytes: even as two-byte keys, or as mouse presses of four
    // from six or more, they fit the queue.
    uint8_t bytes[127];
    ssize_t count = read(keys, bytes, sizeof bytes);
    if (count > 0) {
        feed(bytes, count);
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        // No key can come any more: a lone ESC before the end is still Escape.
        at_end = true;
        pause_ended();
    }
}

int key_descriptor()
{
    if (isatty(STDIN_FILENO) || terminal_descriptor() < 0)
        return STDIN_FILENO;
    return terminal_descriptor();
}

}  // namespace

void hold_keyboard()
{
    static bool chosen = false;
    if (!chosen) {
        chosen = true;
        take_escape_pause();
        decoder.mouse_wanted = mouse_wanted();
        keys = key_descriptor();
        keys_from_terminal = isatty(keys);
    }
    if (!keys_from_terminal)
        return;
    if (!changed && tcgetattr(keys, &original) != 0)
        return;
    termios raw = original;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    // The picture goes out as it is sent: no case mapping, no CR made LF.
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSANOW keeps whatever was typed before the menu appeared.
    changed = tcsetattr(keys, TCSANOW, &raw) == 0 || changed;
    // Reports come with the keys: only from a terminal set to pass them on
    // at once.
    if (changed && decoder.mouse_wanted)
        report_mouse();
}

void release_keyboard()
{
    if (changed)
        tcsetattr(keys, TCSANOW, &original);
    changed = false;
}

bool key_available()
{
    act_on_signals();  // however fast keys come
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

// Keys from a file or pipe end with it, once those read are taken; a
// terminal that hung up is the hang-up signal's to end.
bool keys_ended()
{
    return at_end && !keys_from_terminal && queue_head == queue_tail;
}
