// The example batch file as it is shipped, on every branch. The shell drops
// the redirection of a line that CALLs a batch file or names it, so COMMAND /C
// runs it, with its output in NAME.TXT; the new shell starts with echo on, as
// at the prompt. Once more with its output on the screen, to see what shows
// there besides the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

namespace fs = std::filesystem;

struct ExampleCase {
    const char* name;
    std::vector<uint16_t> keys;
    const char* printed;
};

const ExampleCase example_cases[] = {
    {"EnterChoosesLetters", {key::enter}, "Letters chosen."},
    {"DownEnterChoosesSums", {key::down, key::enter}, "Sums chosen."},
    {"F3ChoosesGames", {key::f(3)}, "Games chosen."},
    {"EndEnterChoosesGames", {key::end, key::enter}, "Games chosen."},
    {"EscapeCancels", {key::escape}, "Cancelled."},
};

// Last in its run: FASTCLK cannot be undone.
const ExampleCase example_time_out = {"NobodyChooses", {}, "Nobody chose within five minutes."};

// Runs `batch` with each case's keys typed ahead, as NAME0, NAME1 ... for
// `prefix` NAME, its output in NAME0.TXT and so on; the first case again
// with its output on the screen, saved in NAMESHOW.SCR; then, the clock sped
// up, with no key, as NAMETIME.
template <size_t N>
DosSession run_example(const char* folder, const std::string& batch, const std::string& prefix,
                       const ExampleCase (&cases)[N], const ExampleCase& time_out)
{
    DosSession dos(folder);
    dos.copy_in(fs::path(EXAMPLES_DIR) / batch);
    auto add_example_run = [&](const std::string& name, const ExampleCase& example) {
        dos.add_keys(name, example.keys);
        dos.add("COMMAND /C " + batch + " >" + name + ".TXT");
    };
    for (size_t i = 0; i < N; ++i)
        add_example_run(run_name(prefix.c_str(), i), cases[i]);
    dos.add("SCREEN FILL");
    dos.add_keys(prefix + "SHOW", cases[0].keys);
    dos.add("COMMAND /C " + batch);
    dos.add("SCREEN SAVE " + prefix + "SHOW.SCR");
    dos.add("FASTCLK");
    add_example_run(prefix + "TIME", time_out);
    EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
    return dos;
}

const DosSession& example_session()
{
    static const DosSession session =
        run_example("example", "MENU.BAT", "E", example_cases, example_time_out);
    return session;
}

// The example's own output and nothing else: not even its ECHO OFF line.
void expect_printed(const DosSession& dos, const std::string& name, const ExampleCase& example)
{
    ASSERT_TRUE(dos.keys_typed(name));
    EXPECT_EQ(dos.file(name + ".TXT"), std::string(example.printed) + "\r\n");
}

// The screen cleared but for the menu, on rows 9 to 16, and the answer on
// the first row, where the menu left the cursor.
void expect_screen(const DosSession& dos, const std::string& name, const ExampleCase& example)
{
    ASSERT_TRUE(dos.keys_typed(name));
    Screen screen;
    ASSERT_TRUE(dos.screen(name, screen));
    EXPECT_EQ(row_text(screen, 0), example.printed);
    for (int row = 1; row < screen.rows; ++row) {
        if (row >= 9 && row <= 16)
            continue;
        EXPECT_EQ(row_text(screen, row), "") << "row " << row;
    }
    EXPECT_EQ(text_at(screen, 10, 34, 13), "\xBA Main menu \xBA");
}

class ExampleBatchFile : public ::testing::TestWithParam<size_t> {};

TEST_P(ExampleBatchFile, PrintsWhatWasChosen)
{
    expect_printed(example_session(), run_name("E", GetParam()), example_cases[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Branches, ExampleBatchFile,
                         ::testing::Range(size_t{0}, std::size(example_cases)),
                         [](const auto& info) {
                             return std::string(example_cases[info.param].name);
                         });

TEST(ExampleBatchFileTimeOut, PrintsThatNobodyChose)
{
    expect_printed(example_session(), "ETIME", example_time_out);
}

TEST(ExampleBatchFile, ShowsNothingButTheMenuAndTheAnswer)
{
    expect_screen(example_session(), "ESHOW", example_cases[0]);
}

// ---------------------------------------------------------------------------
// The example with a default and a 10-second time-out, on every way it ends.

const ExampleCase timed_cases[] = {
    {"EnterTakesTheDefault", {key::enter}, "Sums chosen."},
    {"UpEnterChoosesLetters", {key::up, key::enter}, "Letters chosen."},
    {"F3ChoosesGames", {key::f(3)}, "Games chosen."},
    {"EscapeCancels", {key::escape}, "Cancelled."},
};

// Last in its run: FASTCLK cannot be undone.
const ExampleCase timed_time_out = {
    "NobodyChooses", {}, "Nobody chose: Sums, as the default.\r\nSums chosen."};

const DosSession& timed_example_session()
{
    static const DosSession session =
        run_example("timed", "TIMED.BAT", "D", timed_cases, timed_time_out);
    return session;
}

class TimedExampleBatchFile : public ::testing::TestWithParam<size_t> {};

TEST_P(TimedExampleBatchFile, PrintsWhatWasChosen)
{
    expect_printed(timed_example_session(), run_name("D", GetParam()), timed_cases[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Branches, TimedExampleBatchFile,
                         ::testing::Range(size_t{0}, std::size(timed_cases)), [](const auto& info) {
                             return std::string(timed_cases[info.param].name);
                         });

TEST(TimedExampleBatchFileTimeOut, TakesTheDefault)
{
    expect_printed(timed_example_session(), "DTIME", timed_time_out);
}

TEST(TimedExampleBatchFile, ShowsNothingButTheMenuAndTheAnswer)
{
    expect_screen(timed_example_session(), "DSHOW", timed_cases[0]);
}

}  // namespace
