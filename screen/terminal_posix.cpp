#include "screen/terminal_posix.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <initializer_list>

namespace {

struct Terminal {
    bool chosen = false;    // chosen at the first call, not at start-up
    TerminalChoice choice;  // where the picture goes and the keys come from
    int shared = -1;        // the caller's descriptor, where the terminal is shared with it
    int shared_flags = 0;   // its flags as the caller had them
};

// A plain record, no guard: the program has one thread and the musl build
// no C++ run-time for a guarded static.
Terminal terminal;

// Not blocking: a terminal that stops reading must not keep the program
// from acting on a signal that ends it.
int open_terminal(const char* path)
{
    return above_standard_streams(open(path, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
}

// A standard stream's terminal, opened again for reading and writing; where
// its device cannot be opened (another user's, after su; no descriptor
// left), the stream itself.
int take_stream(int stream)
{
    const char* name = ttyname(stream);
    int fd = name != nullptr ? open_terminal(name) : -1;
    if (fd >= 0)
        return fd;
    fd = fcntl(stream, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    terminal.shared = fd >= 0 ? fd : stream;
    terminal.shared_flags = fcntl(terminal.shared, F_GETFL);
    return terminal.shared;
}

TerminalChoice choose()
{
    int tty = open_terminal("/dev/tty");
    if (tty >= 0)
        return {tty, tty, true, true};
    if (isatty(STDIN_FILENO)) {
        int fd = take_stream(STDIN_FILENO);
        return {fd, fd, true, false};
    }
    for (int stream : {STDOUT_FILENO, STDERR_FILENO})
        if (isatty(stream))
            return {take_stream(stream), STDIN_FILENO, false, false};
    return {-1, STDIN_FILENO, false, false};
}

}  // namespace

int above_standard_streams(int fd)
{
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    return moved;
}

const TerminalChoice& chosen_terminal()
{
    if (!terminal.chosen) {
        terminal.choice = choose();
        terminal.chosen = true;
    }
    return terminal.choice;
}

void hold_terminal_descriptor()
{
    if (terminal.shared >= 0 && terminal.shared_flags >= 0)
        fcntl(terminal.shared, F_SETFL, terminal.shared_flags | O_NONBLOCK);
}

void release_terminal_descriptor()
{
    if (terminal.shared >= 0 && terminal.shared_flags >= 0)
        fcntl(terminal.shared, F_SETFL, terminal.shared_flags);
}

bool terminal_size(int& rows, int& cols)
{
    winsize size{};
    int fd = chosen_terminal().picture;
    if (fd < 0 || ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return false;
    rows = size.ws_row;
    cols = size.ws_col;
    return true;
}
