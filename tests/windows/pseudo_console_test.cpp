// The program as Windows Terminal, VS Code and the OpenSSH server show it:
// in a pseudo console under wine, its VT output read back through libvterm,
// its keys typed as a terminal sends them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>

#include "tests/support/key_cases.h"
#include "tests/support/pictures.h"
#include "tests/windows/pseudo_console.h"

namespace {

// One fresh wine prefix for the whole run.
class WinePrefix : public ::testing::Environment {
public:
    void SetUp() override
    {
        char folder[] = "/tmp/pickmenu-pseudo-console.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        setenv("WINEPREFIX", (folder_ + "/prefix").c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        ASSERT_EQ(std::system("wineboot --init >/dev/null 2>&1"), 0);
    }
    void TearDown() override
    {
        // This prefix's server only.
        static_cast<void>(std::system("wineserver -k 2>/dev/null"));
        static_cast<void>(std::system(("rm -rf " + folder_).c_str()));
    }

private:
    std::string folder_;
};

const auto* const prefix = ::testing::AddGlobalTestEnvironment(new WinePrefix);

const std::string program = windows_path(PICKMENU_EXE);

std::string menu_of(int options)
{
    const char* names[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon",
                           "Zeta",  "Eta",  "Theta", "Iota",  "Kappa"};
    std::string command = program + " 12 40 1 14 \"Pick one\"";
    for (int k = 0; k < options; ++k)
        command += std::string(" ") + names[k];
    return command;
}

// Keys one at a time, as a user types them: the console takes an Escape
// that nothing follows at once as the Escape key.
void type_keys(PseudoConsole& console, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        console.type(xterm_key_bytes(name));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
}

int swapped(int attribute)
{
    return (attribute << 4 & 0xF0) | attribute >> 4;
}

// Every cell of the worked picture that the console shows otherwise, for a
// message; empty when all match. Positions wrap at 256 as the program's do,
// and those off the console are not looked at; '~' is a cell left as the
// console started it, blank in its own colours.
std::string mismatches(const PseudoConsole& console, const WorkedPicture& picture,
                       int attribute = -1)
{
    if (attribute < 0)
        attribute = picture.attribute;
    std::string found;
    for (size_t i = 0; i < picture.rows.size(); ++i) {
        int row = (picture.top + int(i)) & 0xFF;
        for (size_t k = 0; k < picture.rows[i].size() && row < console.rows(); ++k) {
            int col = (picture.left + int(k)) & 0xFF;
            if (col >= console.cols())
                continue;
            bool kept = picture.rows[i][k] == "~";
            bool bar = row == picture.bar_row && col >= picture.bar_col &&
                       col < picture.bar_col + picture.bar_cells;
            std::string glyph = kept ? " " : picture.rows[i][k];
            // The bar swaps what it finds, a kept cell's plain colours too.
            int under = kept ? 0x07 : attribute;
            int wanted = bar ? swapped(under) : under;
            ConsoleCell shown = console.cell(row, col);
            if (shown.glyph != glyph || shown.attribute != wanted)
                found += "(" + std::to_string(row) + "," + std::to_string(col) + ") shows '" +
                         shown.glyph + "' in " + std::to_string(shown.attribute) + ", not '" +
                         glyph + "' in " + std::to_string(wanted) + "\n";
        }
    }
    return found;
}

class Pictures : public ::testing::TestWithParam<size_t> {};

TEST_P(Pictures, ShowAsInTheClassicConsole)
{
    const WorkedPicture& picture = worked_pictures()[GetParam()];
    PseudoConsole console(program + " " + picture.command_line);
    console.wait_until([&] { return mismatches(console, picture).empty(); });
    EXPECT_EQ(mismatches(console, picture), "") << console.screen_text();
    type_keys(console, {"Escape"});
    EXPECT_EQ(console.wait_exit(), 255);
    // The box stays, the bar where it was.
    EXPECT_EQ(mismatches(console, picture), "") << console.screen_text();
}

INSTANTIATE_TEST_SUITE_P(Worked, Pictures, ::testing::Range(size_t{0}, worked_pictures().size()),
                         [](const auto& info) { return worked_pictures()[info.param].name; });

// The row of each option whose bar shows.
std::vector<int> options_under_bar(const PseudoConsole& console, int options)
{
    std::vector<int> found;
    int top = 12 - (options + 4) / 2;
    for (int k = 1; k <= options; ++k)
        if (console.cell(top + 2 + k, 40).attribute == 0xE1)
            found.push_back(k);
    return found;
}

class Keys : public ::testing::TestWithParam<size_t> {};

TEST_P(Keys, EndWithTheirExitCodeAndLeaveTheBar)
{
    const KeyCase& c = key_cases()[GetParam()];
    SCOPED_TRACE(c.text());
    PseudoConsole console(menu_of(c.options));
    ASSERT_TRUE(console.wait_until([&] {
        return options_under_bar(console, c.options).size() == 1;
    })) << console.screen_text();
    type_keys(console, c.keys);
    EXPECT_EQ(console.wait_exit(), c.exit_code) << console.screen_text();
    EXPECT_EQ(options_under_bar(console, c.options), std::vector<int>{c.bar})
        << console.screen_text();
}

INSTANTIATE_TEST_SUITE_P(Cases, Keys, ::testing::Range(size_t{0}, key_cases().size()),
                         [](const auto& info) {
                             return "Line" + std::to_string(key_cases()[info.param].line);
                         });

TEST(PseudoConsole, CursorWaitsOnTheChoiceAndEndsTopLeft)
{
    PseudoConsole console(menu_of(3));
    ASSERT_TRUE(console.wait_until([&] { return options_under_bar(console, 3).size() == 1; }));
    EXPECT_EQ(console.cursor(), std::make_pair(12, 38));
    type_keys(console, {"Down"});
    console.wait_until([&] { return console.cursor() == std::make_pair(13, 38); });
    EXPECT_EQ(console.cursor(), std::make_pair(13, 38));
    type_keys(console, {"Enter"});
    EXPECT_EQ(console.wait_exit(), 2);
    EXPECT_EQ(console.cursor(), std::make_pair(0, 0));
}

TEST(PseudoConsole, NoColourShowsTheBoxInTheConsolesOwnColours)
{
    PseudoConsole console(menu_of(3), {"NO_COLOR=1"});
    const WorkedPicture& typical = worked_picture("Typical");
    console.wait_until([&] { return mismatches(console, typical, 0x07).empty(); });
    EXPECT_EQ(mismatches(console, typical, 0x07), "") << console.screen_text();
    type_keys(console, {"Down", "Enter"});
    EXPECT_EQ(console.wait_exit(), 2);
}

TEST(PseudoConsole, SettingsAsInTheClassicConsole)
{
    PseudoConsole console(menu_of(3), {"PICKMENU_DEFAULT=3"});
    ASSERT_TRUE(console.wait_until([&] {
        return options_under_bar(console, 3) == std::vector<int>{3};
    })) << console.screen_text();
    type_keys(console, {"Enter"});
    EXPECT_EQ(console.wait_exit(), 3);
}

TEST(PseudoConsole, ResizedWhileWaitingTheBoxStays)
{
    PseudoConsole console(menu_of(3));
    const WorkedPicture& typical = worked_picture("Typical");
    ASSERT_TRUE(console.wait_until([&] { return mismatches(console, typical).empty(); }));
    for (auto size : {std::make_pair(30, 100), std::make_pair(20, 60)}) {
        console.resize(size.first, size.second);
        console.wait_until([&] { return mismatches(console, typical).empty(); }, 5000);
        EXPECT_EQ(mismatches(console, typical), "") << size.first << " by " << size.second << "\n"
                                                    << console.screen_text();
    }
    type_keys(console, {"Down", "Enter"});
    EXPECT_EQ(console.wait_exit(), 2);
}

TEST(PseudoConsole, LineMode)
{
    PseudoConsole console(menu_of(3), {"ACCESSIBLE=1"});
    const std::string help = "Enter alone takes 1, Alpha. Type q to cancel. Time limit: 5 minutes.";
    const std::string prompt = "Choose 1 to 3:";
    ASSERT_TRUE(console.wait_for_text(help)) << console.screen_text();
    type_keys(console, {"7", "Enter"});
    ASSERT_TRUE(console.wait_for_text("7 is not 1 to 3. " + prompt)) << console.screen_text();
    type_keys(console, {"2", "Enter"});
    EXPECT_EQ(console.wait_exit(), 2);
    EXPECT_EQ(console.screen_text().substr(0, 200),
              "Pick one\n1. Alpha\n2. Beta\n3. Gamma\n" + help + "\n" + prompt +
                  " 7\n7 is not 1 to 3. " + prompt + " 2\n" + std::string(18, '\n'))
        << console.screen_text();
}

// Wide texts in their two cells each, the frame closed after them. Not run
// by default: wine's pseudo console sends each wide character once for each
// of its two cells (and an emoji's surrogates apart), which doubles it and
// pushes the border out; --gtest_also_run_disabled_tests runs it, and shows
// the rows as they came.
TEST(PseudoConsole, DISABLED_WideTextsShowOnceWithTheFrameClosed)
{
    PseudoConsole console(program + " 12 40 1 14 メニュー 日本語 한국어 😀 ok");
    ASSERT_TRUE(console.wait_for_text("ok")) << console.screen_text();
    const std::vector<std::string> rows = {"╔══════════╗ ", "║ メニュー ║▒", "║ ───«»─── ║▒",
                                           "║  日本語  ║▒", "║  한국어  ║▒", "║    😀    ║▒",
                                           "║    ok    ║▒", "╚══════════╝▒", " ▒▒▒▒▒▒▒▒▒▒▒▒"};
    std::string shown;
    for (int r = 0; r < int(rows.size()); ++r)
        shown += console.text(8 + r, 34, 13) + "\n";
    std::string wanted;
    for (const std::string& row : rows)
        wanted += row + "\n";
    EXPECT_EQ(shown, wanted);
    type_keys(console, {"Escape"});
    EXPECT_EQ(console.wait_exit(), 255);
}

// The console's modes and output code page, as the host noted them before
// the program and after it: "input output code-page"; and the cursor after.
struct Modes {
    std::string before, after;
    std::pair<int, int> cursor{-1, -1};
};

Modes modes_noted(const std::string& file)
{
    std::ifstream noted(file);
    Modes modes;
    int col, row;
    for (std::string* line : {&modes.before, &modes.after}) {
        std::string input, output, code_page;
        if (noted >> input >> output >> code_page >> col >> row)
            *line = input + " " + output + " " + code_page;
    }
    modes.cursor = {row, col};
    return modes;
}

struct WayOut {
    const char* name;
    std::vector<std::string> environment;
    std::vector<std::string> keys;
    int exit_code;
    std::pair<int, int> cursor;  // where the console's cursor is left
};

class GivenBack : public ::testing::TestWithParam<WayOut> {};

TEST_P(GivenBack, TheConsolesModesAndCursor)
{
    const WayOut& c = GetParam();
    std::string file = std::string(testing::TempDir()) + "/pickmenu-modes-" + c.name;
    std::vector<std::string> environment = c.environment;
    environment.push_back("PSEUDO_CONSOLE_MODES=" + windows_path(file));
    PseudoConsole console(menu_of(3), environment);
    ASSERT_TRUE(console.wait_for_text("Gamma")) << console.screen_text();
    type_keys(console, c.keys);
    EXPECT_EQ(console.wait_exit(), c.exit_code) << console.screen_text();
    Modes modes = modes_noted(file);
    EXPECT_NE(modes.before, "");
    EXPECT_EQ(modes.after, modes.before);
    EXPECT_EQ(modes.cursor, c.cursor);
    EXPECT_EQ(console.cursor(), c.cursor) << console.screen_text();
    std::remove(file.c_str());
}

// ENABLE_VIRTUAL_TERMINAL_INPUT, as some hosts leave the console.
const std::string vt_input = "PSEUDO_CONSOLE_INPUT_MODE=2F7";

INSTANTIATE_TEST_SUITE_P(
    WaysOut, GivenBack,
    ::testing::Values(WayOut{"Enter", {}, {"Down", "Enter"}, 2, {0, 0}},
                      WayOut{"Escape", {}, {"Escape"}, 255, {0, 0}},
                      WayOut{"VtInputLeftOn", {vt_input}, {"Down", "Enter"}, 2, {0, 0}},
                      WayOut{"LineModeEnter", {"ACCESSIBLE=1"}, {"2", "Enter"}, 2, {6, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ThroughCmd {
    const char* name;
    std::string arguments;
    std::vector<std::string> keys;
    int exit_code;
};

class ExitCodes : public ::testing::TestWithParam<ThroughCmd> {};

TEST_P(ExitCodes, ReachCmd)
{
    const ThroughCmd& c = GetParam();
    PseudoConsole console("cmd /c " + program + " " + c.arguments);
    if (!c.keys.empty()) {
        ASSERT_TRUE(console.wait_for_text("Pick one ║")) << console.screen_text();
        type_keys(console, c.keys);
    }
    EXPECT_EQ(console.wait_exit(), c.exit_code) << console.screen_text();
}

const std::string typical_arguments = "12 40 1 14 \"Pick one\" Alpha Beta Gamma";

INSTANTIATE_TEST_SUITE_P(Cmd, ExitCodes,
                         ::testing::Values(ThroughCmd{"Enter", typical_arguments, {"Enter"}, 1},
                                           ThroughCmd{"F3", typical_arguments, {"F3"}, 3},
                                           ThroughCmd{"Escape", typical_arguments, {"Escape"}, 255},
                                           ThroughCmd{"WrongCall", "12 40 1 14 Title A", {}, 254}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
