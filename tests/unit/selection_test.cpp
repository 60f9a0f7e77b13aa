#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/entry.h"
#include "input/scan_codes.h"
#include "menu/key_tables.h"
#include "tests/support/key_cases.h"
#include "tests/support/usage_text.h"
#include "tests/unit/draw.h"
#include "tests/unit/fake_environment.h"
#include "tests/unit/fake_keyboard.h"
#include "tests/unit/fake_screen.h"
#include "tests/unit/program_run.h"

namespace {

const std::string up = pc_key_bytes("Up"), down = pc_key_bytes("Down");
const std::string home = pc_key_bytes("Home");
const std::string enter = pc_key_bytes("Enter"), escape = pc_key_bytes("Escape");

std::string f(int k)
{
    return pc_key_bytes("F" + std::to_string(k));
}

// Which option rows show the bar (attribute with swapped halves).
std::vector<int> bar_rows(int options)
{
    std::vector<int> rows;
    int top = 12 - (options + 4) / 2;
    for (int k = 1; k <= options; ++k)
        if (fake_screen::attribute(top + 2 + k, 40) == 0xE1)
            rows.push_back(k);
    return rows;
}

// The PC's codes, as the DOS keyboard and the key decoders hand them over.
TEST(Selection, KeysAndTheirExitCodes)
{
    for (const KeyCase& c : key_cases()) {
        SCOPED_TRACE(c.text());
        std::string keys;
        for (const std::string& name : c.keys)
            keys += pc_key_bytes(name);
        EXPECT_EQ(run_program(c.options, keys) & 0xFF, c.exit_code);
        EXPECT_EQ(bar_rows(c.options), std::vector<int>{c.bar});
        EXPECT_EQ(fake_screen::cursor_row(), 0);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
    }
}

// A code that only a PC keyboard sends: Ctrl-@ as 0 and 3.
TEST(Selection, CtrlAtDoesNothing)
{
    EXPECT_EQ(run_program(3, std::string(1, '\0') + '\x03' + enter), 1);
    EXPECT_EQ(bar_rows(3), std::vector<int>{1});
}

// A two-option menu whose keys arrive as the fake clock passes `keys_at`.
int run_until(int32_t start, const std::vector<std::pair<int32_t, std::string>>& keys_at)
{
    std::vector<std::string> words = {"pickmenu", "12", "40", "1", "14", "T", "a", "b"};
    std::vector<char*> argv = pointers_to(words);
    fake_screen::reset();
    fake_keyboard::reset(start);
    for (const auto& key : keys_at)
        fake_keyboard::type_after(key.first, key.second);
    return pickmenu_main(static_cast<int>(argv.size()), argv.data());
}

TEST(Selection, GivesUpAfter300SecondsWhateverIsPressed)
{
    std::vector<std::pair<int32_t, std::string>> keys;
    for (int t = 10; t < 300; t += 10)
        keys.push_back({t, down});
    EXPECT_EQ(run_until(5000, keys), 0);
    EXPECT_EQ(fake_keyboard::now(), 5300);
    EXPECT_EQ(fake_screen::cursor_row(), 0);
    EXPECT_EQ(fake_screen::cursor_col(), 0);
}

TEST(Selection, AKeyWaitingAtTheDeadlineIsNotRead)
{
    EXPECT_EQ(run_until(0, {{300, enter}}), 0);
    EXPECT_EQ(run_until(0, {{299, enter}}), 1);
}

// Input at its end: the keys read before it still count, then the menu
// gives up at once, the bar where they left it.
TEST(Selection, GivesUpAtOnceWhenTheKeysEnd)
{
    const struct {
        std::string keys;
        int status;
        int bar;
    } cases[] = {
        {"", 0, 1},
        {down, 0, 2},
        {down + down + enter, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        EXPECT_EQ(run_program(3, c.keys, true), c.status);
        EXPECT_EQ(fake_keyboard::now(), 1000);  // not one second waited
        EXPECT_EQ(bar_rows(3), std::vector<int>{c.bar});
        EXPECT_EQ(fake_screen::cursor_row(), 0);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
    }
}

TEST(Selection, TypeAheadIsHandledInOrder)
{
    EXPECT_EQ(run_program(5, down + down + up + "4" + up + enter), 4);
}

// While the menu waits the choice is marked on the first cell of the
// highlighted option's text, which is centred; the cursor itself stays
// parked at the top-left corner.
// A screen without colours tells the box from the bar by the attribute it
// is told before the first cell (screen/screen.h).
TEST(Selection, TheScreenIsToldTheBoxsAttributeFirst)
{
    run_program(3, pc_key_bytes("F1"));
    EXPECT_EQ(fake_screen::box_attribute(), 0x1E);
}

TEST(Selection, MarksTheHighlightedOptionsFirstCell)
{
    struct Case {
        std::string keys;
        int status, row, col;
    } cases[] = {
        {enter, 1, 12, 40},              // "A"
        {down + enter, 2, 13, 38},       // "Bbbbb"
        {up + enter, 3, 14, 39},         // "Cc"
        {up + down + enter, 1, 12, 40},  // back on "A"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        std::vector<std::string> words = {"pickmenu", "12", "40",    "1", "14",
                                          "Title",    "A",  "Bbbbb", "Cc"};
        std::vector<char*> argv = pointers_to(words);
        fake_screen::reset();
        fake_keyboard::reset();
        fake_keyboard::type(c.keys);
        EXPECT_EQ(pickmenu_main(static_cast<int>(argv.size()), argv.data()), c.status);
        EXPECT_EQ(fake_screen::choice_row(), c.row);
        EXPECT_EQ(fake_screen::choice_col(), c.col);
        EXPECT_EQ(fake_screen::cursor_row(), 0);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
    }
}

// The environment's settings for one run of `run` or `run_until`; none
// once the scope ends, as for every other test here.
struct Environment {
    Environment(std::initializer_list<std::pair<const char*, const char*>> variables)
    {
        fake_environment::clear();
        for (const auto& variable : variables)
            fake_environment::set(variable.first, variable.second);
    }
    ~Environment() { fake_environment::clear(); }
};

TEST(Selection, TheBarStartsOnTheDefaultOption)
{
    struct Case {
        const char* value;
        std::string keys;
        int status;
        int bar;
    } cases[] = {
        {"2", enter, 2, 2},        {"3", enter, 3, 3},
        {"3", down + enter, 1, 1},  // wraps from the last as ever
        {"2", up + enter, 1, 1},   {"2", home + enter, 1, 1},
        {"3", f(1), 1, 3},  // F-keys and digits as before
        {"2", "0" + enter, 1, 1},  {"2", escape, -1, 2},
        {"1", enter, 1, 1},        {"4", enter, 1, 1},  // beyond the count: option 1
        {"0", enter, 1, 1},        {"2x", enter, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + testing::PrintToString(c.keys));
        Environment environment{{"PICKMENU_DEFAULT", c.value}};
        EXPECT_EQ(run_program(3, c.keys), c.status);
        EXPECT_EQ(bar_rows(3), std::vector<int>{c.bar});
        EXPECT_EQ(fake_screen::cursor_row(), 0);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
    }
}

TEST(Selection, TheDefaultOptionIsMarkedWhileTheMenuWaits)
{
    Environment environment{{"PICKMENU_DEFAULT", "3"}};
    EXPECT_EQ(run_program(3, "", true), 0);  // the keys end at once: the bar as it started
    EXPECT_EQ(bar_rows(3), std::vector<int>{3});
    EXPECT_EQ(fake_screen::choice_row(), 14);
}

// A time-out of s clock seconds ends with the first reading s seconds after
// the start reading: a key that comes a second before is still read, one at
// the deadline no longer. Keys do not put it off. A script's N counts N + 1,
// the start reading's second being under way; unset, 300.
TEST(Selection, TheTimeOutEndsAfterItsSeconds)
{
    struct Case {
        const char* value;
        int32_t seconds;  // of the clock
    } cases[] = {{"1", 2}, {"5", 6}, {"300", 301}, {"86400", 86401}, {"86401", 300}, {"x", 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Environment environment{{"PICKMENU_TIMEOUT", c.value}};
        EXPECT_EQ(run_until(5000, {{c.seconds - 1, enter}}), 1);
        EXPECT_EQ(fake_keyboard::now(), 5000 + c.seconds - 1);
        EXPECT_EQ(run_until(5000, {{c.seconds, enter}}), 0);
        EXPECT_EQ(fake_keyboard::now(), 5000 + c.seconds);
        std::vector<std::pair<int32_t, std::string>> downs;
        for (int32_t t = 0; t < c.seconds; t += c.seconds / 4 + 1)
            downs.push_back({t, down});
        EXPECT_EQ(run_until(5000, downs), 0);
        EXPECT_EQ(fake_keyboard::now(), 5000 + c.seconds);
        EXPECT_EQ(fake_screen::cursor_row(), 0);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
    }
}

TEST(Selection, ATimeOutOf0NeverEnds)
{
    Environment environment{{"PICKMENU_TIMEOUT", "0"}};
    EXPECT_EQ(run_until(0, {{300, down}, {86400, down}, {1000000, enter}}), 1);
    EXPECT_EQ(fake_keyboard::now(), 1000000);
    // Input at its end still gives up, as there is nothing to wait for.
    EXPECT_EQ(run_program(3, down, true), 0);
    EXPECT_EQ(bar_rows(3), std::vector<int>{2});
}

std::string press(int row, int col)
{
    return std::string(1, '\0') + static_cast<char>(scan::mouse_press) + static_cast<char>(row) +
           static_cast<char>(col);
}

// The three-option menu's box: rows 9 to 15, columns 35 to 45, the options
// on rows 12 to 14 between the borders.
TEST(Selection, APressOnAnOptionsRowChoosesIt)
{
    struct Case {
        const char* where;
        std::string keys;
        int status;
        int bar;
    } cases[] = {
        {"option 1 at its left end", press(12, 36), 1, 1},
        {"option 2 at its right end", press(13, 44), 2, 1},
        {"option 3 in the middle", press(14, 40), 3, 1},
        {"option 3 with the bar moved", down + press(14, 40), 3, 2},
        {"left border", press(12, 35) + enter, 1, 1},
        {"right border", press(13, 45) + enter, 1, 1},
        {"title", press(10, 40) + enter, 1, 1},
        {"separator", press(11, 40) + enter, 1, 1},
        {"top border", press(9, 40) + enter, 1, 1},
        {"bottom border", press(15, 40) + enter, 1, 1},
        {"shadow", press(16, 41) + down + enter, 2, 2},
        {"outside", press(0, 0) + press(255, 255) + enter, 1, 1},
        {"bytes of other keys as its cell", press(0x0D, 0x1B) + enter, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(run_program(3, c.keys), c.status);
        EXPECT_EQ(bar_rows(3), std::vector<int>{c.bar});
        EXPECT_EQ(fake_screen::cursor_row(), 0);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
    }
}

// Rows and columns wrap as the box does: a box across the edge of the 256
// positions still takes presses on its options.
TEST(Selection, APressFindsAnOptionOfAWrappedBox)
{
    std::vector<std::string> words = {"pickmenu", "1", "2", "1", "14", "T", "a", "b"};
    std::vector<char*> argv = pointers_to(words);
    // Box 7 wide from column 255, 6 high from row 254: options on rows 1 and 2.
    for (const auto& c : std::vector<std::pair<std::string, int>>{{press(2, 0), 2},
                                                                  {press(1, 4), 1},
                                                                  {press(1, 255) + enter, 1},
                                                                  {press(1, 5) + enter, 1}}) {
        SCOPED_TRACE(testing::PrintToString(c.first));
        fake_screen::reset();
        fake_keyboard::reset();
        fake_keyboard::type(c.first);
        EXPECT_EQ(pickmenu_main(static_cast<int>(argv.size()), argv.data()), c.second);
    }
}

TEST(Usage, WrongCountsWriteTheTextAndDrawNothing)
{
    const std::string usage = usage_text();
    ASSERT_EQ(usage.size(), 113u);
    for (int argc : {1, 2, 7, 17, 30}) {
        std::vector<std::string> words(argc, "1");
        std::vector<char*> argv = pointers_to(words);
        fake_screen::reset();
        fake_keyboard::reset();
        EXPECT_EQ(pickmenu_main(argc, argv.data()), -2) << argc;
        EXPECT_EQ(fake_keyboard::standard_output(), usage);
        EXPECT_EQ(fake_screen::calls(), 0);
    }
}

TEST(KeyTables, SelectionStaysWithinTheOptions)
{
    for (bool numbered : {false, true})
        for (int count = 2; count <= 10; ++count)
            for (int selected = 1; selected <= count; ++selected)
                for (int first = 0; first < 256; ++first)
                    for (int scan = 0; scan < (first == 0 ? 256 : 1); ++scan) {
                        KeyEffect e = key_effect(
                            static_cast<uint8_t>(first), static_cast<uint8_t>(scan),
                            static_cast<uint8_t>(count), static_cast<int16_t>(selected), numbered);
                        if (e.ends)
                            ASSERT_TRUE(e.value == -1 || (e.value >= 1 && e.value <= count));
                        else
                            ASSERT_TRUE(e.value >= 1 && e.value <= count);
                    }
}

// A call of `options` options, "Title" over Option1..., centred on `row`
// and column 40 of a screen of `rows` by 80 cells; the keys typed ahead,
// then no more.
int run_on_screen(const char* row, int options, const std::string& keys, int rows = 25)
{
    std::vector<std::string> words = {"pickmenu", row, "40", "1", "14", "Title"};
    for (int k = 1; k <= options; ++k)
        words.push_back("Option" + std::to_string(k));
    std::vector<char*> argv = pointers_to(words);
    fake_screen::reset();
    fake_screen::set_size(rows, 80);
    fake_keyboard::reset();
    fake_keyboard::type(keys);
    fake_keyboard::end_keys();
    return pickmenu_main(static_cast<int>(argv.size()), argv.data());
}

// Every digit, with the options numbered and without: numbered, it chooses
// the option it is shown with at once, as that option's function key does
// (the bar stays), 0 the tenth; without, it moves the bar to the option
// after its number. Beyond the options it does nothing in either.
TEST(Selection, EveryDigitInBothModes)
{
    for (bool numbered : {false, true})
        for (int count : {2, 4, 10})
            for (char digit = '0'; digit <= '9'; ++digit) {
                SCOPED_TRACE(std::string(numbered ? "numbered " : "") + std::to_string(count) +
                             " options, digit " + digit);
                Environment environment{{"PICKMENU_NUMBERS", numbered ? "1" : "0"}};
                int named = numbered ? (digit == '0' ? 10 : digit - '0') : digit - '0' + 1;
                bool names_one = named <= count;
                EXPECT_EQ(run_program(count, std::string(1, digit) + enter), names_one ? named : 1);
                EXPECT_EQ(bar_rows(count), std::vector<int>{names_one && !numbered ? named : 1});
            }
}

// The choice is marked on the option's first cell, its digit.
TEST(Selection, TheNumberedBoxMarksTheDigit)
{
    Environment environment{{"PICKMENU_NUMBERS", "yes"}};
    EXPECT_EQ(run_program(3, down, true), 0);
    EXPECT_EQ(fake_screen::choice_row(), 13);
    EXPECT_EQ(fake_screen::choice_col(), 36);  // "2 Option2" centred on 40
    EXPECT_EQ(fake_screen::row_text(13, 36, 44), "2 Option2");
}

// PICKMENU_CURSOR=below: the box on rows 9 to 15 and its shadow on 16, the
// cursor at column 0 of row 17 at every way out, with no line feed to come.
TEST(Selection, TheCursorBelowTheShadowAtEveryWayOut)
{
    struct Case {
        const char* way;
        const char* value;
        std::string keys;
        int status, row;
    } cases[] = {
        {"Enter", "below", enter, 1, 17},
        {"Enter after a move", "below", down + enter, 2, 17},
        {"Escape", "below", escape, -1, 17},
        {"a function key", "below", f(3), 3, 17},
        {"the keys' end", "below", down, 0, 17},
        {"in capitals", "BELOW", enter, 1, 17},
        {"any other value", "belowx", enter, 1, 0},
        {"empty", "", enter, 1, 0},
        {"a number", "1", enter, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Environment environment{{"PICKMENU_CURSOR", c.value}};
        EXPECT_EQ(run_on_screen("12", 3, c.keys), c.status);
        EXPECT_EQ(fake_screen::cursor_row(), c.row);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
        EXPECT_FALSE(fake_screen::line_fed_at_end());
    }
    Environment environment{{"PICKMENU_CURSOR", "below"}, {"PICKMENU_TIMEOUT", "5"}};
    EXPECT_EQ(run_until(0, {{6, enter}}), 0);  // the time-out: box 9 to 14, shadow 15
    EXPECT_EQ(fake_screen::cursor_row(), 16);
    EXPECT_EQ(fake_screen::cursor_col(), 0);
}

// Where the box reaches the screen's last row, or would pass it, the
// cursor waits on that row and a line feed follows at the end.
TEST(Selection, TheCursorOnTheLastRowWhereTheBoxReachesTheBottom)
{
    struct Case {
        const char* where;
        const char* row;
        int rows;
        bool fit;
        int cursor_row;
        bool line_fed;
    } cases[] = {
        {"the shadow a row above the last", "12", 18, false, 17, false},
        {"the shadow on the last row", "12", 17, false, 16, true},
        {"past the bottom", "22", 25, false, 24, true},
        {"far below the screen", "200", 25, false, 24, true},
        {"moved onto the screen's bottom", "22", 25, true, 24, true},
        {"moved onto the screen's top", "1", 25, true, 8, false},
        {"wrapped past row 255", "1", 25, false, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Environment environment{{"PICKMENU_CURSOR", "below"}, {"PICKMENU_FIT", c.fit ? "1" : ""}};
        EXPECT_EQ(run_on_screen(c.row, 3, enter, c.rows), 1);
        EXPECT_EQ(fake_screen::cursor_row(), c.cursor_row);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
        EXPECT_EQ(fake_screen::line_fed_at_end(), c.line_fed);
    }
}

// PICKMENU_FIT through the whole program: the box, the texts and the bar
// where the fit put them, and the keys as ever. Unset, the box stays where
// it was called, off the bottom.
TEST(Selection, TheFittedBoxIsDrawnWhereItFits)
{
    {
        Environment environment{{"PICKMENU_FIT", "1"}};
        EXPECT_EQ(run_on_screen("22", 5, pc_key_bytes("End") + enter, 24), 5);
        // 9 rows and the shadow: rows 14 to 23.
        EXPECT_EQ(fake_screen::row_text(14, 35, 45), "╔═════════╗");
        EXPECT_EQ(fake_screen::row_text(21, 35, 45), "║ Option5 ║");
        EXPECT_EQ(fake_screen::attribute(21, 40), 0xE1);
        EXPECT_EQ(fake_screen::row_text(22, 35, 45), "╚═════════╝");
    }
    EXPECT_EQ(run_on_screen("22", 5, enter, 24), 1);
    EXPECT_EQ(fake_screen::row_text(18, 35, 45), "╔═════════╗");
    EXPECT_EQ(fake_screen::row_text(14, 35, 45), "...........");
}

}  // namespace
