// Wherever the terminal is not the plain case: the menu is drawn where its
// keys are read, reads no byte past the key that ends it, ends at once where
// keys can never come, and a blocked one still ends on a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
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
    // The CR came while the menu held the terminal: made LF all the same.
    EXPECT_TRUE(read_until(terminal, 0, "next: l s x \\n.")) << terminal.output();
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

// A copy of the program that nobody may run (the build tree may lie under a
// home only root can enter); empty where su cannot run as nobody.
std::string copy_for_nobody()
{
    if (geteuid() != 0 || access("/usr/bin/su", X_OK) != 0 ||
        system("su nobody -s /bin/sh -c true >/dev/null 2>&1") != 0)
        return "";
    static std::string copy;
    if (copy.empty()) {
        static char dir[] = "/tmp/pickmenu-su-XXXXXX";
        if (mkdtemp(dir) == nullptr || chmod(dir, 0755) != 0)
            return "";
        copy = std::string(dir) + "/pickmenu";
        if (system(("cp " PICKMENU_PATH " " + copy).c_str()) != 0)
            return "";
    }
    return copy;
}

// su to another user starts a new session, and that user cannot open the
// terminal's device again: the menu takes the caller's descriptor.
TEST(TerminalContexts, DrawnWhereTheKeysAreAfterSu)
{
    std::string copy = copy_for_nobody();
    if (copy.empty())
        GTEST_SKIP() << "needs root and su to run as nobody";
    check_drawn_where_the_keys_are("su nobody -s /bin/sh -c '\"$0\" \"$@\"' " + copy + " \"$@\"");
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

// A command typed past the choice in the same instant reaches a line
// reader (dash's read) as the line it was typed as.
TEST(TerminalContexts, ACommandTypedPastTheChoiceKeepsItsLineEnd)
{
    PtyTerminal terminal;
    terminal.start(
        menu_in_script("\"$0\" \"$@\"; echo \"code $?\"; read line; echo \"line:$line.\""));
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell)) << terminal.output();
    terminal.send("\033[B\rhi\r");
    ASSERT_TRUE(read_until(terminal, 0, "code 2")) << terminal.output();
    EXPECT_TRUE(read_until(terminal, 0, "line:hi.", 3000)) << terminal.output();
    EXPECT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.termios_changes(), "");
}

// A mouse press that chooses takes its release with it, where both come
// in one write; what follows stays for the next reader.
TEST(TerminalContexts, APressThatChoosesTakesItsRelease)
{
    const struct {
        const char* name;
        std::string click;
    } cases[] = {
        {"SGR", "\033[<0;41;13M\033[<0;41;13m"},
        {"X10", "\033[M I-\033[M#I-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        Launch launch = menu_in_script("\"$0\" \"$@\"" + then_next_reader);
        launch.environment = {"PICKMENU_MOUSE=1"};
        terminal.start(launch);
        ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell)) << terminal.output();
        terminal.send(c.click + "ls x\r");
        ASSERT_TRUE(read_until(terminal, 0, "code 1")) << terminal.output();
        EXPECT_TRUE(read_until(terminal, 0, "next: l s x \\n.")) << terminal.output();
        EXPECT_TRUE(terminal.wait_exit());
        EXPECT_EQ(terminal.termios_changes(), "");
    }
}

// The wrappers that start the menu in a session of its own, where the
// terminal's own Ctrl-C, Ctrl-\ and Ctrl-Z would reach only the wrapper.
std::string own_session_wrapper(bool su, const std::string& copy)
{
    if (su)
        return "su nobody -s /bin/sh -c '\"$0\" \"$@\"' " + copy + " \"$@\"";
    return "setsid -w \"$0\" \"$@\"";
}

// The menu acts on the terminal's signal characters itself: Ctrl-C and
// Ctrl-\ end it by their signals, the terminal and the caller's descriptor
// given back, and the keys after the end are the next reader's; Ctrl-Z,
// which the system does not let stop a session of its own, leaves it waiting.
TEST(TerminalContexts, SignalCharactersActInASessionOfItsOwn)
{
    const struct {
        const char* name;
        std::string key;
        std::string code;
    } cases[] = {
        {"Ctrl-C", "\003", "code 130"},
        {"Ctrl-\\", "\034", "code 131"},
        {"Ctrl-Z, then Enter", "\032\r", "code 1"},
    };
    for (bool su : {false, true}) {
        std::string copy = su ? copy_for_nobody() : "";
        if (su && copy.empty()) {
            printf("su to nobody not possible here: su not tried\n");
            continue;
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(su ? "su, " : "setsid -w, ") + c.name);
            PtyTerminal terminal;
            terminal.start(menu_in_script(own_session_wrapper(su, copy) + then_next_reader));
            ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell)) << terminal.output();
            terminal.send(c.key);
            ASSERT_TRUE(read_until(terminal, 0, c.code, 3000)) << terminal.output();
            terminal.send("ls x\r");  // read by dd, which fails on a descriptor left non-blocking
            EXPECT_TRUE(read_until(terminal, 0, "next: l s x \\n.")) << terminal.output();
            EXPECT_TRUE(terminal.wait_exit());
            EXPECT_EQ(terminal.termios_changes(), "");
        }
    }
}

// With descriptors scarce, the terminfo entry is read before the terminal
// takes the last one: vt100 still has no colours, and an entry without
// cursor addressing still gets the lines.
TEST(TerminalContexts, TerminfoReadWithFourDescriptors)
{
#ifdef PICKMENU_SANITIZED
    GTEST_SKIP() << "a sanitized program needs descriptors to start";
#endif
    const struct {
        const char* name;
        std::string environment;
        std::string expected;
        std::string not_expected;
    } cases[] = {
        {"vt100", "TERM=vt100", "\033[7m", "\033[0;9"},
        {"no cup", "TERM=pickmenu-no-cup TERMINFO=" NO_CUP_TERMINFO, "1. Alpha", "\033[0;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        terminal.start(menu_in_script("(ulimit -n 4; " + c.environment +
                                      " exec \"$0\" \"$@\"); echo \"code $?\""));
        ASSERT_TRUE(read_until(terminal, 0, c.expected)) << terminal.output();
        terminal.send("\r");
        ASSERT_TRUE(read_until(terminal, 0, "code 1")) << terminal.output();
        EXPECT_EQ(terminal.output().find(c.not_expected), std::string::npos) << terminal.output();
        EXPECT_TRUE(terminal.wait_exit());
    }
}

// The entry is opened once, for both the colours and the cursor, as an
// inotify watch on its directory counts (strace would slow it down).
TEST(TerminalContexts, TerminfoEntryOpenedOnce)
{
    char dir[] = "/tmp/pickmenu-terminfo-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string letter = std::string(dir) + "/x";
    ASSERT_EQ(mkdir(letter.c_str(), 0700), 0);
    ASSERT_EQ(system(("cp /usr/share/terminfo/x/xterm " + letter +
                      "/xterm 2>/dev/null || "
                      "cp /lib/terminfo/x/xterm " +
                      letter + "/xterm")
                         .c_str()),
              0);
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Closes watched too: the queue merges an event with the one before it
    // where they are alike, as two opens in a row would be.
    ASSERT_GE(inotify_add_watch(watch, letter.c_str(), IN_OPEN | IN_CLOSE), 0);
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"TERM=xterm", std::string("TERMINFO=") + dir};
    terminal.start(launch);
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell)) << terminal.output();
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
    int opens = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;)
        for (char* at = events; at < events + n;) {
            auto* event = reinterpret_cast<inotify_event*>(at);
            opens += (event->mask & IN_OPEN) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    EXPECT_EQ(opens, 1);
    close(watch);
    EXPECT_EQ(system(("rm -rf " + std::string(dir)).c_str()), 0);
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
        {"\033[M \xC3\xA8"
         "1\r",
         "code 1\n"},  // a mouse report in UTF-8 (mode 1005) left on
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

// Keys or answers from a file made on Windows: the LF of each CR LF is
// part of the same Enter, from a pipe and from a file alike, and a CR alone
// takes nothing after it.
TEST(TerminalContexts, CrLfLineEndsAreOneEnter)
{
    const std::string two_menus = "\"$0\" \"$@\"; a=$?; \"$0\" \"$@\"; echo \"codes $a $?\"";
    const std::string two_answers = "ACCESSIBLE=1 \"$0\" \"$@\" >/dev/null; a=$?; "
                                    "ACCESSIBLE=1 \"$0\" \"$@\"; echo \"codes $a $?\"";
    const std::string then_read =
        "\"$0\" \"$@\"; echo \"code $?\"; read line; echo \"line:$line.\"";
    char path[] = "/tmp/pickmenu-keys-XXXXXX";
    int file = mkstemp(path);
    ASSERT_GE(file, 0);
    const std::string from_file = "exec <" + std::string(path) + "; ";
    const struct {
        const char* name;
        std::string script;
        std::string keys;  // piped, or in the file where the script reads it
        std::string out;
    } cases[] = {
        {"box", two_menus, "\033[B\r\n\033[B\033[B\r\n", "codes 2 3\n"},
        {"line mode", two_answers, "2\r\n3\r\n", "codes 2 3\n"},
        {"line mode, a wrong answer first", two_answers, "7\r\n2\r\n3\r\n", "codes 2 3\n"},
        {"a read after it", then_read, "\033[B\r\nnext\r\n", "code 2\nline:next\r.\n"},
        {"CR alone", two_answers, "\r2\r", "codes 1 2\n"},
        {"box, from a file", from_file + two_menus, "\033[B\r\n\033[B\033[B\r\n", "codes 2 3\n"},
        {"CR alone, from a file", from_file + two_answers, "\r2\r", "codes 1 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool in_file = c.script.rfind("exec <", 0) == 0;
        ASSERT_EQ(ftruncate(file, 0), 0);
        if (in_file) {
            ASSERT_EQ(pwrite(file, c.keys.data(), c.keys.size(), 0),
                      static_cast<ssize_t>(c.keys.size()));
        }
        std::vector<std::string> argv = {"/bin/sh", "-c", c.script, PICKMENU_PATH};
        for (const std::string& arg : typical_menu_args())
            argv.push_back(arg);
        Detached how;
        how.close_input_after_keys = true;
        DetachedRun run = run_without_terminal(argv, in_file ? "" : c.keys, how);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.out.substr(run.out.size() > c.out.size() ? run.out.size() - c.out.size() : 0),
                  c.out)
            << run.out;
    }
    close(file);
    unlink(path);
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
