// The command line: its count, and how the command tail is split.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"
#include "tests/support/usage_text.h"

namespace {

struct WrongCall {
    const char* name;
    const char* tail;
};

const WrongCall wrong_calls[] = {
    {"NoArguments", ""},
    {"OneOptionOnly", "12 40 1 14 Title Only"},
    {"ElevenOptions", "12 40 1 14 T 1 2 3 4 5 6 7 8 9 10 11"},
};

// A tail with the texts that it gives. End and Enter end each run, so the
// exit code is the number of options. The box is centred on row 12,
// column 40, which also shows how its first two numbers were read.
struct QuotingCase {
    const char* name;
    const char* tail;
    std::vector<std::string> texts;  // the title, then the options
};

const QuotingCase quoting_cases[] = {
    {"BlanksInQuotesAndAnEmptyText",
     "12 40 1 14 \"Two  words\" \"a b\" \"\"",
     {"Two  words", "a b", ""}},
    {"BackslashesBeforeQuotes",
     "12 40 1 14 x\\\"y a\\\\\"b c\" \\\\\\\"q c:\\dir\\ \"un\"quo\"ted\" \"x\"\"y\"",
     {"x\"y", "a\\b c", "\\\"q", "c:\\dir\\", "unquoted", "xy"}},
    {"NumbersInQuotesAndAQuoteLeftOpen",
     "\" 12\" 40abc 1 14 Title A \"open quote",
     {"Title", "A", "open quote"}},
    {"TabsSeparate", "12\t40\t1\t14\tTabs\tA\tB", {"Tabs", "A", "B"}},
};

// A call of 10 options in 185 bytes: DOSBox, as a shell that passes no
// CMDLINE, cuts its tail to 126, in the middle of option 7.
std::string long_tail()
{
    std::string tail = "12 40 1 14 Long";
    for (int k = 1; k <= 10; ++k)
        tail += std::string(" Option-number-") + (k < 10 ? "0" : "") + std::to_string(k);
    return tail;
}

struct LongCall {
    const char* name;
    std::string cmdline;  // SET CMDLINE= this before the call
    std::string tail;
    int option_count;
};

const std::vector<LongCall>& long_calls()
{
    static const std::vector<LongCall> calls = {
        {"WholeLineFromCmdline", "PICKMENU " + long_tail(), long_tail(), 10},
        {"ProgramsPathInCmdline", "C:\\PICKMENU.COM " + long_tail(), long_tail(), 10},
        {"NoCmdlineCutsTheTail", "", long_tail(), 7},
        {"CmdlineOfAnotherCall", "PICKMENU 12 40 1 14 Other A B C " + long_tail(), long_tail(), 7},
        {"ShortTailWinsOverCmdline", "PICKMENU 12 40 1 14 T A B C", "12 40 1 14 T A B", 2},
    };
    return calls;
}

const DosSession& command_line_session()
{
    static const DosSession session = [] {
        DosSession dos("cmdline");
        for (size_t i = 0; i < std::size(wrong_calls); ++i) {
            std::string name = run_name("U", i);
            dos.add_menu_run(name, std::string(wrong_calls[i].tail) + " >" + name + ".OUT", {});
        }
        for (size_t i = 0; i < std::size(quoting_cases); ++i)
            dos.add_menu_run(run_name("Q", i), quoting_cases[i].tail, {key::end, key::enter});
        for (size_t i = 0; i < long_calls().size(); ++i) {
            dos.add("SET CMDLINE=" + long_calls()[i].cmdline);
            dos.add_menu_run(run_name("L", i), long_calls()[i].tail, {key::end, key::enter});
        }
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class WrongCount : public ::testing::TestWithParam<size_t> {};

TEST_P(WrongCount, WritesTheUsageTextAndDrawsNothing)
{
    const DosSession& dos = command_line_session();
    std::string name = run_name("U", GetParam());
    EXPECT_EQ(dos.exit_code(name), 254);
    std::string output = dos.file(name + ".OUT");
    EXPECT_EQ(output, usage_text("\r\n"));
    EXPECT_EQ(output.size(), 117u);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    std::string wrong = differences(pattern_screen(), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Calls, WrongCount, ::testing::Range(size_t{0}, std::size(wrong_calls)),
                         [](const auto& info) {
                             return std::string(wrong_calls[info.param].name);
                         });

class Quoting : public ::testing::TestWithParam<size_t> {};

TEST_P(Quoting, SplitsTheTailIntoTheseTexts)
{
    const QuotingCase& quoting = quoting_cases[GetParam()];
    const DosSession& dos = command_line_session();
    std::string name = run_name("Q", GetParam());
    int option_count = static_cast<int>(quoting.texts.size()) - 1;
    EXPECT_EQ(dos.exit_code(name), option_count);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    int title_row = 12 - (option_count + 4) / 2 + 1;
    for (size_t i = 0; i < quoting.texts.size(); ++i) {
        const std::string& text = quoting.texts[i];
        int row = title_row + (i == 0 ? 0 : 1 + static_cast<int>(i));
        int length = static_cast<int>(text.size());
        int col = 40 - length / 2;
        // The text, with a blank on either side of it.
        EXPECT_EQ(text_at(screen, row, col - 1, length + 2), " " + text + " ")
            << "text " << i << " on row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Tails, Quoting, ::testing::Range(size_t{0}, std::size(quoting_cases)),
                         [](const auto& info) {
                             return std::string(quoting_cases[info.param].name);
                         });

class LongCommandLine : public ::testing::TestWithParam<size_t> {};

// End and Enter choose the last option there is; in a box of 10 options its
// text shows whole on row 17.
TEST_P(LongCommandLine, TakesTheWholeLineWhereTheShellPassesIt)
{
    const LongCall& call = long_calls()[GetParam()];
    const DosSession& dos = command_line_session();
    std::string name = run_name("L", GetParam());
    ASSERT_TRUE(dos.keys_typed(name));
    EXPECT_EQ(dos.exit_code(name), call.option_count);
    if (call.option_count != 10)
        return;
    Screen screen;
    ASSERT_TRUE(dos.screen(name, screen));
    EXPECT_EQ(text_at(screen, 17, 31, 18), " Option-number-10 ");
}

INSTANTIATE_TEST_SUITE_P(Calls, LongCommandLine, ::testing::Range(size_t{0}, long_calls().size()),
                         [](const auto& info) {
                             return std::string(long_calls()[info.param].name);
                         });

}  // namespace
