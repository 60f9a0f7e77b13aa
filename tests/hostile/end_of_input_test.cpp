#include <signal.h>

#include "tests/hostile/program_run.h"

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
        TerminalRun run = start_on_terminal(three_options(), 25, 80, c.input);
        EXPECT_TRUE(read_until(run, 0, box_corner));
        read_for(run, 1000);
        EXPECT_TRUE(still_running(run));
        kill(run.program, SIGTERM);
        Ending e = finish(run);
        EXPECT_FALSE(e.timed_out);
        EXPECT_EQ(e.signal, SIGTERM);
        EXPECT_TRUE(left_usable(run));
    }
}

// Keys typed on the terminal are not the input when input is elsewhere,
// even with standard input closed, where the terminal could take its place.
TEST(EndOfInput, KeysOnTheTerminalAreNotTakenWhenInputIsElsewhere)
{
    for (const auto& c : inputs) {
        if (c.input == Input::terminal)
            continue;
        SCOPED_TRACE(c.name);
        TerminalRun run = start_on_terminal(three_options(), 25, 80, c.input);
        EXPECT_TRUE(read_until(run, 0, box_corner));
        type(run, "\033[B\r");
        read_for(run, 500);
        EXPECT_TRUE(still_running(run));
        kill(run.program, SIGTERM);
        Ending e = finish(run);
        EXPECT_EQ(e.signal, SIGTERM);
        EXPECT_TRUE(modes_restored(run));
    }
}

}  // namespace
