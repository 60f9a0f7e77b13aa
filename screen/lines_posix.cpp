#include "screen/lines.h"
#include "screen/lines_posix.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "screen/signals_posix.h"
#include "screen/terminal_facts_posix.h"
#include "screen/terminal_posix.h"

namespace {

// The bytes written since the last line end; not kept once too long.
char open_line[512];
size_t open_length = 0;
bool open_kept = true;
bool released = false;

void keep(const char* bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (bytes[i] == '\n') {
            open_length = 0;
            open_kept = true;
        } else if (open_length < sizeof open_line) {
            open_line[open_length++] = bytes[i];
        } else {
            open_kept = false;
        }
    }
}

void send(const char* bytes, size_t length)
{
    int terminal = chosen_terminal().picture;
    while (length > 0 && terminal >= 0) {
        ssize_t n = write(terminal, bytes, length);
        if (n > 0) {
            bytes += n;
            length -= static_cast<size_t>(n);
        } else if (n == 0 || (errno != EINTR && (errno != EAGAIN || !wait_writable(terminal)))) {
            return;  // hung up, or a signal that ends the program came first
        }
    }
}

bool line_open()
{
    return open_length > 0 || !open_kept;
}

}  // namespace

bool lines_needed()
{
    int terminal = chosen_terminal().picture;
    return terminal >= 0 && !terminal_facts().addresses_cursor;
}

bool screen_reader_running()
{
    return false;
}

void write_lines(const char* bytes, size_t length)
{
    keep(bytes, length);
    send(bytes, length);
}

// The terminal is taken to be UTF-8, as for the texts.
void write_words(const char* words, size_t length)
{
    write_lines(words, length);
}

void release_lines()
{
    if (!line_open() || released)
        return;
    released = true;
    // One try and no wait: this may run in a signal handler.
    ssize_t sent = write(chosen_terminal().picture, "\r\n", 2);
    static_cast<void>(sent);
}

void take_lines_back()
{
    if (!released)
        return;
    released = false;
    if (open_kept)
        send(open_line, open_length);
}
