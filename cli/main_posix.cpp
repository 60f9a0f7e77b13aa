#include <csignal>
#include <unistd.h>

#include "cli/entry.h"
#include "cli/standard_output.h"
#include "cli/text_length.h"
#include "select/signals_posix.h"

void write_standard_output(const char* text)
{
    size_t length = text_length(text);
    while (length > 0) {
        ssize_t n = write(STDOUT_FILENO, text, length);
        if (n <= 0)
            return;  // closed or full: the exit code still tells
        text += n;
        length -= static_cast<size_t>(n);
    }
}

int main(int argc, char** argv)
{
    // A closed output must not kill us before the exit code is given.
    signal(SIGPIPE, SIG_IGN);
    if (argument_count_valid(argc))
        hold_terminal();
    int status = pickmenu_main(argc, argv);
    release_terminal();
    return status & 0xFF;
}
