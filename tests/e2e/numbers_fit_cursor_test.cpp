// What a script asks of the box's layout through the environment: the
// options numbered (PICKMENU_NUMBERS), the box moved onto the screen
// (PICKMENU_FIT), the cursor left below it (PICKMENU_CURSOR).
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"
#include "tests/support/output_checks.h"

namespace {

// The typical menu numbered: two cells wider about the same centre.
Picture numbered_typical_menu(int bar_option)
{
    return picture_at(9, 33, 0x1E,
                      {
                          U"╔════════════╗~",
                          U"║  Pick one  ║▒",
                          U"║ ────«»──── ║▒",
                          U"║   1 Alpha  ║▒",
                          U"║   2 Beta   ║▒",
                          U"║   3 Gamma  ║▒",
                          U"╚════════════╝▒",
                          U"~▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
                      })
        .with_bar(11 + bar_option, 34, 12);
}

// The typical menu with its top-left corner at `top`, `left`.
Picture typical_menu_at(int top, int left)
{
    Picture box = typical_menu(1);
    box.bar_row += top - box.top;
    box.bar_left += left - box.left;
    box.top = top;
    box.left = left;
    return box;
}

Launch launch_with(const std::vector<std::string>& args, std::vector<std::string> environment)
{
    Launch launch = pickmenu_launch(args);
    launch.environment = std::move(environment);
    return launch;
}

// The terminal's modes and pen as they were, the cursor at column 0 of
// `row`, and no raw control sent but, where asked for, one line feed last.
testing::AssertionResult given_back_below(const PtyTerminal& terminal, int row, bool line_feed)
{
    if (!terminal.termios_changes().empty())
        return testing::AssertionFailure() << "modes: " << terminal.termios_changes();
    if (!terminal.pen_is_default())
        return testing::AssertionFailure() << "colours or attributes left set";
    if (terminal.cursor() != std::make_pair(row, 0) || !terminal.cursor_visible())
        return testing::AssertionFailure()
               << "cursor at " << terminal.cursor().first << "," << terminal.cursor().second;
    std::string output = terminal.output();
    if (line_feed) {
        if (output.empty() || output.back() != '\n')
            return testing::AssertionFailure() << "no line feed last";
        output.pop_back();
    }
    std::string stray = first_stray_byte(output);
    if (!stray.empty())
        return testing::AssertionFailure() << "stray " << stray;
    return testing::AssertionSuccess();
}

TEST(Numbers, TheBoxShowsEachOptionsDigit)
{
    PtyTerminal terminal;
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    terminal.start(launch_with(typical_menu_args(), {"PICKMENU_NUMBERS=1"}));
    ASSERT_TRUE(menu_shows(terminal, numbered_typical_menu(1)))
        << screen_mismatches(terminal, numbered_typical_menu(1));
    terminal.send("\x1b[B");
    ASSERT_TRUE(menu_shows(terminal, numbered_typical_menu(2)))
        << screen_mismatches(terminal, numbered_typical_menu(2));
    EXPECT_TRUE(ends_with(terminal, "\r", 2));
}

// A digit chooses its option at once, wherever the bar is, which stays; one
// beyond the options, 0 among them with three, does nothing.
TEST(Numbers, ADigitChoosesAtOnce)
{
    struct Case {
        std::string keys;
        int code, bar;
    } cases[] = {{"1", 1, 1},   {"2", 2, 1},   {"\x1b[B3", 3, 2},
                 {"4\r", 1, 1}, {"0\r", 1, 1}, {"9\x1b[B\r", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PtyTerminal terminal;
        terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
        terminal.start(launch_with(typical_menu_args(), {"PICKMENU_NUMBERS=on"}));
        ASSERT_TRUE(menu_shows(terminal, numbered_typical_menu(1)));
        EXPECT_TRUE(ends_with(terminal, c.keys, c.code));
        EXPECT_EQ("", screen_mismatches(terminal, numbered_typical_menu(c.bar)))
            << "the bar moved only by Down";
    }
}

// On 80 by 24 a box called at row 22, column 77 would lose its last rows
// and columns: fitted, it and its shadow end on the last row and column.
// Unset, it stays where it was called.
TEST(Fit, ABoxPastTheBottomRightMovesOntoTheScreen)
{
    std::vector<std::string> args = typical_menu_args();
    args[0] = "22";
    args[1] = "77";
    {
        PtyTerminal terminal(24, 80);
        terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
        terminal.start(launch_with(args, {"PICKMENU_FIT=1"}));
        ASSERT_TRUE(menu_shows(terminal, typical_menu_at(16, 67)))
            << screen_mismatches(terminal, typical_menu_at(16, 67));
        EXPECT_TRUE(ends_with(terminal, "\x1bOR", 3));
    }
    PtyTerminal terminal(24, 80);
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    terminal.start(launch_with(args, {"PICKMENU_FIT="}));
    ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
    settle(terminal);
    EXPECT_EQ("", picture_mismatches(terminal, typical_menu_at(19, 71)));
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
}

// The cursor below the shadow (the box on rows 9 to 15, the shadow on 16)
// at every way out.
TEST(Cursor, BelowTheShadowAtEveryWayOut)
{
    struct Case {
        const char* way;
        std::string keys;
        int sig;
        int code;  // -1: ended by the signal
        const char* time_out;
    } cases[] = {
        {"Enter", "\x1b[B\r", 0, 2, "300"},        {"Escape", "\x1b", 0, 255, "300"},
        {"a function key", "\x1bOR", 0, 3, "300"}, {"the time-out", "", 0, 0, "1"},
        {"SIGTERM", "", SIGTERM, -1, "300"},       {"Ctrl-C", "\x03", 0, -1, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        PtyTerminal terminal;
        terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
        terminal.start(
            launch_with(typical_menu_args(),
                        {"PICKMENU_CURSOR=below", std::string("PICKMENU_TIMEOUT=") + c.time_out}));
        ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));
        if (c.sig != 0)
            terminal.signal(c.sig);
        else
            terminal.send(c.keys);
        ASSERT_TRUE(terminal.wait_exit(5000)) << terminal.status_text();
        if (c.code >= 0)
            EXPECT_EQ(terminal.exit_code(), c.code) << terminal.status_text();
        else
            EXPECT_TRUE(terminal.signaled()) << terminal.status_text();
        EXPECT_TRUE(given_back_below(terminal, 17, false));
    }
}

// What a script writes after the menu starts at column 0 below the box;
// where the box reaches the bottom, on a fresh last row: the screen moves
// up a row with the box whole on it, and another with the echo's own line
// feed.
TEST(Cursor, TheScriptsNextLineStartsBelowTheBox)
{
    struct Case {
        const char* row;
        const char* fit;
        int after_row;
        int top;  // the box's top after the script's line
    } cases[] = {{"12", "", 17, 9}, {"21", "1", 23, 15}, {"22", "", 23, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<std::string> args = typical_menu_args();
        args[0] = c.row;
        std::string command = "\"$0\"";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        command += "; echo after $?";
        std::vector<std::string> argv = {"/bin/sh", "-c", command};
        for (const std::string& word : pickmenu_command({}))
            argv.push_back(word);
        PtyTerminal terminal;
        terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
        Launch launch;
        launch.argv = argv;
        launch.environment = {"PICKMENU_CURSOR=below", std::string("PICKMENU_FIT=") + c.fit};
        terminal.start(launch);
        ASSERT_TRUE(terminal.wait_until([&] { return menu_waiting(terminal); }));
        terminal.send("\x1b[B\r");
        ASSERT_TRUE(terminal.wait_exit(5000)) << terminal.status_text();
        std::u32string line;
        for (int col = 0; col < 7; ++col)
            line += static_cast<char32_t>(terminal.cell(c.after_row, col).ch);
        EXPECT_EQ(line, U"after 2");
        // The box's rows down to Alpha, which the bar left; what the screen
        // showed beside them moved up with them.
        Picture box = typical_menu_at(c.top, 34);
        box.bar_row = -1;
        box.rows.resize(4);
        for (std::u32string& row : box.rows)
            for (char32_t& cell : row)
                cell = cell == U'~' ? U'#' : cell;
        EXPECT_EQ("", picture_mismatches(terminal, box)) << "the box's first rows";
    }
}

// Unset or any other value: the top-left corner, as ever.
TEST(Cursor, AnyOtherValueLeavesTheTopLeftCorner)
{
    for (const char* value : {"", "belo", "1", "top"}) {
        SCOPED_TRACE(value);
        PtyTerminal terminal;
        terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
        terminal.start(launch_with(typical_menu_args(), {std::string("PICKMENU_CURSOR=") + value}));
        ASSERT_TRUE(menu_shows(terminal, typical_menu(1)));
        EXPECT_TRUE(ends_with(terminal, "\r", 1));
        EXPECT_TRUE(given_back(terminal));
    }
}

}  // namespace
