/*
 * Runs the menu on terminals much smaller or larger than its box, from the start or by resizing
 * while it waits, and checks the cursor positions it sends against the size in force. The closing
 * keys show by the exit code that the bar still moves.
 */
#include "tests/hostile/program_run.h"

namespace {

// The program addresses rows and columns 0 to 255 only; on a terminal of
// another size it sends nothing outside it and still works.
TEST(TerminalSize, TinyAndHugeTerminals)
{
    const struct {
        int rows, cols;
        const char* row;
        const char* col;
    } cases[] = {
        {1, 1, "0", "0"},
        {1, 1, "12", "40"},
        {500, 2000, "250", "250"},
        {500, 2000, "255", "3"},
        {3, 2000, "1", "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols) + " at " + c.row +
                     "," + c.col);
        std::vector<std::string> args = three_options();
        args[0] = c.row;
        args[1] = c.col;
        TerminalRun run = start_on_terminal(args, c.rows, c.cols);
        // Waits for silence rather than for the box corner, which a one-cell terminal may never
        // get.
        settle(run);
        EXPECT_TRUE(ends_with(run, "\033[B\r", 2));
        // Columns 0 to 255 are 1 to 256 in the sequences, so 500 by 2000 is checked as 256 by 256.
        int rows = c.rows < 256 ? c.rows : 256, cols = c.cols < 256 ? c.cols : 256;
        EXPECT_EQ(first_position_outside(run.output, rows, cols), "");
    }
}

TEST(TerminalSize, ResizedWhileWaiting)
{
    TerminalRun run = start_on_terminal(three_options(), 25, 80);
    ASSERT_TRUE(read_until(run, 0, box_corner));
    settle(run);

    size_t grown = run.output.size();
    resize(run, 50, 200);
    EXPECT_TRUE(read_until(run, grown, box_corner)) << "no repaint after growing";
    settle(run);
    EXPECT_EQ(first_position_outside(run.output.substr(grown), 50, 200), "");

    size_t shrunk = run.output.size();
    resize(run, 1, 1);
    settle(run);
    type(run, "\033[B");
    settle(run);
    EXPECT_EQ(first_position_outside(run.output.substr(shrunk), 1, 1), "");

    resize(run, 30, 100);
    settle(run);
    // The Down sent at 1 by 1 counts: 1 to 2 there, 2 to 3 here.
    EXPECT_TRUE(ends_with(run, "\033[B\r", 3));
}

}  // namespace
