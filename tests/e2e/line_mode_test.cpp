// The line mode on a terminal: chosen by ACCESSIBLE or by a terminal that
// cannot place its cursor, it writes plain numbered lines where the cursor
// is and reads a typed answer; the terminal's modes come back on every way
// out, and the cursor is left at the start of a fresh line.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

const std::string typical_help =
    "Enter alone takes 1, Alpha. Type q to cancel. Time limit: 5 minutes.";
const std::string typical_lines = "Pick one\r\n"
                                  "1. Alpha\r\n"
                                  "2. Beta\r\n"
                                  "3. Gamma\r\n" +
                                  typical_help + "\r\n";
const std::string typical_prompt = "Choose 1 to 3: ";

std::string again(const std::string& answer)
{
    return answer + " is not 1 to 3. " + typical_prompt;
}

std::vector<std::string> ten_options_args()
{
    std::vector<std::string> args = {"12", "40", "1", "14", "Ten"};
    for (int k = 1; k <= 10; ++k)
        args.push_back("O" + std::to_string(k));
    return args;
}

std::string ten_options_lines()
{
    std::string lines = "Ten\r\n";
    for (int k = 1; k <= 10; ++k)
        lines += std::to_string(k) + ". O" + std::to_string(k) + "\r\n";
    return lines + "Enter alone takes 1, O1. Type q to cancel. Time limit: 5 minutes.\r\n" +
           "Choose 1 to 10: ";
}

// Where the output has anything but printable text, CR, LF and the
// Backspace of a corrected answer: no control sequence, no colour.
std::string first_control(const std::string& output)
{
    for (size_t i = 0; i < output.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(output[i]);
        if ((b < 0x20 && b != '\r' && b != '\n' && b != '\b') || b == 0x7F)
            return "byte " + std::to_string(b) + " at " + std::to_string(i);
    }
    return "";
}

// The text of a screen row, blanks at its end left out.
std::string row_text(const PtyTerminal& terminal, int row)
{
    std::string text;
    for (int col = 0; col < terminal.cols(); ++col)
        text += utf8(terminal.cell(row, col).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Types the keys and waits until the program ended; whether it did.
bool answered(PtyTerminal& terminal, const std::string& keys)
{
    terminal.send(keys);
    return terminal.wait_exit(10000);
}

struct Mode {
    const char* name;
    std::vector<std::string> environment;
};

const Mode modes[] = {
    {"Accessible", {"ACCESSIBLE=1"}},
    {"AccessibleAnyText", {"ACCESSIBLE=yes"}},
    {"DumbTerminal", {"TERM=dumb"}},
    {"NoCursorAddressing", {"TERM=pickmenu-no-cup", "TERMINFO=" NO_CUP_TERMINFO}},
};

struct Answer {
    const char* name;
    bool ten_options;
    std::string keys;
    int exit_code;
    std::string after_prompt;            // what follows the prompt on the terminal
    std::vector<std::string> last_rows;  // the prompt's row, then what follows it
};

const Answer answers[] = {
    {"Number", false, "2\r", 2, "2\r\n", {typical_prompt + "2"}},
    {"TwoDigitsOfTen", true, "10\r", 10, "10\r\n", {}},
    {"EmptyEnterTakesOption1",
     false,
     "\r",
     1,
     "\r\n",
     {typical_prompt.substr(0, typical_prompt.size() - 1)}},
    {"InvalidThenValid",
     false,
     "7\r3\r",
     3,
     "7\r\n" + again("7") + "3\r\n",
     {typical_prompt + "7", again("7") + "3"}},
    {"LetterIsWrong", false, "x\r2\r", 2, "x\r\n" + again("x") + "2\r\n", {again("x") + "2"}},
    {"UpBeforeEnterIsWrong",
     false,
     "\x1b[A\r2\r",
     2,
     "?\r\n" + again("?") + "2\r\n",
     {typical_prompt + "?", again("?") + "2"}},
    {"AccentedLetterIsWrong",
     false,
     "\xc3\xa9\r2\r",
     2,
     "?\r\n" + again("?") + "2\r\n",
     {again("?") + "2"}},
    {"FullWidthDigitIsWrong",
     false,
     "\xef\xbc\x92\r2\r",
     2,
     "?\r\n" + again("?") + "2\r\n",
     {again("?") + "2"}},
    {"CtrlAIsWrong", false, "\x01\r2\r", 2, "?\r\n" + again("?") + "2\r\n", {again("?") + "2"}},
    {"TypedCancel", false, "q\r", 255, "q\r\n", {typical_prompt + "q"}},
    {"BackspaceCorrects",
     false,
     "3\x7f"
     "2\r",
     2,
     "3\b \b2\r\n",
     {typical_prompt + "2"}},
    {"Escape", false, "\x1b", 255, "\r\n", {}},
    {"EscapeAfterDigits", false, "12\x1b", 255, "12\r\n", {}},
    {"F3", false, "\x1bOR", 3, "\r\n", {}},
    {"F10OfTen", true, "\x1b[21~", 10, "\r\n", {}},
    {"CtrlD", false, "\x04", 0, "\r\n", {}},
    {"CursorKeysAreWrong",
     false,
     "\x1b[B\x1b[A\r\r",
     1,
     "??\r\n" + again("??") + "\r\n",
     {typical_prompt + "??", "?? is not 1 to 3. Choose 1 to 3:"}},
};

void PrintTo(const Mode& mode, std::ostream* out)
{
    *out << mode.name;
}

void PrintTo(const Answer& answer, std::ostream* out)
{
    *out << answer.name;
}

class LineModeRun : public ::testing::TestWithParam<std::tuple<Mode, Answer>> {};

TEST_P(LineModeRun, WritesTheLinesAndEndsWithTheAnswersCode)
{
    const auto& [mode, answer] = GetParam();
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(answer.ten_options ? ten_options_args() : typical_menu_args());
    launch.environment = mode.environment;
    terminal.start(launch);
    const std::string lines =
        answer.ten_options ? ten_options_lines() : typical_lines + typical_prompt;
    ASSERT_TRUE(read_until(terminal, 0, lines)) << terminal.output();
    settle(terminal);
    EXPECT_EQ(terminal.output(), lines) << "more than the lines before a key";
    ASSERT_TRUE(answered(terminal, answer.keys)) << terminal.status_text();
    ASSERT_TRUE(terminal.exited()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), answer.exit_code);
    EXPECT_EQ(terminal.output(), lines + answer.after_prompt);
    EXPECT_EQ(first_control(terminal.output()), "");
    EXPECT_EQ(terminal.termios_changes(), "");
    EXPECT_TRUE(terminal.pen_is_default());
    // Appended from the top-left corner, where the blank terminal had its
    // cursor; the cursor ends at the start of the line after the answer.
    if (!answer.ten_options) {
        EXPECT_EQ(row_text(terminal, 0), "Pick one");
        EXPECT_EQ(row_text(terminal, 3), "3. Gamma");
    }
    auto [row, col] = terminal.cursor();
    EXPECT_EQ(col, 0);
    for (size_t i = 0; i < answer.last_rows.size(); ++i)
        EXPECT_EQ(row_text(terminal,
                           row - static_cast<int>(answer.last_rows.size()) + static_cast<int>(i)),
                  answer.last_rows[i]);
    EXPECT_EQ(row_text(terminal, row), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, LineModeRun,
                         ::testing::Combine(::testing::ValuesIn(modes),
                                            ::testing::ValuesIn(answers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// What a braille display of `cells` cells shows of the cursor's line: the
// cells before the cursor.
std::string braille_line(const PtyTerminal& terminal, int cells)
{
    auto [row, col] = terminal.cursor();
    std::string text;
    for (int c = col > cells ? col - cells : 0; c < col; ++c)
        text += utf8(terminal.cell(row, c).ch);
    return text;
}

// A 40-cell display following the cursor shows the prompt whole, and after
// a wrong answer what was wrong with it, before the prompt again.
TEST(LineMode, TheCursorsLineFitsABrailleDisplay)
{
    struct Case {
        const char* name;
        std::vector<std::string> environment;
        std::string at_first, after_wrong;
    } cases[] = {
        {"English", {}, "Choose 1 to 3: ", "7 is not 1 to 3. Choose 1 to 3: "},
        {"French",
         {"LANG=fr_FR.UTF-8"},
         "Choisissez de 1 à 3 : ",
         "pas entre 1 et 3. Choisissez de 1 à 3 : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        launch.environment = c.environment;
        launch.environment.push_back("ACCESSIBLE=1");
        terminal.start(launch);
        ASSERT_TRUE(read_until(terminal, 0, c.at_first));
        settle(terminal);
        EXPECT_EQ(braille_line(terminal, 40), c.at_first);
        size_t before = terminal.output().size();
        terminal.send("7\r");
        ASSERT_TRUE(read_until(terminal, before, c.at_first));
        settle(terminal);
        EXPECT_EQ(braille_line(terminal, 40), c.after_wrong);
        ASSERT_TRUE(answered(terminal, "2\r")) << terminal.status_text();
        EXPECT_EQ(terminal.exit_code(), 2);
    }
}

// Without a time-out nothing is said of time.
TEST(LineMode, NoTimeOutSaysNothingOfTime)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"ACCESSIBLE=1", "PICKMENU_TIMEOUT=0"};
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, typical_prompt));
    ASSERT_TRUE(answered(terminal, "3\r")) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 3);
    EXPECT_EQ(row_text(terminal, 4), "Enter alone takes 1, Alpha. Type q to cancel.");
}

// An answer typed before the menu wrote its lines is taken all the same.
TEST(LineMode, TypedAheadAnswerIsTaken)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"ACCESSIBLE=1"};
    launch.typeahead = "3\r";
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit(5000)) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 3);
    // The terminal itself echoed the keys before the program took it over.
    EXPECT_EQ(terminal.output(), "3\r\n" + typical_lines + typical_prompt + "3\r\n");
    EXPECT_EQ(terminal.termios_changes(), "");
}

// Lines go where the cursor is: nothing before them is moved or erased.
TEST(LineMode, AppendsBelowWhatTheTerminalShows)
{
    PtyTerminal terminal;
    terminal.prefill("earlier output\r\n$ ");
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"TERM=dumb"};
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, typical_prompt));
    ASSERT_TRUE(answered(terminal, "2\r")) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 2);
    EXPECT_EQ(row_text(terminal, 0), "earlier output");
    EXPECT_EQ(row_text(terminal, 1), "$ Pick one");
    EXPECT_EQ(row_text(terminal, 5), typical_help);
    EXPECT_EQ(row_text(terminal, 6), typical_prompt + "2");
    EXPECT_EQ(terminal.cursor(), std::make_pair(7, 0));
}

// Texts are shown as in the box: a control byte of a title or an option
// reaches the terminal as its glyph, never as itself.
TEST(LineMode, ControlBytesOfTheTextsShowAsGlyphs)
{
    PtyTerminal terminal;
    Launch launch =
        pickmenu_launch({"12", "40", "1", "14", "T\x1b[2Jitle", "A\a", "B\x1b]0;x\x07"});
    launch.environment = {"ACCESSIBLE=1"};
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, "Choose 1 to 2: "));
    ASSERT_TRUE(answered(terminal, "1\r")) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 1);
    EXPECT_EQ(first_control(terminal.output()), "");
    EXPECT_EQ(row_text(terminal, 0), "T\u2190[2Jitle");
    EXPECT_EQ(row_text(terminal, 1), "1. A\u2022");
    EXPECT_EQ(row_text(terminal, 2), "2. B\u2190]0;x\u2022");
}

// The 300 seconds as in the box, the clock sped up a hundredfold.
TEST(LineMode, TimeOutEndsWithZeroOnAFreshLine)
{
    if (std::string why = faketime_missing(); !why.empty())
        GTEST_SKIP() << why;
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"ACCESSIBLE=1"};
    preload_faketime(launch, {"FAKETIME=+0 x100"});
    auto started = std::chrono::steady_clock::now();
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, typical_prompt));
    terminal.send("2");  // typed, never submitted
    ASSERT_TRUE(terminal.wait_exit(10000)) << terminal.status_text();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(terminal.exit_code(), 0);
    EXPECT_GE(seconds, 2.95) << "ended before 295 of its seconds";
    EXPECT_EQ(terminal.output(), typical_lines + typical_prompt + "2\r\nTime is up.\r\n");
    EXPECT_EQ(terminal.termios_changes(), "");
}

// Signals: the modes come back and the line is ended; stopped and
// continued, the prompt and what was typed show again.
TEST(LineMode, SignalsGiveTheTerminalBackOnAFreshLine)
{
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        PtyTerminal terminal;
        Launch launch = pickmenu_launch(typical_menu_args());
        launch.environment = {"ACCESSIBLE=1"};
        terminal.start(launch);
        ASSERT_TRUE(read_until(terminal, 0, typical_prompt));
        terminal.send("2");
        ASSERT_TRUE(read_until(terminal, 0, typical_prompt + "2"));
        terminal.signal(sig);
        ASSERT_TRUE(terminal.wait_exit(5000)) << terminal.status_text();
        EXPECT_TRUE(terminal.signaled() && terminal.term_signal() == sig) << terminal.status_text();
        EXPECT_EQ(terminal.output(), typical_lines + typical_prompt + "2\r\n");
        EXPECT_EQ(terminal.termios_changes(), "");
    }
}

TEST(LineMode, StoppedAndContinuedShowsThePromptAgain)
{
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = {"ACCESSIBLE=1"};
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, typical_prompt));
    terminal.send("3\x7f"
                  "2");
    ASSERT_TRUE(read_until(terminal, 0, "\b \b2"));
    terminal.signal(SIGTSTP);
    ASSERT_TRUE(terminal.wait_stopped(5000)) << terminal.status_text();
    read_for(terminal, 200);
    EXPECT_EQ(terminal.termios_changes(), "");
    EXPECT_EQ(terminal.output(), typical_lines + typical_prompt + "3\b \b2\r\n");
    size_t continued = terminal.output().size();
    terminal.signal(SIGCONT);
    ASSERT_TRUE(read_until(terminal, continued, typical_prompt + "3\b \b2"));
    ASSERT_TRUE(answered(terminal, "\r")) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 2);
    EXPECT_EQ(terminal.output().substr(continued), typical_prompt + "3\b \b2\r\n");
}

// Without a terminal nothing is written anywhere, and the answers come
// line by line from standard input.
TEST(LineMode, WithoutATerminalAnswersComeFromStandardInput)
{
    const struct {
        std::string keys;
        int code;
    } cases[] = {
        {"2\n", 2}, {"\n", 1}, {"9\n3\n", 3}, {"x\n", 0}, {"", 0}, {"\x1b", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        Detached how;
        how.close_input_after_keys = true;
        how.timeout_ms = 10000;
        std::vector<std::string> argv = {"/usr/bin/env", "ACCESSIBLE=1"};
        for (const std::string& word : pickmenu_command(typical_menu_args()))
            argv.push_back(word);
        DetachedRun r = run_without_terminal(argv, c.keys, how);
        ASSERT_TRUE(r.finished);
        ASSERT_TRUE(r.ending.exited);
        EXPECT_EQ(r.ending.exit_code, c.code);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
    }
}

// What ACCESSIBLE's value says, and a TERM that tells nothing: the box, as
// ever, byte for byte as the program sent it before the line mode existed.
std::string box_bytes()
{
    std::ifstream in(TYPICAL_MENU_BYTES, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct BoxCase {
    const char* name;
    std::vector<std::string> environment;
};

const BoxCase box_cases[] = {
    {"AccessibleUnset", {}},
    {"AccessibleEmpty", {"ACCESSIBLE="}},
    {"AccessibleZero", {"ACCESSIBLE=0"}},
    {"AccessibleFalse", {"ACCESSIBLE=false"}},
    {"AccessibleFALSE", {"ACCESSIBLE=FALSE"}},
    {"TermUnset", {"TERM"}},
    {"TermEmpty", {"TERM="}},
    {"TermWithoutAnEntry", {"TERM=no-such-terminal"}},
};

void PrintTo(const BoxCase& c, std::ostream* out)
{
    *out << c.name;
}

class BoxKept : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxKept, SendsTheSameBytesAsEver)
{
    const std::string expected = box_bytes();
    ASSERT_FALSE(expected.empty()) << TYPICAL_MENU_BYTES;
    PtyTerminal terminal;
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = GetParam().environment;
    terminal.start(launch);
    ASSERT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell));
    settle(terminal);
    terminal.send("\x1b[B");
    ASSERT_TRUE(menu_shows(terminal, typical_menu(2), blank_cell));
    settle(terminal);
    EXPECT_TRUE(ends_with(terminal, "\r", 2));
    EXPECT_EQ(terminal.output(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxKept, ::testing::ValuesIn(box_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
