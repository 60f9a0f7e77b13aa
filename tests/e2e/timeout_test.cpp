// The 300-second time-out, with the program's clock and waits sped up a
// hundredfold by libfaketime (Debian package libfaketime).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

TEST(TimeOut, EndsWithZeroHoweverManyKeysArePressed)
{
    if (std::string why = faketime_missing(); !why.empty())
        GTEST_SKIP() << why;
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    preload_faketime(launch, {"FAKETIME=+0 x100"});
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    auto started = std::chrono::steady_clock::now();
    terminal.start(launch);
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));

    // A key every 50 of the program's seconds until 30 before the end: if
    // keys put the time-out off, it never comes and the wait below runs out.
    // None is sent near the end, where it would race the program's exit and
    // be echoed by the terminal given back.
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    int presses = 0;
    auto ended = [&] { return terminal.ended(); };
    while (!ended() && elapsed() < 2.7) {
        terminal.send("\x1b[B");
        ++presses;
        terminal.wait_until(ended, 500);
    }
    ASSERT_TRUE(terminal.wait_exit(1000)) << terminal.status_text();
    double seconds = elapsed();
    EXPECT_EQ(terminal.exit_code(), 0);
    EXPECT_GE(seconds, 2.95) << "ended before 295 of its seconds";
    EXPECT_TRUE(given_back(terminal));
    EXPECT_EQ(screen_mismatches(terminal, typical_menu(presses % 3 + 1)), "");
}

// The calendar clock stepped forward by 2^31 to 2^32 seconds: too far for
// 32 bits, but 300 seconds or more all the same, so the wait ends at once.
TEST(TimeOut, ClockStepTooFarForThirtyTwoBitsEndsTheWait)
{
    if (std::string why = faketime_missing(); !why.empty())
        GTEST_SKIP() << why;
    char path[] = "/tmp/pickmenu-clock-XXXXXX";
    int file = mkstemp(path);
    ASSERT_GE(file, 0);
    auto set_offset = [&](const char* offset) {
        ASSERT_EQ(pwrite(file, offset, strlen(offset), 0), static_cast<ssize_t>(strlen(offset)));
        ASSERT_EQ(ftruncate(file, static_cast<off_t>(strlen(offset))), 0);
    };
    set_offset("+0\n");

    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    preload_faketime(launch, {std::string("FAKETIME_TIMESTAMP_FILE=") + path});
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    terminal.start(launch);
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));
    set_offset("+3000000000\n");  // between 2^31 and 2^32 seconds ahead
    EXPECT_TRUE(terminal.wait_exit(3000)) << "no time-out after the step";
    EXPECT_EQ(terminal.exit_code(), 0) << terminal.status_text();
    EXPECT_TRUE(given_back(terminal));
    close(file);
    unlink(path);
}

}  // namespace
