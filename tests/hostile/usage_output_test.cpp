/*
 * Calls the program with arguments it rejects and checks for exit code 254, then for the exact
 * usage text when someone reads it. The runs go through run_detached with no keys and with input
 * closed at once.
 */
#include <signal.h>

#include "tests/hostile/program_run.h"

namespace {

// A wrong call ends with 254 whatever becomes of the usage text: a closed
// or broken output is no reason to die of SIGPIPE or to hang.
TEST(UsageOutput, ExitCodeStaysWhenTheTextCannotBeWritten)
{
    const struct {
        Output output;
        const char* name;
    } cases[] = {
        {Output::closed, "standard output closed"},
        {Output::broken_pipe, "a pipe nobody reads"},
        {Output::full_pipe, "a full pipe that does not wait"},
        {Output::full_pipe_reader_leaves, "a full pipe whose reader goes away"},
        {Output::dev_full, "/dev/full"},
    };
    // No arguments, a single option where two are needed, and two very long words with nothing
    // after them.
    const std::vector<std::string> calls[] = {
        {},
        {"12", "40", "1", "14", "Title", "only one"},
        {std::string(20000, 'x'), std::string(20000, 'y')},
    };
    for (const auto& c : cases) {
        for (const auto& args : calls) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(args.size()) + " arguments");
            DetachedRun r = run_detached(args, "", true, c.output);
            EXPECT_TRUE(r.finished) << "killed after the time-out";
            // Checked apart from the exit code, so a death by SIGPIPE shows as signal 13.
            EXPECT_EQ(r.ending.term_signal, 0);
            EXPECT_EQ(r.ending.exit_code, 254);
        }
    }
}

TEST(UsageOutput, TextArrivesWholeThroughAPipe)
{
    // Three numbers only: the fourth, the title and the options are absent.
    DetachedRun r = run_detached({"1", "2", "3"}, "", true);
    EXPECT_EQ(r.ending.exit_code, 254);
    EXPECT_EQ(r.out,
              "\nUsage: \n\tPICKMENU <Row> <Col> <Foreground color> <Background color> <Title>\n"
              "\t\t <List of options (> 1 and < 11)>\n");
}

}  // namespace
