/*
 * Runs the menu on pseudo-terminals of extreme or changing size, scans its raw output for
 * positions off the screen, and ends it by key to show that input still works.
 */
#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"
#include "tests/support/output_checks.h"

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
        {1, 1, "0", "0"},        {1, 1, "12", "40"},     {500, 2000, "250", "250"},
        {500, 2000, "255", "3"}, {3, 2000, "1", "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols) + " at " + c.row + "," +
                     c.col);
        std::vector<std::string> args = typical_menu_args();
        args[0] = c.row;
        args[1] = c.col;
        PtyTerminal terminal(c.rows, c.cols);
        terminal.start(pickmenu_launch(args));
        settle(terminal);
        EXPECT_TRUE(ends_with(terminal, "\033[B\r", 2));
        // The smaller of screen and addressable range bounds each axis: 3x2000 is checked against
        // 3 rows and 256 columns.
        int rows = c.rows < 256 ? c.rows : 256, cols = c.cols < 256 ? c.cols : 256;
        EXPECT_EQ(first_position_outside(terminal.output(), rows, cols), "");
    }
}

TEST(TerminalSize, ResizedWhileWaiting)
{
    PtyTerminal terminal(25, 80);
    terminal.start(pickmenu_launch(typical_menu_args()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    settle(terminal);

    // Marks where the new output begins; searching from 0 would find the first paint's corner.
    size_t grown = terminal.output().size();
    terminal.resize(50, 200);
    EXPECT_TRUE(read_until(terminal, grown, box_corner)) << "no repaint after growing";
    settle(terminal);
    EXPECT_EQ(first_position_outside(terminal.output().substr(grown), 50, 200), "");

    // Taken only after settling, since late output for 50x200 would fail the 1x1 check.
    size_t shrunk = terminal.output().size();
    terminal.resize(1, 1);
    settle(terminal);
    terminal.send("\033[B");
    settle(terminal);
    EXPECT_EQ(first_position_outside(terminal.output().substr(shrunk), 1, 1), "");

    terminal.resize(30, 100);
    settle(terminal);
    // The Down sent at 1x1 already moved the bar to option 2, so this one reaches 3.
    EXPECT_TRUE(ends_with(terminal, "\033[B\r", 3));
}

}  // namespace
