#include "input/keyboard.h"
#include "input/keyboard_posix.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "input/clock_posix.h"
#include "input/key_decoder.h"
#include "input/scan_codes.h"
#include "input/script_settings.h"
#include "screen/terminal_posix.h"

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

// The terminal the menu is drawn on, or standard input where that is not
// a terminal and none opens.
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
    if (decoder_awaits_pause(decoder)) {
        if (!readable_within_pause()) {
            pause_ended();
            return;
        }
    } else if (!wait_readable(at_end ? -1 : keys, timeout_ms)) {
        return;
    }
    // One byte at a time: whatever follows the key that ends the menu stays
    // unread, in order, for whoever reads next.
    uint8_t byte;
    ssize_t count = read(keys, &byte, 1);
    if (count > 0) {
        feed(&byte, count);
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        // No key can come any more (the end of input, a hang-up, a descriptor
        // that cannot be read): an unfinished sequence before it is Escape.
        at_end = true;
        pause_ended();
    }
}

}  // namespace

void hold_keyboard()
{
    static bool chosen = false;
    if (!chosen) {
        chosen = true;
        take_escape_pause();
        decoder.mouse_wanted = mouse_wanted();
        keys = chosen_terminal().keys;
        keys_from_terminal = chosen_terminal().keys_from_terminal && isatty(keys);
    }
    if (!keys_from_terminal)
        return;
    if (!changed && tcgetattr(keys, &original) != 0)
        return;
    termios raw = original;
    // Without IEXTEN, Ctrl-V and Ctrl-O are keys, and on macOS and the BSDs
    // Ctrl-T prints no status line over the box, Ctrl-Y stops nothing.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    // The picture goes out as it is sent: no case mapping, no CR made LF.
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSANOW keeps whatever was typed before the menu appeared.
    changed = tcsetattr(keys, TCSANOW, &raw) == 0 || changed;
}

bool keyboard_takes_mouse()
{
    return changed && decoder.mouse_wanted;
}

void release_keyboard()
{
    if (!changed)
        return;
    // With the stop signal for a background terminal held off, the modes can
    // be given back even where the program was put in the background.
    sigset_t stop, before;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTTOU);
    sigprocmask(SIG_BLOCK, &stop, &before);
    tcsetattr(keys, TCSANOW, &original);
    sigprocmask(SIG_SETMASK, &before, nullptr);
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

// Keys end with the input, once those read are taken: a file or pipe at
// its end, a terminal that hung up or cannot be read.
bool keys_ended()
{
    return at_end && queue_head == queue_tail;
}
