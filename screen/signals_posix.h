#pragma once

// The signals that concern the terminal and the waits for it, the only
// moments those signals are let in. Whoever holds the terminal says how a
// signal is met.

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
