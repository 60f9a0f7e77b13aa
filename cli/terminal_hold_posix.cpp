#include "cli/terminal_hold_posix.h"

#include <signal.h>

#include "cli/terminal_characters_posix.h"
#include "input/keyboard_posix.h"
#include "screen/lines_posix.h"
#include "screen/screen_posix.h"
#include "screen/signals_posix.h"
#include "screen/terminal_facts_posix.h"
#include "screen/terminal_posix.h"

namespace {

bool held = false;

void take_size()
{
    int rows, cols;
    if (terminal_size(rows, cols))
        set_screen_size(rows, cols);
}

void take_back()
{
    held = true;
    hold_terminal_descriptor();
    hold_keyboard();
    // Reports come with the keys: only from a terminal set to pass them on.
    if (keyboard_takes_mouse())
        report_mouse();
    take_size();
    repaint_screen();
    take_lines_back();
}

void act_on(int sig)
{
    if (sig == SIGCONT) {
        take_back();  // whoever stopped us may have changed the terminal
    } else if (sig == SIGWINCH) {
        take_size();
        repaint_screen();
    } else {
        let_signal_act(sig, release_terminal);  // an end never comes back
        take_back();  // after the stop; also when none happened (an orphaned process group)
    }
}

// Only async-signal-safe calls: the modes back, the colours reset, nothing
// waited for.
void give_back_at_once()
{
    release_screen_at_once();
    release_lines();
    release_keyboard();
}

}  // namespace

void hold_terminal()
{
    // The terminfo entry read first, once, while nothing is open, changed
    // or caught: an entry that blocks (a stalled home) is ended by Ctrl-C or
    // SIGTERM with the terminal exactly as it was, and where descriptors are
    // scarce its lookup gets one before the terminal takes it.
    bool colours = terminal_facts().colours;
    int picture = chosen_terminal().picture;
    use_screen_descriptor(picture, picture < 0 || colours);
    choose_characters();
    catch_terminal_signals({flush_screen, act_on, give_back_at_once});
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
