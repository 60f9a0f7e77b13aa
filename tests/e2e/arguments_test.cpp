#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"
#include "tests/support/output_checks.h"

namespace {

std::string menu_output(const std::vector<std::string>& args)
{
    PtyTerminal terminal(25, 80);
    terminal.start(pickmenu_launch(args));
    settle(terminal);
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
    return terminal.output();
}

// Numbers far beyond 16 bits keep only their low bits: each call here draws
// exactly what row 12, column 40 and colours 1 and 14 draw.
TEST(Arguments, HugeNumbersDrawAsTheirLowBits)
{
    std::string plain = menu_output(typical_menu_args());
    ASSERT_NE(plain.find(box_corner), std::string::npos);

    const std::vector<std::string> numbers[] = {
        {"4294967308", "65576", "17", "-65522"},  // 2^32 + 12, 2^16 + 40, ...
        {"7" + std::string(997, '0') + "12", "-4294967256", "+1", "0014"},  // 10^16 divides out
        {"  12abc", "40.5", "1e9", "\t14 x"},
    };
    for (const auto& n : numbers) {
        std::vector<std::string> args = typical_menu_args();
        for (int i = 0; i < 4; ++i)
            args[i] = n[i];
        SCOPED_TRACE(n[0].substr(0, 20) + " " + n[1] + " " + n[2] + " " + n[3].substr(0, 20));
        EXPECT_EQ(menu_output(args), plain);
    }
}

// Texts of thousands of bytes and of every byte value: each byte is one
// cell and shows as a glyph, never acting on the terminal.
TEST(Arguments, LongTextsAndEveryByteValue)
{
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    std::vector<std::string> args = {"12", "40", "1", "14", std::string(3000, 'T')};
    args.push_back(every);
    args.push_back(std::string(5000, 'o'));
    for (int k = 0; k < 8; ++k)
        args.push_back(every + std::string(1000 * k, static_cast<char>(0xE9)) + "\u00e9\u2554");

    PtyTerminal terminal(25, 80);
    terminal.start(pickmenu_launch(args));
    settle(terminal);
    EXPECT_TRUE(ends_with(terminal, "\033[B\r", 2));
    EXPECT_EQ(first_position_outside(terminal.output(), 25, 80), "");
}

}  // namespace
