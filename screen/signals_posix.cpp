#include "screen/signals_posix.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "screen/terminal_posix.h"

// The number of signals, which POSIX leaves unnamed; where the system names
// it only beyond POSIX, Linux's. A system with fewer refuses the rest.
#ifndef NSIG
#define NSIG 65
#endif

namespace {

struct Signals {
    volatile sig_atomic_t pending[NSIG];  // noted by the handlers, not acted on yet
    sigset_t handled;                     // caught; blocked while the terminal is held
    sigset_t while_waiting;               // the mask during a wait: all of them let through
    sigset_t caller_mask;                 // the mask as the program found it
    sigset_t caught_late;                 // blocked, their handlers not set yet
    bool late_to_catch;                   // so that later waits skip the look through them
    bool giving_up;                       // the terminal is being given up: output may not wait
    TerminalHolder holder;                // what the terminal's holder does for it
};

Signals signals{};

// Every signal whose default action ends the process and that can be
// caught: the terminal is given back before it ends us.
bool ends_program(int sig)
{
    switch (sig) {
    case SIGINT:
    case SIGQUIT:
    case SIGTERM:
    case SIGHUP:
    case SIGALRM:
    case SIGUSR1:
    case SIGUSR2:
    case SIGVTALRM:
    case SIGPROF:
    case SIGXCPU:
    case SIGXFSZ:
    case SIGIO:
#ifdef SIGPWR
    case SIGPWR:
#endif
#ifdef SIGSTKFLT
    case SIGSTKFLT:
#endif
#ifdef SIGEMT  // macOS and the BSDs: ends the process, as a fault would
    case SIGEMT:
#endif
        return true;
    default:
#ifdef SIGRTMIN  // macOS has no real-time signals
        return sig >= SIGRTMIN && sig <= SIGRTMAX;
#else
        return false;
#endif
    }
}

// Those that the instruction which raised them would raise again: they are
// never put off, and the terminal is given back from within the handler.
bool is_fault(int sig)
{
    return sig == SIGABRT || sig == SIGBUS || sig == SIGSEGV || sig == SIGFPE || sig == SIGILL ||
           sig == SIGSYS || sig == SIGTRAP;
}

// What the terminal sends a background job that reads it or changes its
// modes. Never blocked: a blocked one would let the job go on in the
// background. Caught, the call is cut short and the stop left to us.
bool is_background_stop(int sig)
{
    return sig == SIGTTIN || sig == SIGTTOU;
}

bool stops_program(int sig)
{
    return sig == SIGTSTP || is_background_stop(sig);
}

bool is_handled(int sig)
{
    return ends_program(sig) || stops_program(sig) || sig == SIGCONT || sig == SIGWINCH;
}

void note_signal(int sig)
{
    signals.pending[sig] = 1;
}

// Only async-signal-safe calls: the modes back, the colours reset, nothing
// waited for; then the same signal ends the process.
void end_at_once(int sig)
{
    signals.holder.give_back_at_once();
    release_terminal_descriptor();
    signal(sig, SIG_DFL);
    raise(sig);  // delivered as the handler returns
}

// The signals that only end the program and that nothing sends a menu in
// the normal course: kept blocked and caught at the first wait, for a key
// or for the terminal to take output, so that start-up does not wait for
// some forty calls before the first picture.
bool is_caught_late(int sig)
{
    return ends_program(sig) && sig != SIGHUP && sig != SIGINT && sig != SIGQUIT && sig != SIGTERM;
}

void catch_now(int sig)
{
    struct sigaction action {
    }, old{};
    action.sa_handler = is_fault(sig) ? end_at_once : note_signal;
    if (sigaction(sig, &action, &old) != 0)
        return;
    // A signal the caller ignores (nohup, a background job) stays ignored.
    if (old.sa_handler == SIG_IGN) {
        sigaction(sig, &old, nullptr);
        return;
    }
    if (!is_fault(sig) && !is_background_stop(sig))
        sigaddset(&signals.handled, sig);
}

// The handled signals blocked but while waiting, and those caught late
// blocked until they are caught.
void set_signal_mask()
{
    signals.while_waiting = signals.caller_mask;
    sigset_t blocked = signals.caller_mask;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sigismember(&signals.handled, sig)) {
            sigaddset(&blocked, sig);
            sigdelset(&signals.while_waiting, sig);
        } else if (sigismember(&signals.caught_late, sig)) {
            sigaddset(&blocked, sig);
            sigaddset(&signals.while_waiting, sig);
        }
    }
    sigprocmask(SIG_SETMASK, &blocked, nullptr);
}

void catch_late_signals()
{
    if (!signals.late_to_catch)
        return;
    signals.late_to_catch = false;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sigismember(&signals.caught_late, sig)) {
            sigdelset(&signals.caught_late, sig);
            catch_now(sig);
        }
    }
    set_signal_mask();
}

void catch_signal(int sig, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction(sig, &action, nullptr);
}

// The signals that end the program, as their default actions while it is
// stopped with the terminal given back: a stopped process acts on no
// handler, and they must end it as they end any stopped program.
void set_ending_signals(void (*handler)(int))
{
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&signals.handled, sig) && ends_program(sig))
            catch_signal(sig, handler);
}

// Not blocking, a regular file, or bytes already there.
bool read_cannot_block(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    struct stat status {};
    int waiting = 0;
    return (flags >= 0 && (flags & O_NONBLOCK) != 0) ||
           (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) ||
           (ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0);
}

bool take_pending(int sig)
{
    if (!signals.pending[sig])
        return false;
    signals.pending[sig] = 0;
    return true;
}

// A signal that ends or stops the program: output waited for would hold it
// up, and a stop repaints it all anyway.
bool give_up_pending()
{
    for (int sig = 1; sig < NSIG; ++sig)
        if (signals.pending[sig] && (ends_program(sig) || stops_program(sig)))
            return true;
    return false;
}

// In the order they matter: an end first, then a stop, then what a
// continue or a resize asks for; again while any came meanwhile.
void act_on_pending()
{
    for (bool again = true; again;) {
        for (int sig = 1; sig < NSIG; ++sig)
            if (ends_program(sig) && take_pending(sig))
                signals.holder.act_on(sig);
        for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT, SIGWINCH})
            if (take_pending(sig))
                signals.holder.act_on(sig);
        again = false;
        for (int sig = 1; sig < NSIG; ++sig)
            again = again || signals.pending[sig];
    }
}

// Waits until `fd` (none where negative) can be read or written, for at most
// `timeout` (for ever where none), with the handled signals let in only
// meanwhile: pselect, which every POSIX system has. Returns as pselect
// does; a closed descriptor counts as ready, so that the read or write that
// follows meets the fault. A descriptor past what select can watch is
// polled, the signals let in around it: one that comes just before the
// poll is acted on when the poll ends.
int wait_for(int fd, bool writing, const timespec* timeout, bool& ready)
{
    catch_late_signals();  // whatever is waited for, a signal may end the wait
    ready = false;
    if (fd >= FD_SETSIZE) {
        pollfd entry{fd, static_cast<short>(writing ? POLLOUT : POLLIN), 0};
        int ms =
            timeout == nullptr
                ? -1
                : static_cast<int>(timeout->tv_sec * 1000 + (timeout->tv_nsec + 999999) / 1000000);
        sigset_t before;
        sigprocmask(SIG_SETMASK, &signals.while_waiting, &before);
        int result = poll(&entry, 1, ms);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        ready = result > 0;
        return result;
    }
    fd_set set;
    FD_ZERO(&set);
    if (fd >= 0)
        FD_SET(fd, &set);
    int result = pselect(fd >= 0 ? fd + 1 : 0, writing ? nullptr : &set, writing ? &set : nullptr,
                         nullptr, timeout, &signals.while_waiting);
    if (result < 0 && errno == EBADF) {
        ready = true;
        return 1;
    }
    ready = result > 0 && fd >= 0 && FD_ISSET(fd, &set);
    return result;
}

}  // namespace

void catch_terminal_signals(const TerminalHolder& holder)
{
    signals.holder = holder;
    sigemptyset(&signals.handled);
    sigemptyset(&signals.caught_late);
    // Each handler set and the old action read in one call, half the calls
    // of asking first: with every signal blocked meanwhile, none reaches a
    // handler that the caller's SIG_IGN is then put back over, and putting
    // it back discards one that came.
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &signals.caller_mask);
    for (int sig = 1; sig < NSIG; ++sig) {
        if (is_caught_late(sig)) {
            sigaddset(&signals.caught_late, sig);
            signals.late_to_catch = true;
        } else if (is_handled(sig) || is_fault(sig))
            catch_now(sig);
    }
    set_signal_mask();
}

void let_signal_act(int sig, void (*give_up)())
{
    signals.giving_up = true;
    give_up();
    bool stops = stops_program(sig);
    if (stops) {
        catch_late_signals();  // stopped before the first picture: they end it too
        set_ending_signals(SIG_DFL);
        sigprocmask(SIG_UNBLOCK, &signals.handled, nullptr);
    }
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    raise(sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    sigprocmask(SIG_BLOCK, &signals.handled, nullptr);
    if (stops)
        set_ending_signals(note_signal);
    catch_signal(sig, note_signal);
    signals.giving_up = false;
    // Continued: let the pending SIGCONT be noted.
    sigprocmask(SIG_SETMASK, &signals.while_waiting, nullptr);
    sigprocmask(SIG_BLOCK, &signals.handled, nullptr);
}

bool wait_readable(int fd, int timeout_ms)
{
    if (signals.holder.before_waiting != nullptr)
        signals.holder.before_waiting();
    timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
    bool ready;
    if (wait_for(fd, false, &timeout, ready) < 0 && errno != EINTR) {
        // The descriptor cannot be waited for (no descriptors allowed at
        // all, say): wait on the clock alone a little, then let the caller
        // try a read, where one cannot block.
        timespec slice{0, (timeout_ms < 100 ? timeout_ms : 100) * 1000000L};
        wait_for(-1, false, &slice, ready);
        act_on_signals();
        return fd >= 0 && read_cannot_block(fd);
    }
    act_on_signals();
    return ready;
}

bool wait_writable(int fd)
{
    for (;;) {
        if (signals.giving_up || give_up_pending())
            return false;
        bool ready;
        int result = wait_for(fd, true, nullptr, ready);
        if (result > 0)
            return ready;
        if (result < 0 && errno != EINTR) {
            timespec retry{0, 10 * 1000000L};  // cannot watch it: try again soon
            wait_for(-1, true, &retry, ready);
            return !signals.giving_up && !give_up_pending();
        }
    }
}

void act_on_signals()
{
    // pselect lets in no signal when it need not wait: under a stream of keys
    // they are let in here, between keys.
    sigset_t waiting;
    sigpending(&waiting);
    bool any = false;
    for (int sig = 1; sig < NSIG && !any; ++sig)
        any = sigismember(&signals.handled, sig) && sigismember(&waiting, sig);
    if (any) {
        sigset_t before;
        sigprocmask(SIG_SETMASK, &signals.while_waiting, &before);
        sigprocmask(SIG_SETMASK, &before, nullptr);
    }
    act_on_pending();
}
