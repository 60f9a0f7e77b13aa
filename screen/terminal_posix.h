#pragma once

// The terminal the program runs on: which one it is, its size, the signals
// that concern it and the waits for it. The screen and the keyboard share it
// without knowing each other; whoever holds it says how signals are met.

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
};
const TerminalChoice& chosen_terminal();

// A terminal that could only be taken by sharing the caller's descriptor
// is made non-blocking while held and given back blocking (async-signal-safe).
void hold_terminal_descriptor();
void release_terminal_descriptor();

// The picture's size in rows and columns; false where it tells none.
bool terminal_size(int& rows, int& cols);

// What the terminal's holder does for it.
struct TerminalHolder {
    // Right before every wait for a key: the only moment the picture is sent.
    void (*before_waiting)();
    // A signal that came, acted on between keys or in a wait: one that ends
    // or stops the program (let_signal_act), SIGCONT or SIGWINCH.
    void (*act_on)(int sig);
    // From the handler of a fault, before it ends the program: the terminal
    // given back with async-signal-safe calls only.
    void (*give_back_at_once)();
};

// From here on the signals that concern the terminal are caught and kept
// blocked, but while the program waits or acts on them between keys: never
// in the middle of drawing. A signal the caller ignores stays ignored.
void catch_terminal_signals(const TerminalHolder& holder);

// Gives the terminal up by `give_up`, output waiting for nothing meanwhile,
// then lets the default action of `sig` happen: the process ends or stops
// right here. Returns only for a signal that stops it, once it goes on.
void let_signal_act(int sig, void (*give_up)());

// Waits up to timeout_ms for `fd` to be readable (fd < 0: just waits).
// A signal ends the wait early, after it has been acted on.
bool wait_readable(int fd, int timeout_ms);

// Waits until `fd` takes output; false when it never will, or a signal
// that ends or stops the program came first: then the output is given up.
bool wait_writable(int fd);

// Acts on the signals that came since the last wait.
void act_on_signals();
