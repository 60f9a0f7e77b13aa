// What a script sets through the environment: the option the bar starts on
// and the length of the time-out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

const char faketime_library[] = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

struct DefaultCase {
    const char* value;
    int bar;  // where the bar starts, and so what Enter chooses
};

TEST(ScriptSettings, TheBarStartsOnTheDefaultOption)
{
    for (const DefaultCase& c : {DefaultCase{"2", 2},
                                 {"3", 3},
                                 {"4", 1},
                                 {"0", 1},
                                 // blanks and tabs around the value, as a script may leave them
                                 {" 2", 2},
                                 {"3\t", 3},
                                 {" \t2 ", 2},
                                 {"2 2", 1}}) {
        SCOPED_TRACE(c.value);
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        launch.environment = {std::string("PICKMENU_DEFAULT=") + c.value};
        terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
        terminal.start(launch);
        ASSERT_TRUE(menu_shows(terminal, typical_menu(c.bar)));
        EXPECT_TRUE(ends_with(terminal, "\r", c.bar));
        EXPECT_TRUE(given_back(terminal));
    }
}

TEST(ScriptSettings, TheDefaultOptionMovesAsAnyOther)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"PICKMENU_DEFAULT=3"};
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    terminal.start(launch);
    ASSERT_TRUE(menu_shows(terminal, typical_menu(3)));
    terminal.send("\x1b[B");  // wraps to option 1
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));
    EXPECT_TRUE(ends_with(terminal, "\x1bOQ", 2));
}

// PICKMENU_TIMEOUT=N on the real clock waits at least N seconds from the
// bar's first painting, and less than N + 1, however far into its second of
// the calendar clock the menu starts.
TEST(ScriptSettings, ATimeOutOfNWaitsAtLeastNSecondsAndLessThanNPlus1)
{
    const struct {
        int seconds;
        long into_second_ms;  // where the menu starts in the calendar clock's second
    } cases[] = {{1, 50}, {1, 500}, {1, 900}, {2, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, started " + std::to_string(c.into_second_ms) +
                     " ms into a second");
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        long ns = (1000000000L + c.into_second_ms * 1000000L - now.tv_nsec) % 1000000000L;
        std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        launch.environment = {"PICKMENU_TIMEOUT=" + std::to_string(c.seconds)};
        auto launched = std::chrono::steady_clock::now();
        terminal.start(launch);
        ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell));
        auto shown = std::chrono::steady_clock::now();
        ASSERT_TRUE(terminal.wait_exit((c.seconds + 2) * 1000)) << "no time-out";
        auto ended = std::chrono::steady_clock::now();
        // Launched before the bar was painted, and seen painted after it.
        EXPECT_GE(std::chrono::duration<double>(ended - launched).count(), c.seconds);
        EXPECT_LT(std::chrono::duration<double>(ended - shown).count(), c.seconds + 1);
        EXPECT_EQ(terminal.exit_code(), 0);
    }
}

// Two seconds on the real clock: the wait ends after more than one second
// and long before the usual five minutes, the bar where it started.
TEST(ScriptSettings, ATimeOutOfTwoSecondsEndsWithZero)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"PICKMENU_TIMEOUT=2", "PICKMENU_DEFAULT=2"};
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    auto started = std::chrono::steady_clock::now();
    terminal.start(launch);
    ASSERT_TRUE(menu_shows(terminal, typical_menu(2)));
    ASSERT_TRUE(terminal.wait_exit(10000)) << "no time-out";
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GT(seconds, 1.0);
    EXPECT_EQ(terminal.exit_code(), 0);
    EXPECT_EQ("", screen_mismatches(terminal, typical_menu(2)));
    EXPECT_TRUE(given_back(terminal));
}

// A value out of the rules is the usual 300 seconds, and 0 is none: on a
// clock sped up a hundredfold, 400 of the program's seconds pass without an
// end, and a key still ends it.
TEST(ScriptSettings, ATimeOutOf0OrOutOfTheRulesDoesNotEndSoon)
{
    if (access(faketime_library, R_OK) != 0)
        GTEST_SKIP() << faketime_library << " is not installed";
#ifdef PICKMENU_SANITIZED
    GTEST_SKIP() << "libfaketime cannot be preloaded into a sanitized program";
#endif
    struct Case {
        const char* value;
        bool ends_at_300;
    } cases[] = {{"0", false}, {"86401", true}, {"-5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        launch.argv[0] = PICKMENU_DYNAMIC_PATH;
        launch.environment = {std::string("LD_PRELOAD=") + faketime_library, "FAKETIME=+0 x100",
                              "FAKETIME_NO_CACHE=1", std::string("PICKMENU_TIMEOUT=") + c.value};
        terminal.start(launch);
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        auto ended = [&] { return terminal.ended(); };
        if (c.ends_at_300) {
            EXPECT_FALSE(terminal.wait_until(ended, 2500)) << "ended before 250 of its seconds";
            ASSERT_TRUE(terminal.wait_exit(5000)) << "no time-out";
            EXPECT_EQ(terminal.exit_code(), 0);
        } else {
            EXPECT_FALSE(terminal.wait_until(ended, 4000)) << "ended by itself";
            EXPECT_TRUE(ends_with(terminal, "\r", 1));
        }
    }
}

}  // namespace
