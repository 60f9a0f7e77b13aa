#pragma once

// The terminal the program runs on: which one it is, whether it is shared
// with the caller, and its size. The screen and the keyboard share it
// without knowing each other; its signals and waits are signals_posix.h's.

// Where the menu is drawn and where its keys come from, chosen once:
//   the controlling terminal, where it opens: picture and keys;
//   else standard input, where it is a terminal: picture and keys;
//   else standard output or error, where one is a terminal: the picture,
//     with the keys from standard input;
//   else nothing is drawn and the keys come from standard input.
// A terminal is never shown one thing while its keys are read from another.
struct TerminalChoice {
    int picture;  // the program's own descriptor, not blocking; -1 for none
    int keys;     // the picture's descriptor where keys_from_terminal
    bool keys_from_terminal;
    // The picture is the controlling terminal, whose own interrupt, quit and
    // suspend characters signal us; on any other they reach only its job.
    bool controlling;
};
const TerminalChoice& chosen_terminal();

// A terminal that could only be taken by sharing the caller's descriptor
// is made non-blocking while held and given back blocking (async-signal-safe).
void hold_terminal_descriptor();
void release_terminal_descriptor();

// The picture's size in rows and columns; false where it tells none.
bool terminal_size(int& rows, int& cols);

// The program's own descriptors are kept above the standard streams: where
// one is closed, the terminal must not pass for it, or whatever the caller
// opens next would be written to. Returns `fd` or its move, closing `fd`.
int above_standard_streams(int fd);
