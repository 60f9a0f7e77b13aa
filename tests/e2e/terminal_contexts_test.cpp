// Wherever the terminal is not the plain case: the menu is drawn where its
// keys are read, reads no byte past the key that ends it, ends at once where
// keys can never come, and a blocked one still ends on a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

using std::chrono::milliseconds;

// A shell line around the menu ("$0" "$@"), run as the terminal's job.
Launch menu_in_script(const std::string& script)
{
    Launch launch;
    launch.argv = {"/bin/sh", "-c", script, PICKMENU_PATH};
    for (const std::string& arg : typical_menu_args())
        launch.argv.push_back(arg);
    return launch;
}

// After the menu: its exit code, then the next five bytes of the terminal's
// input as a program in raw mode reads them, the modes then put back.
const std::string then_next_reader =
    "; echo \"code $?\"; s=$(stty -g); stty raw -echo; "
    "next=$(dd bs=1 count=5 2>/dev/null | od -An -c | tr -s ' '); stty \"$s\"; "
    "printf 'next:%s.\\n' \"$next\"";

// The menu shows and takes raw keys on the terminal; of one write holding
// Down, Enter and the start of a command, the command stays for the next
// reader.
void check_drawn_where_the_keys_are(const std::string& menu)
{
    PtyTerminal terminal;
    terminal.start(menu_in_script(menu + then_next_reader));
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell)) << terminal.output();
    terminal.send("\033[B\rls x\r");
    ASSERT_TRUE(read_until(terminal, 0, "code 2")) << terminal.output();
    EXPECT_TRUE(read_until(terminal, 0, "next: l s x \\r.")) << terminal.output();
    EXPECT_TRUE(terminal.wait_exit());
    EXPECT_EQ(picture_mismatches(terminal, typical_menu(2)), "");
    EXPECT_EQ(terminal.termios_changes(), "");
}

// Each context has a terminal at hand for picture and keys alike.
TEST(TerminalContexts, DrawnWhereTheKeysAre)
{
    const struct {
        const char* name;
        const char* menu;
        bool loads_libraries;  // a dynamic program needs descriptors to start
    } cases[] = {
        {"the controlling terminal", "\"$0\" \"$@\"", false},
        // The session shape of su for another user: no controlling
        // terminal, the terminal on standard input.
        {"setsid -w with the terminal on stdin", "setsid -w \"$0\" \"$@\"", false},
        {"stdin the terminal opened write-only", "\"$0\" \"$@\" 0>/dev/tty", false},
        {"no descriptor left to open", "(ulimit -n 0; exec \"$0\" \"$@\")", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef PICKMENU_SANITIZED
        if (c.loads_libraries)
            continue;
#endif
        check_drawn_where_the_keys_are(c.menu);
    }
}

// su to another user starts a new session, and that user cannot open the
// terminal's device again: the menu takes the caller's descriptor.
TEST(TerminalContexts, DrawnWhereTheKeysAreAfterSu)
{
    if (geteuid() != 0 || access("/usr/bin/su", X_OK) != 0 ||
        system("su nobody -s /bin/sh -c true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and su to run as nobody";
    // A copy that nobody may run: the build tree may lie under a home only
    // root can enter.
    char dir[] = "/tmp/pickmenu-su-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    ASSERT_EQ(chmod(dir, 0755), 0);
    std::string copy = std::string(dir) + "/pickmenu";
    ASSERT_EQ(system(("cp " PICKMENU_PATH " " + copy).c_str()), 0);
    check_drawn_where_the_keys_are("su nobody -s /bin/sh -c '\"$0\" \"$@\"' " + copy + " \"$@\"");
    unlink(copy.c_str());
    rmdir(dir);
}

// Keys typed while an earlier step was busy act in order once the menu is
// up; what follows the choosing key stays typed ahead.
TEST(TerminalContexts, KeysTypedAheadActAndTheRestStays)
{
    PtyTerminal terminal;
    Launch launch = menu_in_script("\"$0\" \"$@\"" + then_next_reader);
    launch.typeahead = "\033[B\033[B\033[A\rnext!";
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, "code 2")) << terminal.output();
    EXPECT_TRUE(read_until(terminal, 0, "next: n e x t !.")) << terminal.output();
    EXPECT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.termios_changes(), "");
}

// Keys typed ahead for two menus in a row: each takes its own.
TEST(TerminalContexts, KeysTypedAheadForASecondMenuReachIt)
{
    PtyTerminal terminal;
    terminal.start(menu_in_script("\"$0\" \"$@\"; a=$?; \"$0\" \"$@\"; echo \"codes $a $?\""));
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
    terminal.send("\r\033[B\033[B\r");
    EXPECT_TRUE(read_until(terminal, 0, "codes 1 3")) << terminal.output();
    EXPECT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.termios_changes(), "");
}

// No terminal to read keys from, but one to show on: the menu is drawn on
// it, its modes untouched, and the keys come from standard input.
TEST(TerminalContexts, OutputOnlyTerminalShowsTheMenu)
{
    const struct {
        const char* name;
        const char* redirect;
    } cases[] = {
        {"stdout a terminal", ""},
        {"only stderr a terminal", " >/dev/null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        std::string script = "(sleep 1; printf '\\033[B\\r') | setsid -w \"$0\" \"$@\"" +
                             std::string(c.redirect) + "; echo \"code $?\"";
        terminal.start(menu_in_script(script));
        ASSERT_TRUE(terminal.wait_until([&] {
            return picture_mismatches(terminal, typical_menu(1)).empty();
        })) << terminal.output();
        EXPECT_EQ(terminal.termios_changes(), "");
        ASSERT_TRUE(read_until(terminal, 0, "code 2")) << terminal.output();
        EXPECT_TRUE(terminal.wait_exit());
        EXPECT_EQ(picture_mismatches(terminal, typical_menu(2)), "");
        EXPECT_EQ(terminal.termios_changes(), "");
    }
}

// No terminal at all: the keys come from standard input, and what follows
// the choosing key is left there for the next command of the script.
TEST(TerminalContexts, PipedInputAfterTheChoiceStaysForTheNextReader)
{
    const struct {
        std::string keys;
        std::string out;
    } cases[] = {
        {"\033[B\rREST\n", "code 2\nREST\n"},
        {"\033OR\033[B\r", "code 3\n\033[B\r"},
        {"\r\r", "code 1\n\r"},
        {"\033[F\r\033[A", "code 3\n\033[A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        std::vector<std::string> argv = {"/bin/sh", "-c", "\"$0\" \"$@\"; echo \"code $?\"; cat",
                                         PICKMENU_PATH};
        for (const std::string& arg : typical_menu_args())
            argv.push_back(arg);
        Detached how;
        how.close_input_after_keys = true;
        DetachedRun run = run_without_terminal(argv, c.keys, how);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// The terminal hangs up while SIGHUP is ignored: no key can come, and the
// menu ends at once as at the end of input.
TEST(TerminalContexts, HangUpWithSighupIgnoredEndsAtOnce)
{
    PtyTerminal terminal;
    terminal.start(menu_in_script("trap '' HUP; exec \"$0\" \"$@\""));
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
    terminal.hang_up();
    ASSERT_TRUE(terminal.wait_exit(1000)) << terminal.status_text();
    EXPECT_TRUE(terminal.exited()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 0);
}

// No descriptor may be opened any more while it waits: the wait cannot
// watch the terminal, yet keys still act, and it does not spin meanwhile.
TEST(TerminalContexts, KeysStillActWhenNoDescriptorIsAllowed)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    // The leak check at exit needs descriptors of its own.
    launch.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
    std::string limit = "prlimit --pid " + std::to_string(terminal.program_pid()) + " --nofile=0:0";
    ASSERT_EQ(system(limit.c_str()), 0);
    terminal.send("\033[B");
    ASSERT_TRUE(menu_shows(terminal, typical_menu(2), blank_cell));
    long before = cpu_ticks(terminal.program_pid());
    read_for(terminal, 1000);
    long used = cpu_ticks(terminal.program_pid()) - before;
    EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 2) << "busy while waiting";
    EXPECT_TRUE(ends_with(terminal, "\r", 2));
}

// A terminfo entry that would block (a FIFO nobody writes) is passed over:
// the menu comes at once, and Ctrl-C and SIGTERM end it with the terminal
// exactly as it was.
TEST(TerminalContexts, TerminfoEntryThatWouldBlockIsPassedOver)
{
    char dir[] = "/tmp/pickmenu-terminfo-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string home = std::string(dir) + "/home";
    std::string entries = std::string(dir) + "/entries";
    for (const std::string& d :
         {home, home + "/.terminfo", home + "/.terminfo/x", entries, entries + "/x"})
        ASSERT_EQ(mkdir(d.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((entries + "/x/xterm").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((home + "/.terminfo/x/xterm").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string variable;
        int sig;
    } cases[] = {
        {"TERMINFO, SIGTERM", "TERMINFO=" + entries, SIGTERM},
        {"TERMINFO, Ctrl-C", "TERMINFO=" + entries, SIGINT},
        {"TERMINFO_DIRS, SIGTERM", "TERMINFO_DIRS=" + entries, SIGTERM},
        {"~/.terminfo, SIGTERM", "HOME=" + home, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        launch.environment.push_back(c.variable);
        terminal.start(launch);
        ASSERT_TRUE(read_until(terminal, 0, box_corner, 2000)) << terminal.status_text();
        if (c.sig == SIGINT)
            terminal.send("\x03");
        else
            terminal.signal(c.sig);
        ASSERT_TRUE(terminal.wait_exit(2000)) << "still running";
        EXPECT_EQ(terminal.term_signal(), c.sig) << terminal.status_text();
        EXPECT_EQ(terminal.termios_changes(), "");
    }
    for (const std::string& f : {entries + "/x/xterm", home + "/.terminfo/x/xterm"})
        unlink(f.c_str());
    for (const std::string& d : {entries + "/x", entries, home + "/.terminfo/x",
                                 home + "/.terminfo", home, std::string(dir)})
        rmdir(d.c_str());
}

// ESC [ or ESC O that nothing completes within the pause is Escape, and
// what comes after is no part of it; within the pause it is one key.
TEST(TerminalContexts, SequenceCutForThePause)
{
    const struct {
        const char* name;
        const char* escdelay;
        const char* start;
        int gap_ms;
        const char* rest;
        int exit_code;
        const char* left;  // what the next reader gets of the rest
    } cases[] = {
        // The rest comes once the menu has ended, so without Enter: the
        // shell may have the terminal in line mode for a moment.
        {"ESC [ then 3", "100", "\033[", 600, "3abcd", 255, " 3 a b c d."},
        {"ESC O then P", "100", "\033O", 600, "Pabcd", 255, " P a b c d."},
        {"ESC [ 1 ; then 5A", "100", "\033[1;", 600, "5Aabc", 255, " 5 A a b c."},
        {"ESC [ then B within the pause", "2000", "\033[", 300, "B\rabcde", 2, " a b c d e."},
        {"ESC O then P within the pause", "2000", "\033O", 300, "Pabcde", 1, " a b c d e."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        Launch launch = menu_in_script("\"$0\" \"$@\"" + then_next_reader);
        launch.environment.push_back(std::string("ESCDELAY=") + c.escdelay);
        terminal.start(launch);
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        terminal.send(c.start);
        read_for(terminal, c.gap_ms);
        terminal.send(c.rest);
        std::string code = "code " + std::to_string(c.exit_code);
        ASSERT_TRUE(read_until(terminal, 0, code)) << terminal.output();
        EXPECT_TRUE(read_until(terminal, 0, std::string("next:") + c.left)) << terminal.output();
        EXPECT_TRUE(terminal.wait_exit());
        EXPECT_EQ(terminal.termios_changes(), "");
    }
}

}  // namespace
