#include "select/terminal_hold_posix.h"

#include <poll.h>
#include <signal.h>

#include "screen/screen_posix.h"
#include "select/keyboard_posix.h"

namespace {

constexpr int ending_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int handled_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH};

volatile sig_atomic_t pending[NSIG];
sigset_t handled;        // blocked while the terminal is held
sigset_t while_waiting;  // the mask during a wait: all of them let through
bool held = false;

void note_signal(int sig) { pending[sig] = 1; }

void catch_signal(int sig)
{
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigaction(sig, &action, nullptr);
}

void take_back()
{
    held = true;
    hold_keyboard();
    hold_screen();
    repaint_screen();
}

// Gives the terminal up and lets the default action of `sig` happen: the
// process ends or stops right here.
void give_up_for(int sig)
{
    release_terminal();
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    raise(sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    sigprocmask(SIG_BLOCK, &only, nullptr);
    catch_signal(sig);
    // Continued: let the pending SIGCONT be noted.
    sigprocmask(SIG_SETMASK, &while_waiting, nullptr);
    sigprocmask(SIG_BLOCK, &handled, nullptr);
}

bool take_pending(int sig)
{
    if (!pending[sig])
        return false;
    pending[sig] = 0;
    return true;
}

void handle_pending_signals()
{
    for (bool again = true; again;) {
        for (int sig : ending_signals)
            if (take_pending(sig))
                give_up_for(sig);
        if (take_pending(SIGTSTP)) {
            give_up_for(SIGTSTP);
            take_back();  // also when no stop happened (an orphaned process group)
        }
        if (take_pending(SIGCONT))
            take_back();  // whoever stopped us may have changed the terminal
        if (take_pending(SIGWINCH))
            resize_screen();
        again = false;
        for (int sig : handled_signals)
            again = again || pending[sig];
    }
}

}  // namespace

void hold_terminal()
{
    sigemptyset(&handled);
    for (int sig : handled_signals) {
        // A signal the caller ignores (nohup, a background job) stays ignored.
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN)
            continue;
        catch_signal(sig);
        sigaddset(&handled, sig);
    }
    sigprocmask(SIG_BLOCK, &handled, &while_waiting);
    for (int sig : handled_signals)
        sigdelset(&while_waiting, sig);
    take_back();
}

void release_terminal()
{
    if (!held)
        return;
    held = false;
    release_screen();
    release_keyboard();
}

bool wait_readable(int fd, int timeout_ms)
{
    pollfd entry{fd, POLLIN, 0};
    timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
    int ready = ppoll(&entry, fd < 0 ? 0 : 1, &timeout, &while_waiting);
    handle_pending_signals();
    return ready > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}
