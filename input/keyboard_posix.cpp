// Linux's tee, the one way to look into a pipe without taking from it.
#ifdef __linux__
#define _GNU_SOURCE 1
#endif

#include "input/keyboard.h"
#include "input/keyboard_posix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "input/clock_posix.h"
#include "input/environment.h"
#include "input/key_decoder.h"
#include "input/scan_codes.h"
#include "input/script_settings.h"
#include "screen/signals_posix.h"
#include "screen/terminal_posix.h"

namespace {

struct Keyboard {
    bool chosen = false;              // where the keys come from, looked up at the first hold
    int keys = -1;                    // the terminal, or standard input where none is used
    bool keys_from_terminal = false;  // keys is a terminal, its modes ours to set
    bool at_end = false;              // no key can come any more
    termios original{};               // the terminal's modes as the caller left them
    bool changed = false;             // whether ours are set
    int escape_pause_ms = usual_escape_pause_ms;  // a lone ESC waits this long to be Escape
    KeyDecoder decoder;                           // the sequence being read
    uint8_t queue[256]{};    // decoded key bytes; a key's bytes always enter together
    uint8_t queue_head = 0;  // the next byte to read
    uint8_t queue_tail = 0;  // where the next byte goes
    // Where the terminal is not the controlling one: its interrupt, quit and
    // suspend characters, which the menu acts on itself; 0 for none.
    cc_t signal_characters[3]{};
};

constexpr int signal_of_character[3] = {SIGINT, SIGQUIT, SIGTSTP};

Keyboard keyboard;

constexpr uint8_t esc_byte = 0x1B;

void push_key(const DecodedKey& key)
{
    keyboard.queue[keyboard.queue_tail++] = key.first;
    if (key.first == 0)
        keyboard.queue[keyboard.queue_tail++] = key.scan;
    if (key.first == 0 && key.scan == scan::mouse_press) {
        keyboard.queue[keyboard.queue_tail++] = key.row;
        keyboard.queue[keyboard.queue_tail++] = key.col;
    }
}

// On a terminal that is not the controlling one the line discipline sends
// its signals to another job: the menu sends them to itself, as the
// terminal would to a foreground job.
bool signal_character(uint8_t byte)
{
    for (int i = 0; i < 3; ++i) {
        if (keyboard.signal_characters[i] != 0 && byte == keyboard.signal_characters[i]) {
            raise(signal_of_character[i]);  // blocked: acted on between keys
            return true;
        }
    }
    return false;
}

// Whether the byte completed a key, then in `key`.
bool feed(uint8_t byte, DecodedKey& key)
{
    if (signal_character(byte) || !decode_key_byte(keyboard.decoder, byte, key))
        return false;
    push_key(key);
    return true;
}

// Bytes that turned out to be keys, not a reply.
void feed(const uint8_t* bytes, int count)
{
    DecodedKey key;
    for (int i = 0; i < count; ++i)
        feed(bytes[i], key);
}

void pause_ended()
{
    DecodedKey key;
    if (decode_pause(keyboard.decoder, key))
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
    for (int left = keyboard.escape_pause_ms;;) {
        if (wait_readable(keyboard.at_end ? -1 : keyboard.keys, left))
            return true;
        left = keyboard.escape_pause_ms - milliseconds_since(start);
        if (left <= 0)
            return false;
    }
}

// The byte after the read position of a pipe, looked at without taking it
// (Linux's tee copies it into a pipe of our own); -1 where it cannot be seen.
int next_byte_in_pipe(int fd)
{
#ifdef __linux__
    int copy[2];
    int waiting = 0;
    if (ioctl(fd, FIONREAD, &waiting) != 0 || waiting == 0 || pipe(copy) != 0)
        return -1;
    uint8_t byte = 0;
    bool seen = tee(fd, copy[1], 1, SPLICE_F_NONBLOCK) == 1 && read(copy[0], &byte, 1) == 1;
    close(copy[0]);
    close(copy[1]);
    return seen ? byte : -1;
#else
    static_cast<void>(fd);
    return -1;
#endif
}

// A CR LF line end, as files from Windows have it, is one Enter: an LF
// right behind the CR, where it is already there, is taken with it, and
// nothing else. A file is read and put back where the byte is no LF; a
// pipe is looked into where the system can; a terminal translates CR to LF
// itself while the menu holds it.
void take_line_feed()
{
    struct stat status {};
    if (keyboard.keys_from_terminal || fstat(keyboard.keys, &status) != 0)
        return;
    uint8_t byte = 0;
    if (S_ISREG(status.st_mode)) {
        off_t at = lseek(keyboard.keys, 0, SEEK_CUR);
        if (at >= 0 && read(keyboard.keys, &byte, 1) == 1 && byte != '\n')
            lseek(keyboard.keys, at, SEEK_SET);
    } else if (S_ISFIFO(status.st_mode) && next_byte_in_pipe(keyboard.keys) == '\n') {
        ssize_t taken = read(keyboard.keys, &byte, 1);
        static_cast<void>(taken);
    }
}

// A press that chooses ends the program at once, and its release, still on
// its way from the terminal, would reach the shell: it is read with the
// press where it comes within the Escape pause. A press that does not choose loses nothing by
// it, for a release is nothing anyway. Nothing past the release is read.
void take_release()
{
    while (readable_within_pause()) {
        uint8_t byte;
        DecodedKey key;
        if (read(keyboard.keys, &byte, 1) != 1)
            return;
        if (feed(byte, key) || !decoder_awaits_pause(keyboard.decoder))
            return;  // the report ended, or a key came instead
    }
}

// One wait of at most timeout_ms, or of a lone ESC's pause where one is due.
void wait_for_bytes(int timeout_ms)
{
    if (decoder_awaits_pause(keyboard.decoder)) {
        if (!readable_within_pause()) {
            pause_ended();
            return;
        }
    } else if (!wait_readable(keyboard.at_end ? -1 : keyboard.keys, timeout_ms)) {
        return;
    }
    // One byte at a time: whatever follows the key that ends the menu stays
    // unread, in order, for whoever reads next.
    uint8_t byte;
    ssize_t count = read(keyboard.keys, &byte, 1);
    DecodedKey key;
    if (count > 0) {
        if (!feed(byte, key))
            return;
        if (byte == '\r' && key.first == '\r')
            take_line_feed();
        else if (key.first == 0 && key.scan == scan::mouse_press && keyboard.keys_from_terminal)
            take_release();
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        // No key can come any more (the end of input, a hang-up, a descriptor
        // that cannot be read): an unfinished sequence before it is Escape.
        keyboard.at_end = true;
        pause_ended();
    }
}

// A reply being read: the bytes from its ESC on, while they still may be one.
struct Reply {
    uint8_t bytes[32];
    int length = 0;
    int identification_length = 0;  // its parameters, counted, not kept: xterm's are long
    int* columns = nullptr;         // of the position reports, in order
    int most = 0;                   // that `columns` holds
    int count = 0;                  // the reports that came
    bool ended = false;             // the identification came
};

void give_to_keys(Reply& reply)
{
    feed(reply.bytes, reply.length);
    reply.length = 0;
    reply.identification_length = 0;
}

// What the bytes held so far are: a reply's start, a whole one, or none.
enum class ReplyShape { start, position, identification, none };

ReplyShape shape_of(const uint8_t* b, int n, int& row, int& col)
{
    if (n < 2)
        return ReplyShape::start;
    if (b[1] != '[')
        return ReplyShape::none;
    if (n > 2 && b[2] == '?') {
        for (int i = 3; i < n; ++i) {
            bool last = i == n - 1;
            if (last && b[i] == 'c')
                return ReplyShape::identification;
            if (!((b[i] >= '0' && b[i] <= '9') || b[i] == ';'))
                return ReplyShape::none;
        }
        return ReplyShape::start;
    }
    row = col = 0;
    int* number = &row;
    for (int i = 2; i < n; ++i) {
        if (b[i] >= '0' && b[i] <= '9' && *number < 10000) {
            *number = *number * 10 + (b[i] - '0');
        } else if (b[i] == ';' && number == &row && i > 2) {
            number = &col;
        } else if (b[i] == 'R' && i == n - 1 && number == &col && b[i - 1] != ';') {
            // Row 1 is never asked about: that is Shift+F3 or the like.
            return row >= 2 ? ReplyShape::position : ReplyShape::none;
        } else {
            return ReplyShape::none;
        }
    }
    return ReplyShape::start;
}

void take_reply_byte(Reply& reply, uint8_t byte)
{
    if (reply.length == 0 && byte != esc_byte) {
        feed(&byte, 1);
        return;
    }
    if (reply.length > 0 && byte == esc_byte) {
        give_to_keys(reply);  // a new start: what came before was keys
    }
    bool identifying = reply.length == 3 && reply.bytes[2] == '?';
    if (identifying && ((byte >= '0' && byte <= '9') || byte == ';') &&
        ++reply.identification_length < 1024)
        return;
    reply.identification_length = 0;
    reply.bytes[reply.length++] = byte;
    int row = 0, col = 0;
    switch (shape_of(reply.bytes, reply.length, row, col)) {
    case ReplyShape::start:
        if (reply.length == static_cast<int>(sizeof reply.bytes))
            give_to_keys(reply);
        return;
    case ReplyShape::position:
        if (reply.count < reply.most)
            reply.columns[reply.count++] = col;
        reply.length = 0;
        return;
    case ReplyShape::identification:
        reply.ended = true;
        reply.length = 0;
        return;
    case ReplyShape::none: give_to_keys(reply); return;
    }
}

}  // namespace

bool terminal_may_be_asked()
{
    if (!keyboard.changed || !keyboard.keys_from_terminal || keyboard.at_end)
        return false;
    if (keyboard.queue_head != keyboard.queue_tail || keyboard.decoder.state != 0)
        return false;
    return !wait_readable(keyboard.keys, 0);
}

int read_position_replies(int* columns, int most, int bound_ms)
{
    if (!keyboard.changed || !keyboard.keys_from_terminal)
        return 0;
    Reply reply;
    reply.columns = columns;
    reply.most = most;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int left = bound_ms; !reply.ended && left > 0;
         left = bound_ms - milliseconds_since(start)) {
        if (!wait_readable(keyboard.keys, left))
            continue;
        uint8_t byte;
        ssize_t count = read(keyboard.keys, &byte, 1);
        if (count > 0)
            take_reply_byte(reply, byte);
        else if (count == 0 || (errno != EINTR && errno != EAGAIN))
            break;  // the next read finds the end again and says so
    }
    give_to_keys(reply);  // a reply cut off by the bound: its rest will follow it
    return reply.count;
}

void hold_keyboard()
{
    if (!keyboard.chosen) {
        keyboard.chosen = true;
        keyboard.escape_pause_ms = escape_pause_from(environment_value("ESCDELAY"));
        keyboard.decoder.mouse_wanted = mouse_wanted();
        keyboard.keys = chosen_terminal().keys;
        keyboard.keys_from_terminal = chosen_terminal().keys_from_terminal && isatty(keyboard.keys);
    }
    if (!keyboard.keys_from_terminal)
        return;
    if (!keyboard.changed && tcgetattr(keyboard.keys, &keyboard.original) != 0)
        return;
    termios raw = keyboard.original;
    // Without IEXTEN, Ctrl-V and Ctrl-O are keys, and on macOS and the BSDs
    // Ctrl-T prints no status line over the box, Ctrl-Y stops nothing.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    // CR still made LF on input, which the decoder takes as Enter: whatever
    // is typed past the choice reaches the next reader as the lines it was
    // typed as.
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | INLCR | IGNCR);
    raw.c_iflag |= ICRNL;
    if (!chosen_terminal().controlling && (raw.c_lflag & ISIG) != 0) {
        // Its signals would go to another job: the menu takes them as keys.
        raw.c_lflag &= ~static_cast<tcflag_t>(ISIG);
        const int characters[3] = {VINTR, VQUIT, VSUSP};
        for (int i = 0; i < 3; ++i) {
            cc_t c = keyboard.original.c_cc[characters[i]];
            keyboard.signal_characters[i] = c == _POSIX_VDISABLE ? 0 : c;
        }
    }
    // The picture goes out as it is sent: no case mapping, no CR made LF.
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSANOW keeps whatever was typed before the menu appeared.
    keyboard.changed = tcsetattr(keyboard.keys, TCSANOW, &raw) == 0 || keyboard.changed;
}

bool keyboard_takes_mouse()
{
    return keyboard.changed && keyboard.decoder.mouse_wanted;
}

void release_keyboard()
{
    if (!keyboard.changed)
        return;
    // With the stop signal for a background terminal held off, the modes can
    // be given back even where the program was put in the background.
    sigset_t stop, before;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTTOU);
    sigprocmask(SIG_BLOCK, &stop, &before);
    tcsetattr(keyboard.keys, TCSANOW, &keyboard.original);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    keyboard.changed = false;
}

bool key_available()
{
    act_on_signals();  // however fast keys come
    if (keyboard.queue_head == keyboard.queue_tail)
        wait_for_bytes(milliseconds_to_next_second());
    return keyboard.queue_head != keyboard.queue_tail;
}

uint8_t read_key()
{
    while (keyboard.queue_head == keyboard.queue_tail)
        wait_for_bytes(1000);
    return keyboard.queue[keyboard.queue_head++];
}

// Keys end with the input, once those read are taken: a file or pipe at
// its end, a terminal that hung up or cannot be read.
bool keys_ended()
{
    return keyboard.at_end && keyboard.queue_head == keyboard.queue_tail;
}
