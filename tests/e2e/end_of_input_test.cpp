#include <signal.h>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

const struct {
    Input input;
    const char* name;
} inputs[] = {
    {Input::terminal, "a terminal nobody types on"},
    {Input::null, "/dev/null"},
    {Input::closed, "closed"},
    {Input::ended_pipe, "a pipe at end of file"},
};

// With no key ever coming, the menu waits for its time-out; a SIGTERM ends
// it with the terminal as it was.
TEST(EndOfInput, MenuWaitsThenEndsCleanlyOnSigterm)
{
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal(25, 80);
        terminal.start(pickmenu_launch(typical_menu_args(), c.input));
        EXPECT_TRUE(read_until(terminal, 0, box_corner));
        read_for(terminal, 1000);
        EXPECT_FALSE(terminal.ended()) << terminal.status_text();
        terminal.signal(SIGTERM);
        EXPECT_TRUE(terminal.wait_exit(10000)) << "still running";
        EXPECT_EQ(terminal.term_signal(), SIGTERM) << terminal.status_text();
        EXPECT_TRUE(given_back(terminal));
    }
}

// Standard input that is not a terminal stays the caller's: the keys come
// from the terminal, also with standard input closed, where the terminal
// could take its place.
TEST(EndOfInput, KeysComeFromTheTerminalWhenInputIsElsewhere)
{
    for (const auto& c : inputs) {
        if (c.input == Input::terminal)
            continue;
        SCOPED_TRACE(c.name);
        PtyTerminal terminal(25, 80);
        terminal.start(pickmenu_launch(typical_menu_args(), c.input));
        EXPECT_TRUE(read_until(terminal, 0, box_corner));
        EXPECT_TRUE(ends_with(terminal, "\033[B\r", 2));
    }
}

}  // namespace
