#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/entry.h"
#include "select/key_tables.h"
#include "tests/draw.h"
#include "tests/fake_keyboard.h"
#include "tests/fake_screen.h"
#include "tests/key_cases.h"
#include "tests/program_run.h"
#include "tests/usage_text.h"

namespace {

const std::string up = pc_key_bytes("Up"), down = pc_key_bytes("Down");
const std::string enter = pc_key_bytes("Enter");

// Which option rows show the bar (attribute with swapped halves).
std::vector<int> bar_rows(int options)
{
    // Collects every row with the bar, so a missing bar or a second one left behind fails the
    // comparison, not just a wrong position. With 3 options top is 12 - 7 / 2 = 9, which puts the
    // options on rows 12, 13 and 14; with 4 it is 8, and they start at row 11.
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

// The limit counts from the start of the menu, and key presses don't extend it. 29 Down keys
// arrive, the last at 290 seconds, yet the clock stops at exactly 5000 + 300. The start other than
// zero shows that elapsed time counts, not the clock's own value.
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

// Pins the boundary to the second: Enter at 300 is too late and gives status 0, while at 299 it
// still picks option 1, where the bar starts.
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
// The bar and the texts come after the box: the run's first cell is the
// box's (screen/cells.h).
TEST(Selection, TheRunsFirstCellIsTheBoxs)
{
    run_program(3, pc_key_bytes("F1"));
    EXPECT_EQ(fake_screen::first_attribute(), 0x1E);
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

TEST(Usage, WrongCountsWriteTheTextAndDrawNothing)
{
    const std::string usage = usage_text();
    // usage_text() gives an empty string if its file can't be opened. The fixed size stops the
    // test there, before an empty output could match it.
    ASSERT_EQ(usage.size(), 113u);
    // A valid call has 8 to 16 words: the program name, five arguments and 2 to 10 options. 7 and
    // 17 lie just outside that range.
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
    // Tries every bar position for every count. The second byte matters only after a zero, so
    // other first bytes take one pass: 54 positions times 511 keys.
    for (int count = 2; count <= 10; ++count)
        for (int selected = 1; selected <= count; ++selected)
            for (int first = 0; first < 256; ++first)
                for (int scan = 0; scan < (first == 0 ? 256 : 1); ++scan) {
                    KeyEffect e =
                        key_effect(static_cast<uint8_t>(first), static_cast<uint8_t>(scan),
                                   static_cast<uint8_t>(count), static_cast<int16_t>(selected));
                    // When the menu ends, the value is the exit status, with -1 for Escape;
                    // otherwise it is the new bar position, which must never leave the options.
                    if (e.ends)
                        ASSERT_TRUE(e.value == -1 || (e.value >= 1 && e.value <= count));
                    else
                        ASSERT_TRUE(e.value >= 1 && e.value <= count);
                }
}

}  // namespace
