// The box at several places and in several colours, with the bar on the
// option that the keys leave it on.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

// Compares the screens and exit codes that the DOS menu leaves with the expected ones. The first
// test to ask starts one DOS session, which runs each menu of the table and then a batch file that
// branches on the choice; after that the tests only look up results by run name. The box here
// stands before the table because two entries copy it.
const std::vector<Painted> go_a_b_box = painted_rows(worked_picture("GoAB"));

// In the last two tails the third and fourth numbers make the attribute: 1 and 15 give 1 * 16 + 15
// = 0x1F, 7 and 7 give 0x77.
const DrawingExample drawing_examples[] = {
    worked("TYPICAL", "Typical"),
    worked("MENU", "MenuYesNo"),
    worked("GO", "GoAB"),
    worked("TITLE", "OddWidth"),
    worked("WRAPCOL", "LeftBorderOnColumn255"),
    worked("WRAPROW", "TopOnRow254"),
    // The bar moves on and option 1 gets the box's attribute back.
    {"ATTR1F", "12 40 1 15 Go A B", {key::down, key::escape}, 255, 0x1F, go_a_b_box, {13, 38, 5}},
    // Equal halves: the bar does not show, the keys still work.
    {"ATTR77", "12 40 7 7 Go A B", {key::down, key::enter}, 2, 0x77, go_a_b_box, {13, 38, 5}},
};

// IF ERRORLEVEL n holds for an exit code of n or more, so the checks go from the highest down.
// Exit code 2 fails those for 255, 4 and 3 and goes to BETA; with 1 checked first it would go to
// ALPHA.
const char* const pick_one_batch[] = {
    "SCREEN FILL",
    "PUSHKEYS 5000 1C0D",
    "PICKMENU 12 40 1 14 \"Pick one\" Alpha Beta Gamma",
    "IF ERRORLEVEL 255 GOTO ESCAPED",
    "IF ERRORLEVEL 4 GOTO OTHER",
    "IF ERRORLEVEL 3 GOTO GAMMA",
    "IF ERRORLEVEL 2 GOTO BETA",
    "IF ERRORLEVEL 1 GOTO ALPHA",
    ":OTHER",
    "ECHO other>BRANCH.TXT",
    "GOTO PICKED",
    ":ESCAPED",
    "ECHO escaped>BRANCH.TXT",
    "GOTO PICKED",
    ":ALPHA",
    "ECHO Alpha>BRANCH.TXT",
    "GOTO PICKED",
    ":BETA",
    "ECHO Beta>BRANCH.TXT",
    "GOTO PICKED",
    ":GAMMA",
    "ECHO Gamma>BRANCH.TXT",
    ":PICKED",
    "SCREEN SAVE PICKONE.SCR",
};

const DosSession& drawing_session()
{
    static const DosSession session = [] {
        DosSession dos("drawing");
        for (const DrawingExample& example : drawing_examples)
            dos.add_menu_run(example.name, example.tail, example.keys);
        for (const char* line : pick_one_batch)
            dos.add(line);
        // EXPECT, since ASSERT cannot be used in a lambda that returns a value.
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class Drawing : public ::testing::TestWithParam<DrawingExample> {};

TEST_P(Drawing, LeavesTheScreenAsTheExampleGivesIt)
{
    const DrawingExample& example = GetParam();
    const DosSession& dos = drawing_session();
    ASSERT_TRUE(dos.keys_typed(example.name));
    EXPECT_EQ(dos.exit_code(example.name), example.exit_code);
    Screen screen{};
    ASSERT_TRUE(dos.screen(example.name, screen));
    std::string wrong = differences(expected_screen(example), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Examples, Drawing, ::testing::ValuesIn(drawing_examples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchFile, BranchesOnTheChoiceOfBeta)
{
    const DosSession& dos = drawing_session();
    EXPECT_EQ(dos.file("BRANCH.TXT"), "Beta\r\n");
    // Only the screen of this example is compared; the exit code shows in the branch taken.
    DrawingExample pick_one = worked("PICKONE", "Typical");
    pick_one.bar.row += 1;  // on Beta
    Screen screen{};
    ASSERT_TRUE(dos.screen("PICKONE", screen));
    std::string wrong = differences(expected_screen(pick_one), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

}  // namespace
