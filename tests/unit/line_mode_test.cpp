#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/entry.h"
#include "input/scan_codes.h"
#include "screen/text.h"
#include "tests/unit/draw.h"
#include "tests/unit/fake_environment.h"
#include "tests/unit/fake_keyboard.h"
#include "tests/unit/fake_lines.h"
#include "tests/unit/fake_screen.h"
#include "tests/unit/program_run.h"

namespace {

std::string extended(int scan_code)
{
    return std::string(1, '\0') + static_cast<char>(scan_code);
}

std::string f(int k)
{
    return extended(scan::f1 + k - 1);
}

const std::string down = extended(scan::down), up = extended(scan::up);

std::string prompt(int options)
{
    return "Choose 1 to " + std::to_string(options) + ": ";
}

std::string help(int default_option, const std::string& time = " Time limit: 5 minutes.")
{
    return "Enter alone takes " + std::to_string(default_option) + ", Option" +
           std::to_string(default_option) + ". Type q to cancel." + time + "\r\n";
}

// The lines of a menu of `options` options called Option1, Option2...
std::string menu_lines(int options, int default_option = 1,
                       const std::string& time = " Time limit: 5 minutes.")
{
    std::string lines = "Title\r\n";
    for (int k = 1; k <= options; ++k)
        lines += std::to_string(k) + ". Option" + std::to_string(k) + "\r\n";
    return lines + help(default_option, time) + prompt(options);
}

// The line the cursor stood on when the menu ended: a braille display's line.
std::string last_line(const std::string& written)
{
    std::string text = written.substr(0, written.size() - 2);
    return text.substr(text.rfind('\n') + 1);
}

class LineMode : public ::testing::Test {
protected:
    void SetUp() override { fake_environment::clear(); }
    void TearDown() override
    {
        fake_lines::reset(false);
        fake_environment::clear();
    }

    // The whole program over the fakes, lines wanted.
    int run(int options, const std::string& keys, bool keys_end = false)
    {
        fake_lines::reset(true);
        return run_program(options, keys, keys_end);
    }
};

std::string wrong(const std::string& answer, int options = 3)
{
    return answer + " is not 1 to " + std::to_string(options) + ". " + prompt(options);
}

// What follows the menu's lines, for the keys typed, the status, and the
// line the cursor ends on.
TEST_F(LineMode, AnswersAndTheirExitCodes)
{
    const std::string p = prompt(3);
    const std::string ctrl_at = extended(scan::ctrl_at);
    struct Case {
        const char* name;
        int options;
        std::string keys;
        int status;
        std::string after_menu;
        std::string cursor_line;
    } cases[] = {
        {"a number", 3, "2\r", 2, "2\r\n", p + "2"},
        {"the last", 3, "3\r", 3, "3\r\n", p + "3"},
        {"two digits", 10, "10\r", 10, "10\r\n", prompt(10) + "10"},
        {"a leading zero", 3, "02\r", 2, "02\r\n", p + "02"},
        {"blanks around", 3, " 2 \r", 2, " 2 \r\n", p + " 2 "},
        {"empty Enter takes option 1", 3, "\r", 1, "\r\n", p},
        {"only blanks are empty", 3, "  \r", 1, "  \r\n", p + "  "},
        {"LF ends an answer too", 3, "3\n", 3, "3\r\n", p + "3"},
        {"beyond the count", 3, "4\r2\r", 2, "4\r\n" + wrong("4") + "2\r\n", wrong("4") + "2"},
        {"0 is no option", 3, "0\r1\r", 1, "0\r\n" + wrong("0") + "1\r\n", wrong("0") + "1"},
        {"11 of 10", 10, "11\r1\r", 1, "11\r\n" + wrong("11", 10) + "1\r\n", wrong("11", 10) + "1"},
        {"a letter", 3, "b\r3\r", 3, "b\r\n" + wrong("b") + "3\r\n", wrong("b") + "3"},
        {"two numbers", 3, "1 2\r3\r", 3, "1 2\r\n" + wrong("1 2") + "3\r\n", wrong("1 2") + "3"},
        {"the wrong answer told without its blanks", 3, " 7 \r\r", 1,
         " 7 \r\n" + wrong("7") + "\r\n", wrong("7")},
        // A CR LF is one line end: the LF does not take the default.
        {"CR LF after a wrong answer", 3, "x\r\n2\r\n", 2, "x\r\n" + wrong("x") + "2\r\n",
         wrong("x") + "2"},
        {"two CRs are two Enters", 3, "x\r\r", 1, "x\r\n" + wrong("x") + "\r\n", wrong("x")},
        {"wrong twice", 3, "5\r6\r1\r", 1, "5\r\n" + wrong("5") + "6\r\n" + wrong("6") + "1\r\n",
         wrong("6") + "1"},
        {"Backspace corrects", 3, "3\b2\r", 2, "3\b \b2\r\n", p + "3\b \b2"},
        {"DEL is Backspace", 3,
         "3\x7f"
         "1\r",
         1, "3\b \b1\r\n", p + "3\b \b1"},
        {"Backspace at nothing", 3,
         "\b\x7f"
         "2\r",
         2, "2\r\n", p + "2"},
        {"Backspace to empty", 3, "3\b\r", 1, "3\b \b\r\n", p + "3\b \b"},
        {"Backspace takes back a wrong key", 3, "x\b2\r", 2, "x\b \b2\r\n", p + "x\b \b2"},
        // Every key that is neither a digit nor a blank makes the answer
        // wrong, shown as '?' where it is no printable ASCII.
        {"a full-width digit", 3, "\xef\xbc\x92\r1\r", 1, "?\r\n" + wrong("?") + "1\r\n",
         wrong("?") + "1"},
        {"an Arabic-Indic digit", 3, "\xd9\xa2\r1\r", 1, "?\r\n" + wrong("?") + "1\r\n",
         wrong("?") + "1"},
        {"an accented letter and a digit", 3,
         "\xc3\xa9"
         "2\r1\r",
         1, "?2\r\n" + wrong("?2") + "1\r\n", wrong("?2") + "1"},
        {"one Backspace takes a whole character", 3, "\xe2\x82\xac\b2\r", 2, "?\b \b2\r\n",
         p + "?\b \b2"},
        {"Ctrl-A", 3, "\x01\r1\r", 1, "?\r\n" + wrong("?") + "1\r\n", wrong("?") + "1"},
        {"a tab", 3, "\t2\r1\r", 1, "?2\r\n" + wrong("?2") + "1\r\n", wrong("?2") + "1"},
        {"NUL", 3, ctrl_at + "\r1\r", 1, "?\r\n" + wrong("?") + "1\r\n", wrong("?") + "1"},
        {"Up before Enter", 3, up + "\r1\r", 1, "?\r\n" + wrong("?") + "1\r\n", wrong("?") + "1"},
        {"cursor keys and a digit", 3, down + down + up + "2\r3\r", 3,
         "???2\r\n" + wrong("???2") + "3\r\n", wrong("???2") + "3"},
        {"F4 of 3", 3, f(4) + "\r2\r", 2, "?\r\n" + wrong("?") + "2\r\n", wrong("?") + "2"},
        {"Ctrl-D amid an answer", 3, "2\x04\r3\r", 3, "2?\r\n" + wrong("2?") + "3\r\n",
         wrong("2?") + "3"},
        {"q cancels", 3, "q\r", -1, "q\r\n", p + "q"},
        {"Q cancels", 3, "Q\r", -1, "Q\r\n", p + "Q"},
        {"q with blanks", 3, " q \r", -1, " q \r\n", p + " q "},
        {"q after a wrong answer", 3, "9\rq\r", -1, "9\r\n" + wrong("9") + "q\r\n",
         wrong("9") + "q"},
        {"qq is wrong", 3, "qq\rq\r", -1, "qq\r\n" + wrong("qq") + "q\r\n", wrong("qq") + "q"},
        {"q and a number", 3, "q2\r2\r", 2, "q2\r\n" + wrong("q2") + "2\r\n", wrong("q2") + "2"},
        {"Escape", 3, "\x1b", -1, "\r\n", p},
        {"Escape amid an answer", 3, "2\x1b", -1, "2\r\n", p + "2"},
        {"F3", 3, f(3), 3, "\r\n", p},
        {"F10 of 10", 10, f(10), 10, "\r\n", prompt(10)},
        {"Ctrl-D", 3, "\x04", 0, "\r\n", p},
        {"Ctrl-Z", 3, "\x1a", 0, "\r\n", p},
        // Kept up to 64 characters; what does not fit is not echoed, and
        // makes the answer wrong until Backspace takes it back.
        {"a long answer", 3, std::string(64, ' ') + "2\r1\r", 1,
         std::string(64, ' ') + "\r\n" + wrong("...") + "1\r\n", wrong("...") + "1"},
        {"a long answer taken back", 3, std::string(64, ' ') + "2\b\r", 1,
         std::string(64, ' ') + "\r\n", p + std::string(64, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.options, c.keys), c.status);
        EXPECT_EQ(fake_lines::written(), menu_lines(c.options) + c.after_menu);
        EXPECT_EQ(last_line(fake_lines::written()), c.cursor_line);
        EXPECT_EQ(fake_screen::calls(), 0) << "the screen's cells were touched";
        EXPECT_EQ(fake_keyboard::standard_output(), "");
    }
}

// An answer file's byte order mark is no key: UTF-8's, and UTF-16LE's
// with the NUL of each character, which POSIX reads as Ctrl-@.
TEST_F(LineMode, AByteOrderMarkIsNoKey)
{
    const std::string ctrl_at("\0\x03", 2);
    const struct {
        const char* name;
        std::string keys;
        int status;
    } cases[] = {
        {"UTF-8",
         "\xEF\xBB\xBF"
         "2\r",
         2},
        {"UTF-16LE",
         "\xFF\xFE"
         "2" +
             ctrl_at + "\r" + ctrl_at + "\n" + ctrl_at,
         2},
        {"UTF-16LE, Enter alone", "\xFF\xFE\r" + ctrl_at, 1},
        {"a mark later is typed", "2\xEF\xBB\xBF\r", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(3, c.keys, true), c.status);
    }
}

// The end of input ends the menu; an answer it cuts off without a line
// end counts as submitted.
TEST_F(LineMode, EndOfInputEndsTheMenu)
{
    struct Case {
        std::string keys;
        int status;
        std::string after_menu;
    } cases[] = {
        {"", 0, "\r\n"},
        {"2", 2, "2\r\n"},
        {" 3 ", 3, " 3 \r\n"},
        {"  ", 1, "  \r\n"},  // as Enter on blanks: the highlighted option
        {"9", 0, "9\r\n"},    // no option: nothing to choose
        {"9\r", 0, "9\r\n" + wrong("9") + "\r\n"},
        {"2\r\n", 2, "2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        EXPECT_EQ(run(3, c.keys, true), c.status);
        EXPECT_EQ(fake_lines::written(), menu_lines(3) + c.after_menu);
        EXPECT_EQ(fake_keyboard::now(), 1000);  // not one second waited
    }
}

const std::string time_up = "\r\nTime is up.\r\n";

// Keys typed at the seconds given, counted from the start reading.
struct TimedRun {
    const char* name;
    std::vector<std::pair<int32_t, std::string>> keys_at;
    int status;
    std::string after_menu;
    int32_t ended_at;
};

// The whole program over the fakes, lines wanted and the clock at 7000.
void expect_timed_run(const TimedRun& run, const std::string& time = " Time limit: 5 minutes.")
{
    SCOPED_TRACE(run.name);
    fake_screen::reset();
    fake_keyboard::reset(7000);
    fake_lines::reset(true);
    for (const auto& key : run.keys_at)
        fake_keyboard::type_after(key.first, key.second);
    std::vector<std::string> words = {"pickmenu", "12",      "40",      "1",      "14",
                                      "Title",    "Option1", "Option2", "Option3"};
    std::vector<char*> argv = pointers_to(words);
    EXPECT_EQ(pickmenu_main(static_cast<int>(argv.size()), argv.data()), run.status);
    EXPECT_EQ(fake_lines::written(), menu_lines(3, 1, time) + run.after_menu);
    EXPECT_EQ(fake_keyboard::now(), 7000 + run.ended_at);
}

// The deadline comes before the keyboard, as in the box: an answer at 299
// seconds counts, at 300 it is not read. But each key starts the wait
// again, so that whoever is answering is not cut off.
TEST_F(LineMode, GivesUpAfterTheTimeOutWithoutAKey)
{
    const TimedRun cases[] = {
        {"no key", {}, 0, time_up, 300},
        {"an answer at 299", {{299, "2\r"}}, 2, "2\r\n", 299},
        {"an answer at 300", {{300, "2\r"}}, 0, time_up, 300},
        {"a key at 100, the answer at 399", {{100, "2"}, {399, "\r"}}, 2, "2\r\n", 399},
        {"a key at 100, the answer at 400", {{100, "2"}, {400, "\r"}}, 0, "2" + time_up, 400},
        {"keys at 100, 200 and 299",
         {{100, "2"}, {200, "\b"}, {299, "3"}},
         0,
         "2\b \b3" + time_up,
         599},
        {"a wrong answer starts it again",
         {{250, "7\r"}, {549, "1\r"}},
         1,
         "7\r\n" + wrong("7") + "1\r\n",
         549},
        {"a wrong key too", {{250, std::string(1, '\0') + char(scan::up)}}, 0, "?" + time_up, 550},
    };
    for (const TimedRun& c : cases)
        expect_timed_run(c);
}

// A script's N counts N + 1 clock seconds, the start reading's second being
// under way, from the start and again from each key; unset, 300 (above).
TEST_F(LineMode, AScriptsTimeOutOfNCountsNPlus1ClockSeconds)
{
    struct Case {
        const char* value;
        std::string said;
        int32_t seconds;  // of the clock
    } cases[] = {
        {"1", " Time limit: 1 second.", 2},
        {"5", " Time limit: 5 seconds.", 6},
        {"299", " Time limit: 299 seconds.", 300},
        {"300", " Time limit: 5 minutes.", 301},
        {"86400", " Time limit: 1440 minutes.", 86401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fake_environment::set("PICKMENU_TIMEOUT", c.value);
        const int32_t s = c.seconds;
        const TimedRun runs[] = {
            {"an answer a second before", {{s - 1, "2\r"}}, 2, "2\r\n", s - 1},
            {"an answer at the deadline", {{s, "2\r"}}, 0, time_up, s},
            {"after a key, a second before", {{1, "2"}, {s, "\r"}}, 2, "2\r\n", s},
            {"after a key, at the deadline", {{1, "2"}, {s + 1, "\r"}}, 0, "2" + time_up, s + 1},
        };
        for (const TimedRun& run : runs)
            expect_timed_run(run, c.said);
    }
}

// The time-out as the help line says it: whole minutes as minutes, else
// seconds; none without one, and then no end to the wait.
TEST_F(LineMode, SaysTheTimeOut)
{
    struct Case {
        const char* value;
        std::string said;
    } cases[] = {
        {"300", " Time limit: 5 minutes."},      {"60", " Time limit: 1 minute."},
        {"1", " Time limit: 1 second."},         {"10", " Time limit: 10 seconds."},
        {"61", " Time limit: 61 seconds."},      {"299", " Time limit: 299 seconds."},
        {"86400", " Time limit: 1440 minutes."}, {"0", ""},
        {"-5", " Time limit: 5 minutes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fake_environment::set("PICKMENU_TIMEOUT", c.value);
        fake_screen::reset();
        fake_keyboard::reset(7000);
        fake_lines::reset(true);
        fake_keyboard::type_after(100000, "2\r");
        std::vector<std::string> words = {"pickmenu", "12",      "40",      "1",      "14",
                                          "Title",    "Option1", "Option2", "Option3"};
        std::vector<char*> argv = pointers_to(words);
        int status = pickmenu_main(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(fake_lines::written().substr(0, menu_lines(3, 1, c.said).size()),
                  menu_lines(3, 1, c.said));
        EXPECT_EQ(status, c.said.empty() ? 2 : 0);
    }
}

// Enter on nothing takes the option the menu starts on, as the box's bar
// does; the help names it by number and text.
TEST_F(LineMode, EmptyEnterTakesTheStartOption)
{
    fake_environment::set("PICKMENU_DEFAULT", "2");
    EXPECT_EQ(run(3, "\r"), 2);
    EXPECT_EQ(fake_lines::written(), menu_lines(3, 2) + "\r\n");
}

TEST_F(LineMode, NotWantedTheBoxIsDrawnAndNoLineWritten)
{
    std::vector<std::string> words = {"pickmenu", "12", "40", "1", "14", "Title", "A", "B"};
    std::vector<char*> argv = pointers_to(words);
    fake_screen::reset();
    fake_keyboard::reset();
    fake_lines::reset(false);
    fake_keyboard::type("\r");
    EXPECT_EQ(pickmenu_main(static_cast<int>(argv.size()), argv.data()), 1);
    EXPECT_EQ(fake_lines::writes(), 0);
    EXPECT_TRUE(fake_screen::written(9, 36));  // the box's top-left corner
}

// A screen reader's flag asks for lines where ACCESSIBLE says nothing;
// ACCESSIBLE=0 keeps the box all the same.
TEST_F(LineMode, ScreenReaderFlagChoosesLinesUnlessAccessibleSaysNo)
{
    struct Case {
        const char* accessible;
        bool lines;
    } cases[] = {{nullptr, true}, {"", true}, {"0", false}, {"no", false}, {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accessible == nullptr ? "unset" : c.accessible);
        fake_environment::clear();
        if (c.accessible != nullptr)
            fake_environment::set("ACCESSIBLE", c.accessible);
        fake_lines::reset(false);
        fake_lines::set_screen_reader(true);
        fake_screen::reset();
        fake_keyboard::reset();
        fake_keyboard::type("\r");
        std::vector<std::string> words = {"pickmenu", "12", "40", "1", "14", "Title", "A", "B"};
        std::vector<char*> argv = pointers_to(words);
        EXPECT_EQ(pickmenu_main(static_cast<int>(argv.size()), argv.data()), 1);
        EXPECT_EQ(fake_lines::writes() > 0, c.lines);
        EXPECT_EQ(fake_screen::calls() > 0, !c.lines);
    }
}

// Texts as the box shows them, but never cut: no byte reaches the terminal
// as a control.
TEST(PlainText, ShowsEveryCharacterAsTheBoxDoesAndWhole)
{
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"ASCII", "Pick one", "Pick one"},
        {"UTF-8", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"},
        {"C0 controls as their glyphs", "a\x01\x07\x1b[31m\r\n\tb",
         "a\u263a\u2022\u2190[31m\u266a\u25d9\u25cbb"},
        {"DEL", "\x7f", "\u2302"},
        {"C1 controls",
         "\xc2\x9b"
         "1m\xc2\x85",
         "?1m?"},
        {"line separators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a?b?"},
        {"bytes that are not UTF-8", "\xff\xc3(", "\u00a0\u251c("},
        {"a combining accent with its character", "e\xcc\x81", "e\xcc\x81"},
        {"a combining accent with nothing before it", "\xcc\x81x", "x"},
        {"longer than any box", std::string(600, 'w'), std::string(600, 'w')},
        {"wide beyond any box", std::string(300, 'x') + "\xe6\x97\xa5",
         std::string(300, 'x') + "\xe6\x97\xa5"},
        // Its code point has the bit that marks a byte of a locale's own set.
        {"the last plane", "\xf4\x8f\xbb\xbf", "\xf4\x8f\xbb\xbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_lines::reset();
        write_plain_text(c.text.c_str());
        EXPECT_EQ(fake_lines::written(), c.shown);
    }
}

}  // namespace
