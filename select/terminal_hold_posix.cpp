#include "select/terminal_hold_posix.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/stat.h>

#include <cerrno>
#include <initializer_list>

// The number of signals, which POSIX leaves unnamed; where the system names
// it only beyond POSIX, Linux's. A system with fewer refuses the rest.
#ifndef NSIG
#define NSIG 65
#endif

#include "screen/lines_posix.h"
#include "screen/screen_posix.h"
#include "screen/terminal_posix.h"
#include "select/keyboard_posix.h"

namespace {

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
        return true;
    default: return sig >= SIGRTMIN && sig <= SIGRTMAX;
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

volatile sig_atomic_t pending[NSIG];
sigset_t handled;        // blocked while the terminal is held
sigset_t while_waiting;  // the mask during a wait: all of them let through
bool held = false;
bool giving_up = false;  // the terminal is being given up: output may no longer wait

void note_signal(int sig)
{
    pending[sig] = 1;
}

// Only async-signal-safe calls: the modes back, the colours reset, nothing
// waited for; then the same signal ends the process.
void end_at_once(int sig)
{
    release_screen_at_once();
    release_lines();
    release_keyboard();
    release_terminal_descriptor();
    signal(sig, SIG_DFL);
    raise(sig);  // delivered as the handler returns
}

void catch_signal(int sig, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction(sig, &action, nullptr);
}

void take_back()
{
    held = true;
    hold_terminal_descriptor();
    hold_keyboard();
    hold_screen();
    repaint_screen();
    take_lines_back();
}

// The signals that end the program, as their default actions while it is
// stopped with the terminal given back: a stopped process acts on no
// handler, and they must end it as they end any stopped program.
void set_ending_signals(void (*handler)(int))
{
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&handled, sig) && ends_program(sig))
            catch_signal(sig, handler);
}

// Gives the terminal up and lets the default action of `sig` happen: the
// process ends or stops right here.
void give_up_for(int sig)
{
    giving_up = true;
    release_terminal();
    bool stops = stops_program(sig);
    if (stops) {
        set_ending_signals(SIG_DFL);
        sigprocmask(SIG_UNBLOCK, &handled, nullptr);
    }
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    raise(sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    sigprocmask(SIG_BLOCK, &handled, nullptr);
    if (stops)
        set_ending_signals(note_signal);
    catch_signal(sig, note_signal);
    giving_up = false;
    // Continued: let the pending SIGCONT be noted.
    sigprocmask(SIG_SETMASK, &while_waiting, nullptr);
    sigprocmask(SIG_BLOCK, &handled, nullptr);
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
    if (!pending[sig])
        return false;
    pending[sig] = 0;
    return true;
}

// A signal that ends or stops the program: output waited for would hold it
// up, and a stop repaints it all anyway.
bool give_up_pending()
{
    for (int sig = 1; sig < NSIG; ++sig)
        if (pending[sig] && (ends_program(sig) || stops_program(sig)))
            return true;
    return false;
}

void handle_pending_signals()
{
    for (bool again = true; again;) {
        for (int sig = 1; sig < NSIG; ++sig)
            if (ends_program(sig) && take_pending(sig))
                give_up_for(sig);
        for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) {
            if (take_pending(sig)) {
                give_up_for(sig);
                take_back();  // also when no stop happened (an orphaned process group)
            }
        }
        if (take_pending(SIGCONT))
            take_back();  // whoever stopped us may have changed the terminal
        if (take_pending(SIGWINCH))
            resize_screen();
        again = false;
        for (int sig = 1; sig < NSIG; ++sig)
            again = again || pending[sig];
    }
}

}  // namespace

void hold_terminal()
{
    // Chosen and its terminfo entry read while nothing is changed and no
    // signal caught: an entry that blocks (a FIFO, a stalled home) is ended
    // by Ctrl-C or SIGTERM with the terminal exactly as it was.
    terminal_descriptor();
    sigemptyset(&handled);
    for (int sig = 1; sig < NSIG; ++sig) {
        if (!is_handled(sig) && !is_fault(sig))
            continue;
        // A signal the caller ignores (nohup, a background job) stays ignored.
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        if (is_fault(sig)) {
            catch_signal(sig, end_at_once);
            continue;
        }
        catch_signal(sig, note_signal);
        if (!is_background_stop(sig))
            sigaddset(&handled, sig);
    }
    sigprocmask(SIG_BLOCK, &handled, &while_waiting);
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&handled, sig))
            sigdelset(&while_waiting, sig);
    take_back();
    act_on_signals();  // a background job stops before it draws
}

void release_terminal()
{
    if (!held)
        return;
    held = false;
    release_screen();
    release_lines();
    release_keyboard();
    release_terminal_descriptor();
}

namespace {

// Waits until `fd` (none where negative) can be read or written, for at most
// `timeout` (for ever where none), with the handled signals let in only
// meanwhile: pselect, which every POSIX system has. Returns as pselect
// does; a closed descriptor counts as ready, so that the read or write that
// follows meets the fault. A descriptor past what select can watch is
// polled, the signals let in around it: one that comes just before the
// poll is acted on when the poll ends.
int wait_for(int fd, bool writing, const timespec* timeout, bool& ready)
{
    ready = false;
    if (fd >= FD_SETSIZE) {
        pollfd entry{fd, static_cast<short>(writing ? POLLOUT : POLLIN), 0};
        int ms =
            timeout == nullptr
                ? -1
                : static_cast<int>(timeout->tv_sec * 1000 + (timeout->tv_nsec + 999999) / 1000000);
        sigset_t before;
        sigprocmask(SIG_SETMASK, &while_waiting, &before);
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
                         nullptr, timeout, &while_waiting);
    if (result < 0 && errno == EBADF) {
        ready = true;
        return 1;
    }
    ready = result > 0 && fd >= 0 && FD_ISSET(fd, &set);
    return result;
}

}  // namespace

bool wait_readable(int fd, int timeout_ms)
{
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
        if (giving_up || give_up_pending())
            return false;
        bool ready;
        int result = wait_for(fd, true, nullptr, ready);
        if (result > 0)
            return ready;
        if (result < 0 && errno != EINTR) {
            timespec retry{0, 10 * 1000000L};  // cannot watch it: try again soon
            wait_for(-1, true, &retry, ready);
            return !giving_up && !give_up_pending();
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
        any = sigismember(&handled, sig) && sigismember(&waiting, sig);
    if (any) {
        sigset_t before;
        sigprocmask(SIG_SETMASK, &while_waiting, &before);
        sigprocmask(SIG_SETMASK, &before, nullptr);
    }
    handle_pending_signals();
}
