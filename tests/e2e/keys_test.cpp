// The key sequences terminals send, decoded into the menu's keys, told
// apart by the exit code they lead to.
#include <gtest/gtest.h>

#include "tests/e2e/menu_run.h"
#include "tests/support/key_cases.h"

namespace {

// Option k carries its own number, so the exit code of a choice names the option: menu_of(3) ends
// with "Option 3", and choosing that one exits with 3. The row 12, column 40 and colours 1 and 14
// come back as fixed numbers in the screen check of the Keys test, so change them together.
std::vector<std::string> menu_of(int options)
{
    std::vector<std::string> args{"12", "40", "1", "14", "Keys"};
    for (int k = 1; k <= options; ++k)
        args.push_back("Option " + std::to_string(k));
    return args;
}

struct Sequence {
    const char* name;
    // Decides whether an F key chooses or is ignored: F3 ends a menu of three with 3, while with
    // two options it does nothing and the Enter after it takes option 1.
    int options;
    std::string keys;
    int exit_code;
};

// GoogleTest finds this by the argument's namespace and names the case in a failure instead of
// dumping its bytes.
void PrintTo(const Sequence& c, std::ostream* os)
{
    *os << c.name;
}

// Moves are followed by Enter, so the exit code shows where the bar went.
// clang-format off
const Sequence sequences[] = {
    {"EnterCR", 3, "\r", 1},
    {"EnterLF", 3, "\n", 1},
    {"EnterKeypad", 3, "\x1bOM", 1},
    {"DownCSI", 3, "\x1b[B\r", 2},
    {"DownSS3", 3, "\x1bOB\r", 2},
    {"UpCSI", 3, "\x1b[A\r", 3},
    {"UpSS3", 3, "\x1bOA\r", 3},
    {"HomeCSIH", 3, "\x1b[B\x1b[H\r", 1},
    {"HomeSS3", 3, "\x1b[B\x1bOH\r", 1},
    {"HomeTilde1", 3, "\x1b[B\x1b[1~\r", 1},
    {"HomeTilde7", 3, "\x1b[B\x1b[7~\r", 1},
    {"EndCSIF", 3, "\x1b[F\r", 3},
    {"EndSS3", 3, "\x1bOF\r", 3},
    {"EndTilde4", 3, "\x1b[4~\r", 3},
    {"EndTilde8", 3, "\x1b[8~\r", 3},
    {"PgUp", 3, "\x1b[F\x1b[5~\r", 1},
    {"PgDn", 3, "\x1b[6~\r", 3},
    {"ManyKeysInOneRead", 5, "\x1b[B\x1b[B\x1bOB\x1b[A\x1b[6~\x1b[A\r", 4},

    {"Digit4PastTheOptions", 4, "4\r", 1},
    {"Digit5SelectsOption6", 10, "5\r", 6},

    {"F1SS3", 4, "\x1bOP", 1},
    {"F2SS3", 4, "\x1bOQ", 2},
    {"F3SS3", 4, "\x1bOR", 3},
    {"F4SS3", 4, "\x1bOS", 4},
    {"F1Tilde", 4, "\x1b[11~", 1},
    {"F2Tilde", 4, "\x1b[12~", 2},
    {"F3Tilde", 4, "\x1b[13~", 3},
    {"F4Tilde", 4, "\x1b[14~", 4},
    {"F1Linux", 4, "\x1b[[A", 1},
    {"F2Linux", 4, "\x1b[[B", 2},
    {"F3Linux", 4, "\x1b[[C", 3},
    {"F4Linux", 4, "\x1b[[D", 4},
    {"F5Linux", 5, "\x1b[[E", 5},
    {"F5", 5, "\x1b[15~", 5},
    {"F6", 10, "\x1b[17~", 6},
    {"F7", 10, "\x1b[18~", 7},
    {"F8", 10, "\x1b[19~", 8},
    {"F9", 10, "\x1b[20~", 9},
    {"F10", 10, "\x1b[21~", 10},
    {"FKeyDoesNotMoveTheBarFirst", 3, "\x1b[B\x1bOR", 3},
    {"F3WithTwoOptions", 2, "\x1bOR\r", 1},
    {"F5WithFourOptions", 4, "\x1b[15~\r", 1},
    {"F5LinuxWithFourOptions", 4, "\x1b[[E\r", 1},
    {"F6WithFiveOptions", 5, "\x1b[17~\r", 1},
    {"F10WithNineOptions", 9, "\x1b[21~\r", 1},

    // Ten options: a stray digit left from a half-read sequence would move the bar.
    {"CtrlUp", 10, "\x1b[1;5A\r", 1},
    {"ShiftDown", 10, "\x1b[1;2B\r", 1},
    {"ShiftF5", 10, "\x1b[15;2~\r", 1},
    {"AltF1", 10, "\x1b[1;3P\r", 1},
    {"RxvtShiftUp", 10, "\x1b[a\r", 1},
    {"RxvtCtrlUp", 10, "\x1bOa\r", 1},
    {"RxvtCtrlF1", 10, "\x1b[11^\r", 1},
    {"RxvtShiftHome", 10, "\x1b[7$\r", 1},
    {"AltX", 10, "\x1bx\r", 1},
    {"AltUp", 10, "\x1b\x1b[A\r", 1},
    {"Insert", 10, "\x1b[2~\r", 1},
    {"Delete", 10, "\x1b[3~\r", 1},
    {"LeftRight", 10, "\x1b[D\x1b[C\r", 1},
    {"Letters", 10, "aZ \t\r", 1},

    {"EscapeAfterMoves", 3, "\x1b[B\x1b[B\x1b", 255},
};
// clang-format on

class KeySequences : public ::testing::TestWithParam<Sequence> {};

// All keys go out in one send, so the program must split them itself. ManyKeysInOneRead has five
// options: the bar goes 2, 3, 4 with the Downs, 3 with Up, 5 with PgDn, 4 with Up, and Enter exits
// with 4.
TEST_P(KeySequences, EndWithTheirExitCode)
{
    const Sequence& c = GetParam();
    PtyTerminal terminal;
    terminal.start(pickmenu_launch(menu_of(c.options)));
    // Keys sent before the menu took over the terminal would be echoed by it, and given_back is
    // not told here to expect that.
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }))
        << terminal.status_text();
    terminal.send(c.keys);
    ASSERT_TRUE(terminal.wait_exit()) << "still " << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), c.exit_code) << terminal.status_text();
    EXPECT_TRUE(given_back(terminal));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySequences, ::testing::ValuesIn(sequences),
                         [](const auto& info) { return std::string(info.param.name); });

// The one table of what the keys do, as xterm sends them; the bar is left
// on the screen where the keys put it.
class Keys : public ::testing::TestWithParam<size_t> {};

// The parameter is an index into key_cases(), so the trace is needed to show in a failure which
// keys were meant.
TEST_P(Keys, EndWithTheirExitCodeAndLeaveTheBar)
{
    const KeyCase& c = key_cases()[GetParam()];
    SCOPED_TRACE(c.text());
    std::string keys;
    for (const std::string& name : c.keys)
        keys += xterm_key_bytes(name);
    PtyTerminal terminal;
    terminal.start(pickmenu_launch(menu_of(c.options)));
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }))
        << terminal.status_text();
    terminal.send(keys);
    ASSERT_TRUE(terminal.wait_exit()) << "still " << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), c.exit_code) << terminal.status_text();
    EXPECT_TRUE(given_back(terminal));
    // Zero-based top row of the box, the division rounding down: three options give 12 - 7 / 2 = 9
    // and stand on rows 12 to 14; ten give 5 and rows 8 to 17.
    int top = 12 - (c.options + 4) / 2;
    // Read after the program ended, so the box must still be there. 0x1E is colour 14 on 1, and
    // the bar's 0xE1 the same pair swapped; checking every option also catches a second bar left
    // behind.
    for (int k = 1; k <= c.options; ++k)
        EXPECT_EQ(terminal.cell(top + 2 + k, 40).attribute(), k == c.bar ? 0xE1 : 0x1E)
            << "option " << k;
}

// Tests are named after the case's line in the table, so two cases must not share one.
INSTANTIATE_TEST_SUITE_P(Cases, Keys, ::testing::Range(size_t{0}, key_cases().size()),
                         [](const auto& info) {
                             return "Line" + std::to_string(key_cases()[info.param].line);
                         });

// The keys are queued before the program starts. If it dropped pending input when changing the
// terminal's mode, no Enter would arrive and the wait would fail; losing one Down would give 2,
// not 3.
TEST(Keys, TypedBeforeTheMenuAppearedAreKept)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(menu_of(3));
    launch.typeahead = "\x1b[B\x1b[B\r";
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit()) << "still " << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 3);
    EXPECT_TRUE(given_back(terminal, Sent::echoed));
}

}  // namespace
