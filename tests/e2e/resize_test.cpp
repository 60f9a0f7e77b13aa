// A window resized under the menu. After each resize the emulator shows
// the earlier screen again with the box gone, so whatever shows of the box
// afterwards the program drew anew.
#include <gtest/gtest.h>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

class Resize : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_over_prefilled_screen(terminal, typical_menu_args());
        ASSERT_TRUE(menu_shows(terminal, typical_menu(1)))
            << screen_mismatches(terminal, typical_menu(1));
        terminal.send("\x1b[B");
        ASSERT_TRUE(menu_shows(terminal, typical_menu(2)));
    }

    void resize(int rows, int cols) { terminal.resize(rows, cols, prefill_bytes(rows, cols)); }

    void expect_menu(int bar_option)
    {
        EXPECT_TRUE(menu_shows(terminal, typical_menu(bar_option)))
            << screen_mismatches(terminal, typical_menu(bar_option)) << terminal.status_text();
    }

    void expect_enter_chooses(int option)
    {
        terminal.send("\r");
        ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
        EXPECT_EQ(terminal.exit_code(), option);
        EXPECT_TRUE(given_back(terminal));
    }

    PtyTerminal terminal;
};

TEST_F(Resize, LargerScreenGetsTheWholeBoxAgain)
{
    resize(30, 100);
    expect_menu(2);
    expect_enter_chooses(2);
}

TEST_F(Resize, SmallerScreenGetsWhatFits)
{
    // Rows 14 on and columns 40 on are gone.
    resize(14, 40);
    expect_menu(2);
    // Option 3 is on row 14, off the screen: row 13 loses the bar, nothing else changes.
    terminal.send("\x1b[B");
    expect_menu(3);
    expect_enter_chooses(3);
}

TEST_F(Resize, BoxComesBackWhenTheScreenGrowsAgain)
{
    resize(14, 40);
    expect_menu(2);
    terminal.send("\x1b[B");
    expect_menu(3);
    resize(25, 80);
    expect_menu(3);
    // The bar moves from where it shows, and only there.
    terminal.send("\x1b[A");
    expect_menu(2);
    expect_enter_chooses(2);
}

}  // namespace
