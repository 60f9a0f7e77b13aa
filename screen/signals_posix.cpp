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

#ifdef PICKMENU_WAIT_HOOK
void between_mask_and_wait();  // the tests' signal, sent where it is hardest to catch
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
    int self_pipe[2] = {-1, -1};          // written by the handlers where the wait needs it
    bool self_pipe_tried;                 // opened at the first wait that needs it, or tried
};

Signals signals;  // in static storage: all zero but the pipe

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

void forget_stops()
{
    for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU})
        signals.pending[sig] = 0;
}

// A continue cancels the stops noted before it, as it cancels those the
// system holds: acted on after it, one would stop the program again.
void note_signal(int sig)
{
    if (sig == SIGCONT)
        forget_stops();
    signals.pending[sig] = 1;
    if (signals.self_pipe[1] >= 0) {
        int error = errno;  // the handler interrupts code that may read it
        ssize_t written = write(signals.self_pipe[1], "", 1);
        static_cast<void>(written);  // full: a byte is there already
        errno = error;
    }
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

bool any_noted()
{
    for (int sig = 1; sig < NSIG; ++sig)
        if (signals.pending[sig])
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
        again = any_noted();
    }
}

// The self-pipe: where the wait cannot swap the signal mask in the same
// step, a signal let in just before it would be noted and then wait for the
// whole wait; its handler also writes a byte here, which ends the wait.
void open_self_pipe()
{
    if (signals.self_pipe_tried)
        return;
    signals.self_pipe_tried = true;
    int ends[2];
    if (pipe(ends) != 0)
        return;  // no descriptors: the waits are then cut short (below)
    for (int& end : ends) {
        end = above_standard_streams(end);
        if (end >= 0) {
            fcntl(end, F_SETFD, FD_CLOEXEC);
            fcntl(end, F_SETFL, O_NONBLOCK);
        }
    }
    if (ends[0] < 0 || ends[1] < 0) {
        close(ends[0]);
        close(ends[1]);
        return;
    }
    signals.self_pipe[0] = ends[0];
    signals.self_pipe[1] = ends[1];
}

void drain_self_pipe()
{
    char bytes[64];
    while (read(signals.self_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

// What a wait without the self-pipe may last: a signal it misses waits no
// longer than this.
constexpr long longest_blind_wait_ms = 100;

int milliseconds_of(const timespec* timeout)
{
    if (timeout == nullptr)
        return -1;
    return static_cast<int>(timeout->tv_sec * 1000 + (timeout->tv_nsec + 999999) / 1000000);
}

// The wait itself, `fd` and the self-pipe watched, the mask already
// swapped: select where both fit in its set; poll otherwise, but never on
// macOS, where poll does not work on terminals, and where the wait then
// fails and its caller tries again on the clock.
int wait_without_mask(int fd, bool writing, int ms, bool& ready, bool& signalled)
{
    int self = signals.self_pipe[0];
    int highest = fd > self ? fd : self;
    if (highest < FD_SETSIZE) {
        fd_set reads, writes;
        FD_ZERO(&reads);
        FD_ZERO(&writes);
        if (fd >= 0)
            FD_SET(fd, writing ? &writes : &reads);
        if (self >= 0)
            FD_SET(self, &reads);
        timeval tv{ms / 1000, static_cast<suseconds_t>(ms % 1000) * 1000};
        int result = select(highest + 1, &reads, &writes, nullptr, ms < 0 ? nullptr : &tv);
        ready = result > 0 && fd >= 0 && FD_ISSET(fd, writing ? &writes : &reads);
        signalled = result > 0 && self >= 0 && FD_ISSET(self, &reads);
        return result;
    }
#ifdef __APPLE__
    errno = EINVAL;
    return -1;
#else
    pollfd entries[2] = {{fd, static_cast<short>(writing ? POLLOUT : POLLIN), 0},
                         {self, POLLIN, 0}};
    int result = poll(entries, self >= 0 ? 2 : 1, ms);
    ready = result > 0 && entries[0].revents != 0;
    signalled = result > 0 && self >= 0 && entries[1].revents != 0;
    return result;
#endif
}

// The mask swapped around a plain wait, the self-pipe watched: a signal
// that comes after the swap ends the wait however soon it comes.
int wait_with_self_pipe(int fd, bool writing, const timespec* timeout, bool& ready)
{
    open_self_pipe();
    int ms = milliseconds_of(timeout);
    if (signals.self_pipe[0] < 0 && (ms < 0 || ms > longest_blind_wait_ms))
        ms = longest_blind_wait_ms;
    sigset_t before;
    sigprocmask(SIG_SETMASK, &signals.while_waiting, &before);
#ifdef PICKMENU_WAIT_HOOK
    between_mask_and_wait();
#endif
    bool signalled = false;
    int result = wait_without_mask(fd, writing, ms, ready, signalled);
    int error = errno;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    // Emptied whatever ended the wait: a handler that ran during the wait
    // may have made it end with EINTR before the pipe was looked at.
    if (signals.self_pipe[0] >= 0)
        drain_self_pipe();
    if (signalled && !ready) {
        result = -1;
        error = EINTR;  // as pselect ends for a signal
    }
    errno = error;
    return result;
}

// pselect swaps the mask and waits in one step on Linux and the BSDs. The
// C library of macOS made it of sigprocmask and select before 10.11, and a
// wait on a descriptor past what select can watch is such a pair anywhere:
// those use the self-pipe, and so does every wait on macOS, for a pipe is
// cheaper than knowing which C library the program meets.
#if defined(__APPLE__) || defined(PICKMENU_SELF_PIPE)
constexpr bool pselect_atomic = false;
#else
constexpr bool pselect_atomic = true;
#endif

// Waits until `fd` (none where negative) can be read or written, for at most
// `timeout` (for ever where none), with the handled signals let in only
// meanwhile. Returns as pselect does; a closed descriptor counts as ready,
// so that the read or write that follows meets the fault.
int wait_for(int fd, bool writing, const timespec* timeout, bool& ready)
{
    catch_late_signals();  // whatever is waited for, a signal may end the wait
    ready = false;
    int result;
    fd_set set;
    if (pselect_atomic && fd < FD_SETSIZE) {
        FD_ZERO(&set);
        if (fd >= 0)
            FD_SET(fd, &set);
        result = pselect(fd >= 0 ? fd + 1 : 0, writing ? nullptr : &set, writing ? &set : nullptr,
                         nullptr, timeout, &signals.while_waiting);
        ready = result > 0 && fd >= 0 && FD_ISSET(fd, &set);
    } else {
        result = wait_with_self_pipe(fd, writing, timeout, ready);
    }
    if (result < 0 && errno == EBADF) {
        ready = true;
        return 1;
    }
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
        signals.pending[SIGCONT] = 0;  // one before this stop: the take-back after it does its part
        catch_late_signals();          // stopped before the first picture: they end it too
        set_ending_signals(SIG_DFL);
        sigprocmask(SIG_UNBLOCK, &signals.handled, nullptr);
    }
    forget_stops();  // this one stops it, whatever came in a burst with it
    // A continue sent after the stop, let in just now, cancels it, as the
    // system cancels a stop still pending: raised, the stop would discard
    // that continue and leave the program stopped.
    bool cancelled = stops && signals.pending[SIGCONT];
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    if (!cancelled)
        raise(sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    sigprocmask(SIG_BLOCK, &signals.handled, nullptr);
    if (stops)
        set_ending_signals(note_signal);
    catch_signal(sig, note_signal);
    forget_stops();  // sent while it was stopped: it has just gone on
    signals.giving_up = false;
    // Continued: let the pending SIGCONT be noted.
    sigprocmask(SIG_SETMASK, &signals.while_waiting, nullptr);
    sigprocmask(SIG_BLOCK, &signals.handled, nullptr);
}

bool wait_readable(int fd, int timeout_ms)
{
    if (signals.holder.before_waiting != nullptr)
        signals.holder.before_waiting();
    // One that came while the picture was sent (and cut it short) is acted
    // on now, not after a whole wait.
    if (any_noted()) {
        act_on_signals();
        return false;
    }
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
