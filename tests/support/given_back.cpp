/*
 * Checks that a terminal has been given back, starting with what must hold even when output
 * stalled and getting stricter. The first failure is reported, and the Sent value decides after
 * which check the function stops, so the order of the checks carries the meaning of the enum.
 */
#include "tests/support/given_back.h"

#include <string>
#include <utility>

#include "tests/support/output_checks.h"

testing::AssertionResult given_back(const PtyTerminal& terminal, Sent sent)
{
    std::string modes = terminal.termios_changes();
    if (!modes.empty())
        return testing::AssertionFailure() << "terminal modes not restored: " << modes;
    if (sent == Sent::stalled)
        return testing::AssertionSuccess();
    if (!colours_reset_at_end(terminal.output()))
        return testing::AssertionFailure() << "colours left set";
    if (sent == Sent::cut)
        return testing::AssertionSuccess();
    if (!terminal.pen_is_default())
        return testing::AssertionFailure() << "colours or attributes left set in the emulator";
    // Echoed keys may themselves be raw control bytes, so with an echo this check is left out.
    std::string stray = sent == Sent::echoed ? "" : first_stray_byte(terminal.output());
    if (!stray.empty())
        return testing::AssertionFailure() << "stray " << stray;
    auto cursor = terminal.cursor();
    if (cursor != std::make_pair(0, 0))
        return testing::AssertionFailure() << "cursor at " << cursor.first << "," << cursor.second
                                           << ", not at the top-left corner";
    if (!terminal.cursor_visible())
        return testing::AssertionFailure() << "cursor hidden";
    return testing::AssertionSuccess();
}
