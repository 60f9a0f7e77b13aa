#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/entry.h"
#include "select/key_tables.h"
#include "select/scan_codes.h"
#include "tests/draw.h"
#include "tests/fake_keyboard.h"
#include "tests/fake_screen.h"
#include "tests/program_run.h"
#include "tests/usage_text.h"

namespace {

std::string extended(int scan_code)
{
    return std::string(1, '\0') + static_cast<char>(scan_code);
}

const std::string up = extended(scan::up), down = extended(scan::down);
const std::string home = extended(scan::home), end = extended(scan::end);
const std::string page_up = extended(scan::page_up), page_down = extended(scan::page_down);
const std::string left = extended(scan::left), right = extended(scan::right);
const std::string insert = extended(scan::insert), del = extended(scan::del);
const std::string enter = "\r", escape = "\x1B";

std::string f(int k)
{
    return extended(scan::f1 + k - 1);
}

std::string shift_f(int k)  // as the PC sends Shift-F1 to F10
{
    return extended(scan::shift_f1 + k - 1);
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

TEST(Selection, KeysAndTheirExitCodes)
{
    struct Case {
        int options;
        std::string keys;
        int status;
        int bar;  // the option that shows the bar at the end
    } cases[] = {
        {3, enter, 1, 1},
        {3, down + enter, 2, 2},
        {3, up + enter, 3, 3},                  // wraps to the last
        {3, down + down + down + enter, 1, 1},  // and back to the first
        {3, end + enter, 3, 3},
        {3, page_down + home + enter, 1, 1},
        {3, page_down + page_up + enter, 1, 1},
        {3, page_down + page_down + enter, 3, 3},  // already there: nothing changes
        {4, "3" + enter, 4, 4},                    // digit d is option d + 1
        {4, "4" + f(5) + enter, 1, 1},             // beyond the count: nothing
        {4, f(4), 4, 1},                           // chosen without moving the bar
        {3, f(3), 3, 1},
        {2, f(1), 1, 1},
        {2, f(2), 2, 1},
        {2, f(3) + "2" + "0" + enter, 1, 1},
        {10, "9" + enter, 10, 10},
        {10, f(10), 10, 1},
        {3, escape, -1, 1},
        {3, down + escape, -1, 2},
        {3, left + right + insert + del + "x" + enter, 1, 1},
        {3, shift_f(1) + shift_f(2) + enter, 1, 1},
        {3, std::string(1, '\0') + '\x03' + enter, 1, 1},  // Ctrl-@
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        EXPECT_EQ(run_program(c.options, c.keys), c.status);
        EXPECT_EQ(bar_rows(c.options), std::vector<int>{c.bar});
        EXPECT_EQ(fake_screen::cursor_row(), 0);
        EXPECT_EQ(fake_screen::cursor_col(), 0);
    }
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
    for (int count = 2; count <= 10; ++count)
        for (int selected = 1; selected <= count; ++selected)
            for (int first = 0; first < 256; ++first)
                for (int scan = 0; scan < (first == 0 ? 256 : 1); ++scan) {
                    KeyEffect e =
                        key_effect(static_cast<uint8_t>(first), static_cast<uint8_t>(scan),
                                   static_cast<uint8_t>(count), static_cast<int16_t>(selected));
                    if (e.ends)
                        ASSERT_TRUE(e.value == -1 || (e.value >= 1 && e.value <= count));
                    else
                        ASSERT_TRUE(e.value >= 1 && e.value <= count);
                }
}

}  // namespace
