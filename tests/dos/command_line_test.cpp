// The command line: its count, and how the command tail is split.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"
#include "tests/usage_text.h"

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

}  // namespace
