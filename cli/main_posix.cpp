#include <csignal>

#include "cli/entry.h"
#include "cli/terminal_characters_posix.h"
#include "cli/terminal_hold_posix.h"

int main(int argc, char** argv)
{
    // A closed output must not kill us before the exit code is given.
    signal(SIGPIPE, SIG_IGN);
    if (argument_count_valid(argc)) {
        hold_terminal();
        ask_terminal_widths(argc, argv);
    }
    int status = pickmenu_main(argc, argv);
    release_terminal();
    return status & 0xFF;
}
