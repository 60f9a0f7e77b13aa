#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/entry.h"
#include "input/scan_codes.h"
#include "menu/line_mode.h"
#include "screen/text.h"
#include "tests/unit/draw.h"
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

std::string prompt(int options, int default_option)
{
    return "Choose 1 to " + std::to_string(options) + " (Enter takes " +
           std::to_string(default_option) + ", Escape cancels): ";
}

// The lines of a menu of `options` options called Option1, Option2...
std::string menu_lines(int options, int default_option = 1)
{
    std::string lines = "Title\r\n";
    for (int k = 1; k <= options; ++k)
        lines += std::to_string(k) + ". Option" + std::to_string(k) + "\r\n";
    return lines + prompt(options, default_option);
}

class LineMode : public ::testing::Test {
protected:
    void TearDown() override { fake_lines::reset(false); }

    // The whole program over the fakes, lines wanted.
    int run(int options, const std::string& keys, bool keys_end = false)
    {
        fake_lines::reset(true);
        return run_program(options, keys, keys_end);
    }
};

// What follows the menu's lines, for the keys typed, and the status.
TEST_F(LineMode, AnswersAndTheirExitCodes)
{
    const std::string again = "Type a number from 1 to 3.\r\n" + prompt(3, 1);
    struct Case {
        const char* name;
        int options;
        std::string keys;
        int status;
        std::string after_menu;
    } cases[] = {
        {"a number", 3, "2\r", 2, "2\r\n"},
        {"the last", 3, "3\r", 3, "3\r\n"},
        {"two digits", 10, "10\r", 10, "10\r\n"},
        {"a leading zero", 3, "02\r", 2, "02\r\n"},
        {"blanks around", 3, " 2 \r", 2, " 2 \r\n"},
        {"empty Enter takes option 1", 3, "\r", 1, "\r\n"},
        {"only blanks are empty", 3, "  \r", 1, "  \r\n"},
        {"LF ends an answer too", 3, "3\n", 3, "3\r\n"},
        {"beyond the count", 3, "4\r2\r", 2, "4\r\n" + again + "2\r\n"},
        {"0 is no option", 3, "0\r1\r", 1, "0\r\n" + again + "1\r\n"},
        {"11 of 10", 10, "11\r1\r", 1,
         "11\r\nType a number from 1 to 10.\r\n" + prompt(10, 1) + "1\r\n"},
        {"a letter", 3, "b\r3\r", 3, "b\r\n" + again + "3\r\n"},
        {"two numbers", 3, "1 2\r3\r", 3, "1 2\r\n" + again + "3\r\n"},
        // A CR LF is one line end: the LF does not take the default.
        {"CR LF after a wrong answer", 3, "x\r\n2\r\n", 2, "x\r\n" + again + "2\r\n"},
        {"two CRs are two Enters", 3, "x\r\r", 1, "x\r\n" + again + "\r\n"},
        {"Backspace corrects", 3, "3\b2\r", 2, "3\b \b2\r\n"},
        {"DEL is Backspace", 3,
         "3\x7f"
         "1\r",
         1, "3\b \b1\r\n"},
        {"Backspace at nothing", 3,
         "\b\x7f"
         "2\r",
         2, "2\r\n"},
        {"Backspace to empty", 3, "3\b\r", 1, "3\b \b\r\n"},
        {"Escape", 3, "\x1b", -1, "\r\n"},
        {"Escape amid an answer", 3, "2\x1b", -1, "2\r\n"},
        {"F3", 3, f(3), 3, "\r\n"},
        {"F10 of 10", 10, f(10), 10, "\r\n"},
        {"F4 of 3 does nothing", 3, f(4) + "\r", 1, "\r\n"},
        {"cursor keys do nothing", 3, down + down + up + "\r", 1, "\r\n"},
        {"Ctrl-D", 3, "\x04", 0, "\r\n"},
        {"Ctrl-Z", 3, "\x1a", 0, "\r\n"},
        {"Ctrl-D amid an answer does nothing", 3, "2\x04\r", 2, "2\r\n"},
        {"other controls do nothing", 3,
         "\t\x01"
         "2\r",
         2, "2\r\n"},
        {"bytes beyond ASCII do nothing", 3,
         "\xc3\xa9"
         "2\r",
         2, "2\r\n"},
        // What does not fit is neither kept nor echoed.
        {"a long answer", 3, "1234567890\r1\r", 1, "12345678\r\n" + again + "1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.options, c.keys), c.status);
        EXPECT_EQ(fake_lines::written(), menu_lines(c.options) + c.after_menu);
        EXPECT_EQ(fake_screen::calls(), 0) << "the screen's cells were touched";
        EXPECT_EQ(fake_keyboard::standard_output(), "");
    }
}

TEST_F(LineMode, EndOfInputEndsWithZero)
{
    const std::string again = "Type a number from 1 to 3.\r\n" + prompt(3, 1);
    struct Case {
        std::string keys;
        std::string after_menu;
    } cases[] = {
        {"", "\r\n"},
        {"2", "2\r\n"},  // not submitted
        {"9\r", "9\r\n" + again + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        EXPECT_EQ(run(3, c.keys, true), 0);
        EXPECT_EQ(fake_lines::written(), menu_lines(3) + c.after_menu);
        EXPECT_EQ(fake_keyboard::now(), 1000);  // not one second waited
    }
}

// The deadline as in the box: an answer at 299 seconds counts, at 300 it
// is not read, and keys do not put it off.
TEST_F(LineMode, GivesUpAfter300Seconds)
{
    struct Case {
        std::vector<std::pair<int32_t, std::string>> keys_at;
        int status;
        std::string after_menu;
    } cases[] = {
        {{}, 0, "\r\n"},
        {{{299, "2\r"}}, 2, "2\r\n"},
        {{{300, "2\r"}}, 0, "\r\n"},
        {{{100, "2"}, {200, "\b"}, {299, "3"}}, 0, "2\b \b3\r\n"},
    };
    for (const Case& c : cases) {
        fake_screen::reset();
        fake_keyboard::reset(7000);
        fake_lines::reset(true);
        for (const auto& key : c.keys_at)
            fake_keyboard::type_after(key.first, key.second);
        std::vector<std::string> words = {"pickmenu", "12",      "40",      "1",      "14",
                                          "Title",    "Option1", "Option2", "Option3"};
        std::vector<char*> argv = pointers_to(words);
        EXPECT_EQ(pickmenu_main(static_cast<int>(argv.size()), argv.data()), c.status);
        EXPECT_EQ(fake_lines::written(), menu_lines(3) + c.after_menu);
        EXPECT_LE(fake_keyboard::now(), 7300);
    }
}

// Enter on nothing takes the option the menu starts on, as the box's bar
// does; the prompt names it.
TEST_F(LineMode, EmptyEnterTakesTheStartOption)
{
    std::vector<std::string> words = {"pickmenu", "12",      "40",      "1",      "14",
                                      "Title",    "Option1", "Option2", "Option3"};
    std::vector<char*> argv = pointers_to(words);
    PopupLayout popup;
    compute_layout(popup, static_cast<int>(argv.size()), argv.data());
    ScriptSettings settings;
    settings.default_option = 2;
    fake_keyboard::reset();
    fake_lines::reset(true);
    fake_keyboard::type("\r");
    EXPECT_EQ(answer_by_lines(popup, settings, argv.data() + title_argument), 2);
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
