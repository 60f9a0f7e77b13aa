#include <random>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"
#include "tests/support/output_checks.h"

namespace {

// 100 KB of keys and sequences that move the bar or do nothing, in a
// random mix, then digit 0, Down and Enter: every byte is taken in order.
TEST(KeyFlood, ManyKeysThenTheChoice)
{
    const char* harmless[] = {
        "\033[A",    "\033[B",     "\033OA",  "\033OB",   "\033[C",  "\033[D",  "\033[H",
        "\033[F",    "\033[5~",    "\033[6~", "\033[1~",  "\033[4~", "\033[2~", "\033[3~",
        "\033[1;5A", "\033[15;2~", "\033O5P", "\033[?1u", "\033[Z",  "\033x",   "\033\033[A",
        "1",         "2",          "a",       "\t",       " ",       "\x7F",    "\033[99999999~",
        "\033[1:2A", "\xC3\xA9",
    };
    std::mt19937 random(20240601);
    std::string flood;
    while (flood.size() < 100 * 1024)
        flood += harmless[random() % (sizeof harmless / sizeof harmless[0])];

    PtyTerminal terminal(25, 80);
    terminal.start(pickmenu_launch(typical_menu_args()));
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    EXPECT_TRUE(ends_with(terminal, flood + "0\033[B\r", 2, 60000));
    EXPECT_EQ(first_position_outside(terminal.output(), 25, 80), "");
}

}  // namespace
