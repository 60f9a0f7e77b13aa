// Texts in many writing systems as the terminal shows them: each character in its
// cell or cells, the bar over both halves of wide characters, the keys.
#include <gtest/gtest.h>

#include "tests/e2e/menu_run.h"

namespace {

const char down[] = "\x1b[B";
const char end[] = "\x1b[F";

struct WritingSystemCase {
    const char* name;
    std::vector<std::string> args;
    Picture picture;  // with no bar
    int bar_width;
    int first_bar_row;
    std::string keys;
    int bar_row;    // after the keys
    int exit_code;  // after the keys and Enter
};

void PrintTo(const WritingSystemCase& c, std::ostream* os)
{
    *os << c.name;
}

// The command of a user in Moscow, Tokyo or Athens: a box 20 cells wide.
Picture cyrillic_japanese_greek()
{
    // clang-format off
    return picture_at(6, 30, 0x1E,
                      {U"╔══════════════════╗~",
                       U"║       Выбор      ║▒",
                       U"║ ───────«»─────── ║▒",
                       U"║      Привет      ║▒",
                       U"║ 日本語のメニュー ║▒",
                       U"║     Ελληνικά     ║▒",
                       U"║       café       ║▒",
                       U"╚══════════════════╝▒",
                       U"~▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"});
    // clang-format on
}

// Right-to-left texts stay in the order written.
Picture korean_arabic_hebrew()
{
    // clang-format off
    return picture_at(9, 33, 0x1E,
                      {U"╔════════════╗~",
                       U"║   한국어   ║▒",
                       U"║ ────«»──── ║▒",
                       U"║    مرحبا   ║▒",
                       U"║    שלום    ║▒",
                       U"║ 안녕하세요 ║▒",
                       U"╚════════════╝▒",
                       U"~▒▒▒▒▒▒▒▒▒▒▒▒▒▒"});
    // clang-format on
}

// An accent after its letter (NFD) goes into the letter's cell.
Picture emoji_accents_mixed()
{
    // clang-format off
    return picture_at(2, 14, 0x1E,
                      {U"╔══════════╗~",
                       U"║ Emoji 😀 ║▒",
                       U"║ ───«»─── ║▒",
                       U"║   cafe\u0301   ║▒",
                       U"║   A日b   ║▒",
                       U"║   👍👍   ║▒",
                       U"╚══════════╝▒",
                       U"~▒▒▒▒▒▒▒▒▒▒▒▒"});
    // clang-format on
}

// 本 would start in the last column: a blank there instead, nothing wraps.
Picture wide_at_the_right_edge()
{
    // clang-format off
    return picture_at(9, 74, 0x1E,
                      {U"╔═════",
                       U"║   T ",
                       U"║ ─« »",
                       U"║ a日 ",
                       U"║   b ",
                       U"╚═════",
                       U"~▒▒▒▒▒"});
    // clang-format on
}

// Hexagrams are two cells. The joiners are never sent, so that no terminal
// joins the character after one into the cell before it: each emoji of a
// sequence takes its own cells, and the frame after a joiner at the end of
// a text stays when the bar passes.
Picture hexagrams_and_joiners()
{
    // clang-format off
    return picture_at(8, 34, 0x1E,
                      {U"╔══════════╗~",
                       U"║  ䷀䷁ Yi ║▒",
                       U"║ ───«»─── ║▒",
                       U"║ 👩💻👩💻 ║▒",
                       U"║    ශ්රී    ║▒",
                       U"║  abcdef  ║▒",
                       U"║  \u3248\u324F\u4DFF  ║▒",
                       U"╚══════════╝▒",
                       U"~▒▒▒▒▒▒▒▒▒▒▒▒"});
    // clang-format on
}

const WritingSystemCase writing_system_cases[] = {
    {"CyrillicJapaneseGreek",
     {"10", "40", "1", "14", "Выбор", "Привет", "日本語のメニュー", "Ελληνικά", "café"},
     cyrillic_japanese_greek(),
     18,
     9,
     down,
     10,
     2},
    {"KoreanArabicHebrew",
     {"12", "40", "1", "14", "한국어", "مرحبا", "שלום", "안녕하세요"},
     korean_arabic_hebrew(),
     12,
     12,
     end,
     14,
     3},
    {"EmojiAccentsMixed",
     {"5", "20", "1", "14", "Emoji 😀", "cafe\u0301", "A日b", "👍👍"},
     emoji_accents_mixed(),
     10,
     5,
     std::string(down) + down,
     7,
     3},
    {"HexagramsAndJoiners",
     {"12", "40", "1", "14", "䷀䷁ Yi", "👩\u200D💻👩\u200D💻", "ශ්\u200Dරී", "abcdef\u200D",
      "\u3248\u324F\u4DFF"},
     hexagrams_and_joiners(),
     10,
     11,
     std::string(end) + "\x1b[A\x1b[A",
     12,
     2},
    {"WideAtTheRightEdge",
     {"12", "78", "1", "14", "T", "a日本", "b"},
     wide_at_the_right_edge(),
     7,
     12,
     down,
     13,
     2},
};

class WritingSystems : public ::testing::TestWithParam<WritingSystemCase> {};

TEST_P(WritingSystems, EachCharacterInItsCellsAndTheBarOverThem)
{
    const WritingSystemCase& c = GetParam();
    const Picture& p = c.picture;
    Picture first = p.with_bar(c.first_bar_row, p.left + 1, c.bar_width);
    Picture moved = p.with_bar(c.bar_row, p.left + 1, c.bar_width);

    PtyTerminal terminal;
    start_over_prefilled_screen(terminal, c.args);
    ASSERT_TRUE(menu_shows(terminal, first)) << screen_mismatches(terminal, first);
    terminal.send(c.keys);
    EXPECT_TRUE(menu_shows(terminal, moved)) << screen_mismatches(terminal, moved);
    terminal.send("\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), c.exit_code);
    EXPECT_EQ("", screen_mismatches(terminal, moved));
    EXPECT_TRUE(given_back(terminal));
}

INSTANTIATE_TEST_SUITE_P(Cases, WritingSystems, ::testing::ValuesIn(writing_system_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A narrower terminal cuts a wide character at its edge: a blank shows in
// its place, and the character comes back whole when the terminal grows.
TEST(WritingSystemsResized, WideCharacterAtTheEdgeComesBackWhole)
{
    Picture whole = cyrillic_japanese_greek().with_bar(10, 31, 18);
    Picture cut = whole;
    cut.rows[4] = U"║ 日本語の ニュー ║▒";

    PtyTerminal terminal;
    start_over_prefilled_screen(terminal, writing_system_cases[0].args);
    Picture first = cyrillic_japanese_greek().with_bar(9, 31, 18);
    ASSERT_TRUE(menu_shows(terminal, first)) << screen_mismatches(terminal, first);
    terminal.send(down);
    ASSERT_TRUE(menu_shows(terminal, whole)) << screen_mismatches(terminal, whole);
    terminal.resize(25, 41, prefill_bytes(25, 41));
    EXPECT_TRUE(menu_shows(terminal, cut)) << screen_mismatches(terminal, cut);
    terminal.resize(25, 80, prefill_bytes(25, 80));
    EXPECT_TRUE(menu_shows(terminal, whole)) << screen_mismatches(terminal, whole);
    terminal.send("\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.status_text();
    EXPECT_EQ(terminal.exit_code(), 2);
}

}  // namespace

namespace {

// Nothing in a text acts on the terminal: the direction controls and the
// joiner are never sent and take no cell, noncharacters show as '?'.
TEST(ScriptsLeftOut, DirectionControlsJoinersAndNoncharactersNeverSent)
{
    const std::vector<std::string> left_out = {
        "\u200D", "\u200E", "\u200F", "\u061C", "\u202A", "\u202B", "\u202C",
        "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    const std::vector<std::string> noncharacters = {
        "\uFDD0", "\uFDEF", "\uFFFE", "\uFFFF", "\U0001FFFE", "\U0010FFFF",
    };
    std::vector<std::string> args = {"12", "40", "1", "14", "Dir"};
    for (size_t first = 0; first < left_out.size(); first += 4) {
        std::string option = "a";
        for (size_t k = first; k < first + 4 && k < left_out.size(); ++k)
            option += left_out[k] + std::string(1, char('b' + k - first));
        args.push_back(option);
    }
    std::string noncharacter_option = "p";
    for (const std::string& n : noncharacters)
        noncharacter_option += n + "q";
    args.push_back(noncharacter_option);
    // clang-format off
    Picture p = picture_at(8, 32, 0x1E,
                           {U"╔═══════════════╗~",
                            U"║      Dir      ║▒",
                            U"║ ─────« »───── ║▒",
                            U"║     abcde     ║▒",
                            U"║     abcde     ║▒",
                            U"║     abcde     ║▒",
                            U"║      ab       ║▒",
                            U"║ p?q?q?q?q?q?q ║▒",
                            U"╚═══════════════╝▒",
                            U"~▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"});
    // clang-format on

    PtyTerminal terminal;
    start_over_prefilled_screen(terminal, args);
    Picture first = p.with_bar(11, 33, 15);
    ASSERT_TRUE(menu_shows(terminal, first)) << screen_mismatches(terminal, first);
    terminal.send(std::string(end) + down + down + down + down);
    Picture moved = p.with_bar(14, 33, 15);
    EXPECT_TRUE(menu_shows(terminal, moved)) << screen_mismatches(terminal, moved);
    EXPECT_TRUE(ends_with(terminal, "\r", 4));
    for (const std::string& bytes : left_out)
        EXPECT_EQ(terminal.output().find(bytes), std::string::npos);
    for (const std::string& bytes : noncharacters)
        EXPECT_EQ(terminal.output().find(bytes), std::string::npos);
}

}  // namespace
