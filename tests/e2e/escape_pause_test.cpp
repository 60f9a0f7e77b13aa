// A key's sequence split by a slow link: its rest within the Escape pause
// makes one key, later it is Escape. ESCDELAY sets the pause.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

struct SplitCase {
    const char* name;
    const char* escdelay;  // nullptr: not set
    int gap_ms;            // between ESC and "[B"
    int exit_code;         // 2: Down then Enter, 255: Escape
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The default pause is 50 ms; a bad ESCDELAY leaves it so.
const SplitCase split_cases[] = {
    {"Default40msIsDown", nullptr, 40, 2},
    {"Default100msIsEscape", nullptr, 100, 255},
    {"Escdelay10At40msIsEscape", "10", 40, 255},
    {"Escdelay200At100msIsDown", "200", 100, 2},
    {"EmptyIsIgnored", "", 40, 2},
    {"LettersAreIgnored", "abc", 40, 2},
    {"TrailingLettersAreIgnored", "10ms", 40, 2},
    {"NegativeIsIgnored", "-10", 40, 2},
    {"TooLongIsIgnored", "99999999999", 40, 2},
};

class EscapePause : public ::testing::TestWithParam<SplitCase> {};

// Sends ESC, waits the gap, sends "[B" and Enter. Under load the gap can come
// out longer than asked; such a try tells nothing and is made again.
TEST_P(EscapePause, SplitSequence)
{
    const SplitCase& c = GetParam();
    for (int attempt = 0; attempt < 5; ++attempt) {
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        if (c.escdelay != nullptr)
            launch.environment.push_back(std::string("ESCDELAY=") + c.escdelay);
        terminal.start(launch);
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        auto sent = steady_clock::now();
        terminal.send("\x1b");
        std::this_thread::sleep_until(sent + milliseconds(c.gap_ms));
        terminal.send("[B\r");
        auto gap = steady_clock::now() - sent;
        ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
        if (c.exit_code == 2 && gap > milliseconds(c.gap_ms + 5))
            continue;
        EXPECT_EQ(terminal.exit_code(), c.exit_code);
        return;
    }
    GTEST_SKIP() << "the machine is too busy to keep the gap";
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapePause, ::testing::ValuesIn(split_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rest of a sequence that came too late stays in the terminal's input
// for whoever reads next: nothing typed ahead is flushed away.
TEST(EscapePauseTypeAhead, LateRestIsLeftForTheShell)
{
    PtyTerminal terminal;
    Launch launch;
    launch.argv = {"/bin/sh", "-c",
                   "\"$0\" 12 40 1 14 T A B; echo \"exit $?\"; read rest; "
                   "echo \"rest=$rest.\"",
                   PICKMENU_PATH};
    launch.environment.push_back("ESCDELAY=0");
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
    terminal.send("\x1b");
    std::this_thread::sleep_for(milliseconds(20));
    terminal.send("[B\n");
    EXPECT_TRUE(terminal.wait_until(
        [&] { return terminal.output().find("exit 255") != std::string::npos; }));
    EXPECT_TRUE(terminal.wait_until([&] {
        return terminal.output().find("rest=[B.") != std::string::npos;
    })) << terminal.output();
    terminal.wait_exit();
}

}  // namespace
