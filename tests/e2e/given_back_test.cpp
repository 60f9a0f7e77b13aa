// The terminal given back, and the program ended as it should, under the
// conditions that once kept it from that: stalls, floods, limits, signals of
// every kind, shrinks, output processing, replies and keyboard protocols.
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/e2e/conditions.h"
#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"
#include "tests/support/output_checks.h"

namespace {

using Clock = std::chrono::steady_clock;

// One way the menu ends under one condition. Whatever it is, the program
// ends as it should, the terminal's modes are as before and the last colour
// sent is the default.
struct Condition {
    std::string name;
    int rows = 25, cols = 80;
    std::vector<std::string> args = typical_menu_args();
    std::function<void(PtyTerminal&)> prepare = [](PtyTerminal&) {};
    // Ends the menu; returns when the decisive thing happened.
    std::function<Clock::time_point(PtyTerminal&)> way_out;
    int exit_code = -1;  // or, where a signal is to end it:
    int by_signal = 0;
    bool promptly = false;  // within two seconds of the way out
    // Keys typed ahead outlive the program, and the terminal echoes them
    // where its cursor is: it says nothing of where the program left it.
    bool keys_left_over = false;
};

std::ostream& operator<<(std::ostream& out, const Condition& c)
{
    return out << c.name;
}

std::function<Clock::time_point(PtyTerminal&)> typing(const std::string& keys)
{
    return [keys](PtyTerminal& terminal) {
        terminal.send(keys);
        return Clock::now();
    };
}

std::function<Clock::time_point(PtyTerminal&)> signalling(int sig)
{
    return [sig](PtyTerminal& terminal) {
        terminal.signal(sig);
        return Clock::now();
    };
}

// Keys come without a break; SIGTERM in the middle of them.
Clock::time_point terminate_during_flood(PtyTerminal& terminal)
{
    Clock::time_point signalled{};
    std::thread sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        signalled = Clock::now();
        terminal.signal(SIGTERM);
    });
    std::string downs;  // each moves a wide bar: slower to take than to send
    while (downs.size() < 65536)
        downs += "\033[B";
    for (Clock::time_point until = Clock::now() + std::chrono::seconds(10);
         !terminal.ended() && Clock::now() < until;)
        terminal.send(downs);
    sender.join();
    return signalled;
}

// No descriptor may be waited for any more: the wait must not spin.
void forbid_descriptors(PtyTerminal& terminal)
{
    rlimit none{0, 0};
    ASSERT_EQ(prlimit(terminal.program_pid(), RLIMIT_NOFILE, &none, nullptr), 0) << strerror(errno);
    long before = cpu_ticks(terminal.program_pid());
    read_for(terminal, 1000);
    long used = cpu_ticks(terminal.program_pid()) - before;
    EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 4) << "busy for " << used << " ticks of a second";
}

// A signal 3 ms into the Escape pause, the rest of Down 10 ms after the ESC.
Clock::time_point down_split_by_a_signal(PtyTerminal& terminal)
{
    terminal.send("\033");
    usleep(3000);
    terminal.signal(SIGWINCH);
    usleep(7000);
    terminal.send("[B");
    terminal.send("\r");
    return Clock::now();
}

std::string signal_name(int sig)
{
    if (sig >= SIGRTMIN && sig <= SIGRTMAX)
        return "SIGRTMIN_" + std::to_string(sig - SIGRTMIN);
    return std::string("SIG") + sigabbrev_np(sig);
}

Condition ending_with(std::string name, std::function<Clock::time_point(PtyTerminal&)> way_out,
                      int exit_code)
{
    Condition c;
    c.name = std::move(name);
    c.way_out = std::move(way_out);
    c.exit_code = exit_code;
    return c;
}

Condition ending_by(std::string name, std::function<Clock::time_point(PtyTerminal&)> way_out,
                    int sig)
{
    Condition c = ending_with(std::move(name), std::move(way_out), -1);
    c.by_signal = sig;
    return c;
}

// Ended within two seconds of the way out, after `prepare`.
Condition promptly(Condition c, std::function<void(PtyTerminal&)> prepare)
{
    c.prepare = std::move(prepare);
    c.promptly = true;
    return c;
}

Condition on_a_wide_menu(Condition c)
{
    c.rows = 50;
    c.cols = 200;
    c.args = wide_menu();
    return c;
}

std::vector<Condition> conditions()
{
    std::vector<Condition> all;
    all.push_back(on_a_wide_menu(promptly(
        ending_by("OutputStalledThenSigterm", signalling(SIGTERM), SIGTERM), stall_the_output)));
    all.push_back(on_a_wide_menu(promptly(
        ending_by("OutputStalledThenSighup", signalling(SIGHUP), SIGHUP), stall_the_output)));
    all.push_back(on_a_wide_menu(
        promptly(ending_by("OutputStalledThenCtrlC", typing("\x03"), SIGINT), stall_the_output)));
    all.push_back(on_a_wide_menu(promptly(
        ending_by("KeyFloodThenSigterm", terminate_during_flood, SIGTERM), [](PtyTerminal&) {})));
    all.back().keys_left_over = true;
    all.push_back(promptly(ending_by("NoDescriptorsThenSigterm", signalling(SIGTERM), SIGTERM),
                           forbid_descriptors));

    // Shrunk until no cell of the box shows, then every way out.
    const struct {
        const char* name;
        const char* keys;
        int exit_code;
    } keys_out[] = {{"Enter", "\r", 1}, {"F1", "\033OP", 1}, {"Escape", "\033", 255}};
    for (const auto& k : keys_out) {
        all.push_back(ending_with(std::string("ShrunkThen") + k.name, typing(k.keys), k.exit_code));
        all.back().prepare = shrink_until_nothing_shows;
    }
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        all.push_back(ending_by("ShrunkThen" + signal_name(sig), signalling(sig), sig));
        all.back().prepare = shrink_until_nothing_shows;
    }

    // Every signal whose default action ends the process and that can be caught.
    for (int sig : {SIGINT,  SIGQUIT, SIGTERM, SIGHUP, SIGALRM, SIGUSR1,   SIGUSR2,      SIGVTALRM,
                    SIGPROF, SIGXCPU, SIGXFSZ, SIGPWR, SIGIO,   SIGSTKFLT, SIGABRT,      SIGBUS,
                    SIGSEGV, SIGFPE,  SIGILL,  SIGSYS, SIGTRAP, SIGRTMIN,  SIGRTMIN + 1, SIGRTMAX})
        all.push_back(ending_by("EndedBy" + signal_name(sig), signalling(sig), sig));

    all.push_back(ending_with("SignalInsideTheEscapePause", down_split_by_a_signal, 2));

    // Replies, mouse reports and keyboard protocols another program left on.
    const struct {
        const char* name;
        const char* keys;
        int exit_code;
    } typed[] = {
        {"MouseClickThenEnter", "\033[M 2!\033[M#2!\r", 1},
        {"ColourReplyThenEnter", "\033]11;rgb:1a1a/2b2b/3c3c\033\\\r", 1},
        {"SettingReplyThenEnter", "\033P1$r0;1m\033\\\r", 1},
        {"TitleReportThenEnter", "\033]lTitle 2\033\\\r", 1},
        {"ClipboardReplyThenEnter", "\033]52;c;MTIzNA==\a\r", 1},
        {"EscapeHeldDown", "\033\033\033\033\033\033", 255},
        {"KittyEscape", "\033[27u", 255},
        {"KittyEnter", "\033[B\033[13u", 2},
        {"KittyDigit", "\033[50u\r", 3},
        {"ModifyOtherKeysEscape", "\033[27;1;27~", 255},
    };
    for (const auto& t : typed)
        all.push_back(ending_with(t.name, typing(t.keys), t.exit_code));
    return all;
}

class GivenBack : public testing::TestWithParam<Condition> {};

TEST_P(GivenBack, EndsAsItShouldWithTheTerminalAsBefore)
{
    const Condition& c = GetParam();
    PtyTerminal terminal(c.rows, c.cols);
    ASSERT_NO_FATAL_FAILURE(start_menu(terminal, c.args));
    c.prepare(terminal);

    Clock::time_point out = c.way_out(terminal);
    ASSERT_TRUE(terminal.wait_exit(c.promptly ? 2000 : 10000)) << "still running";
    double seconds = std::chrono::duration<double>(Clock::now() - out).count();
    if (c.promptly) {
        EXPECT_LT(seconds, 2.0);
    }
    if (c.by_signal != 0) {
        EXPECT_EQ(terminal.term_signal(), c.by_signal) << terminal.status_text();
    } else {
        EXPECT_EQ(terminal.exit_code(), c.exit_code) << terminal.status_text();
    }
    EXPECT_TRUE(given_back(terminal, Sent::cut));
    if (!c.keys_left_over) {
        EXPECT_EQ(terminal.cursor(), std::make_pair(0, 0));  // back from the bar
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, GivenBack, testing::ValuesIn(conditions()),
                         [](const testing::TestParamInfo<Condition>& info) {
                             return info.param.name;
                         });

// The caller's output processing (lower case shown as upper, CR sent as LF)
// must not turn the picture's sequences into others while the menu holds
// the terminal; the caller has it back afterwards.
TEST(GivenBackWithOutputProcessing, PictureSentAsItIs)
{
    PtyTerminal terminal(25, 80);
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.argv.insert(launch.argv.begin(),
                       {"/bin/sh", "-c", "stty olcuc ocrnl && exec \"$0\" \"$@\""});
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, box_corner));
    settle(terminal);
    EXPECT_EQ(terminal.cell(9, 34).ch, 0x2554u);
    EXPECT_EQ(terminal.cell(9, 34).attribute(), 0x1E);
    EXPECT_EQ(terminal.cell(12, 38).ch, static_cast<uint32_t>('A'));
    EXPECT_EQ(terminal.cell(12, 39).ch, static_cast<uint32_t>('l'));
    EXPECT_EQ(terminal.cursor(), std::make_pair(12, 38));  // waiting on Alpha

    terminal.send("\033[B\r");
    ASSERT_TRUE(terminal.wait_exit(10000)) << "still running";
    EXPECT_EQ(terminal.exit_code(), 2);
    termios expected = terminal.termios_before();
    expected.c_oflag |= OLCUC | OCRNL;
    EXPECT_EQ("", termios_difference(expected, terminal.termios_after()));
    EXPECT_TRUE(colours_reset_at_end(terminal.output()));
}

}  // namespace
