// Under a Japanese, Chinese or Korean locale the program asks the terminal,
// before its first paint, how wide it draws a frame character; where two
// cells, the frame, shadow and separator are drawn in ASCII. The terminal
// here is libvterm, which counts them one; its answers are changed to a
// wide terminal's, withheld, or given with keys among them.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "tests/e2e/menu_run.h"
#include "tests/e2e/typical_menu.h"

namespace {

const std::string japanese = "LC_ALL=ja_JP.UTF-8";
const std::string position_question = "\x1b[6n";

bool is_position(const std::string& answer)
{
    return std::regex_match(answer, std::regex("\x1b\\[[0-9]+;[0-9]+R"));
}

// A position report one column further on: the glyph took two cells.
std::string as_wide_terminal(const std::string& answer)
{
    std::smatch m;
    if (!std::regex_match(answer, m, std::regex("\x1b\\[([0-9]+);([0-9]+)R")))
        return answer;
    return "\x1b[" + m[1].str() + ";" + std::to_string(std::stoi(m[2].str()) + 1) + "R";
}

// The typical box's frame, right border and shadow in ASCII, rows 9 to 16.
std::string ascii_frame_mismatches(const PtyTerminal& t)
{
    std::string found;
    auto expect = [&](int row, int col, char32_t ch) {
        if (t.cell(row, col).ch != static_cast<uint32_t>(ch))
            found += "(" + std::to_string(row) + "," + std::to_string(col) + ") ";
    };
    for (int col : {34, 45}) {
        expect(9, col, U'+');
        expect(15, col, U'+');
    }
    for (int row = 10; row <= 14; ++row) {
        expect(row, 34, U'|');
        expect(row, 45, U'|');
        expect(row, 46, U'#');
    }
    for (int col = 35; col <= 44; ++col) {
        expect(9, col, U'-');
        expect(15, col, U'-');
        expect(16, col, U'#');
    }
    expect(11, 39, U'<');
    expect(11, 40, U'>');
    return found;
}

// Option k's row shows the bar across columns 35 to 44.
bool bar_on(const PtyTerminal& t, int option)
{
    for (int col = 35; col <= 44; ++col)
        if (t.cell(11 + option, col).attribute() != 0xE1)
            return false;
    return true;
}

void start_menu(PtyTerminal& terminal, const std::vector<std::string>& environment,
                const std::string& typeahead = "")
{
    Launch launch = pickmenu_launch(typical_menu_args());
    launch.environment = environment;
    launch.typeahead = typeahead;
    terminal.start(launch);
}

bool gamma_shown(PtyTerminal& terminal)
{
    return read_until(terminal, 0, "Gamma");
}

TEST(FrameWidth, AWideTerminalGetsTheAsciiFrameWithTheBoxsSize)
{
    PtyTerminal terminal;
    terminal.answer_with(as_wide_terminal);
    start_menu(terminal, {japanese});
    ASSERT_TRUE(gamma_shown(terminal));
    settle(terminal);
    EXPECT_EQ(ascii_frame_mismatches(terminal), "");
    EXPECT_TRUE(bar_on(terminal, 1));
    terminal.send("\x1b[B");
    EXPECT_TRUE(terminal.wait_until([&] { return bar_on(terminal, 2); }));
    EXPECT_TRUE(ends_with(terminal, "\r", 2));
    EXPECT_EQ(terminal.unread_input(), 0);
}

TEST(FrameWidth, ANarrowTerminalKeepsTheDoubleLines)
{
    PtyTerminal terminal;
    start_menu(terminal, {japanese});
    EXPECT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell));
    EXPECT_NE(terminal.output().find(position_question), std::string::npos);
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
    EXPECT_EQ(terminal.unread_input(), 0);
}

TEST(FrameWidth, NothingIsAskedOutsideEastAsianLocales)
{
    for (const char* locale : {"LC_ALL=en_US.UTF-8", "LC_ALL=C", "LC_ALL=jam_JM.UTF-8"}) {
        SCOPED_TRACE(locale);
        PtyTerminal terminal;
        terminal.answer_with(as_wide_terminal);
        start_menu(terminal, {locale});
        EXPECT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell));
        EXPECT_EQ(terminal.output().find(position_question), std::string::npos);
        EXPECT_EQ(terminal.output().find("\x1b[c"), std::string::npos);
        EXPECT_TRUE(ends_with(terminal, "\r", 1));
    }
}

// A terminal that answers nothing holds the first paint up for the bound
// (200 ms) and no longer; the frame is then drawn as ever.
TEST(FrameWidth, ATerminalThatAnswersNothingCostsTheBound)
{
    PtyTerminal terminal;
    terminal.answer_with([](const std::string&) { return std::string(); });
    auto start = std::chrono::steady_clock::now();
    start_menu(terminal, {japanese});
    ASSERT_TRUE(gamma_shown(terminal));
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    EXPECT_GE(waited.count(), 190);
    EXPECT_LT(waited.count(), 3000);  // the bound, with room for a slow machine
    EXPECT_TRUE(menu_shows(terminal, typical_menu(1), blank_cell));
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
}

// Keys typed while the terminal answers act in order, none is lost, no
// answer is taken for a key or left over.
TEST(FrameWidth, KeysAmongTheAnswersActInOrder)
{
    const struct {
        const char* name;
        std::string before_position;
        std::string before_identification;
        int bar;   // where the bar stands once drawn; 0: the menu ended
        int code;  // after Enter, or as the keys ended it
    } cases[] = {
        {"DownBeforeTheReport", "\x1b[B", "", 2, 2},
        {"DownAroundBothReplies", "\x1b[B", "\x1b[B", 3, 3},
        {"EscapeBeforeTheReport", "\x1b", "", 0, 255},
        {"F3BeforeTheReport", "\x1bOR", "", 0, 3},
        {"ShiftF3LikeAReportOfRow1", "\x1b[1;2R", "", 1, 1},  // no key, and no report
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        terminal.answer_with([&](const std::string& answer) {
            if (is_position(answer))
                return c.before_position + as_wide_terminal(answer);
            return c.before_identification + answer;
        });
        start_menu(terminal, {japanese});
        if (c.bar == 0) {
            ASSERT_TRUE(terminal.wait_exit());
            EXPECT_EQ(terminal.exit_code(), c.code);
        } else {
            ASSERT_TRUE(gamma_shown(terminal));
            EXPECT_TRUE(terminal.wait_until([&] { return bar_on(terminal, c.bar); }));
            EXPECT_TRUE(ends_with(terminal, "\r", c.code));
        }
        EXPECT_EQ(ascii_frame_mismatches(terminal), "");
        EXPECT_EQ(terminal.unread_input(), 0);
    }
}

// The identification ends the exchange however long it is (xterm's has 36
// bytes): what comes after it is read as keys only as the menu takes them,
// so Enter ends the menu and the two letters typed after it stay unread.
TEST(FrameWidth, TheIdentificationEndsTheExchange)
{
    PtyTerminal terminal;
    terminal.answer_with([](const std::string& answer) {
        if (is_position(answer))
            return as_wide_terminal(answer);
        return std::string("\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c\rzz");
    });
    start_menu(terminal, {japanese});
    ASSERT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.exit_code(), 1);
    EXPECT_EQ(ascii_frame_mismatches(terminal), "");
    EXPECT_EQ(terminal.unread_input(), 2);
}

// Keys that wait already when the menu starts: nothing is asked, so that
// no answer can come between them; they act as ever.
TEST(FrameWidth, KeysTypedAheadSkipTheQuestion)
{
    PtyTerminal terminal;
    terminal.answer_with(as_wide_terminal);
    start_menu(terminal, {japanese}, "\x1b[B");  // echoed before the program starts
    ASSERT_TRUE(gamma_shown(terminal));
    EXPECT_TRUE(terminal.wait_until([&] { return bar_on(terminal, 2); }));
    EXPECT_EQ(terminal.cell(9, 34).ch, static_cast<uint32_t>(U'╔'));
    EXPECT_EQ(terminal.output().find(position_question), std::string::npos);
    terminal.send("\r");
    ASSERT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.exit_code(), 2);
    EXPECT_EQ(terminal.unread_input(), 0);
}

// PICKMENU_FRAME decides whatever the terminal would answer: nothing is asked.
TEST(FrameWidth, PickmenuFrameIsNotAsked)
{
    for (const char* frame : {"PICKMENU_FRAME=unicode", "PICKMENU_FRAME=ascii"}) {
        SCOPED_TRACE(frame);
        PtyTerminal terminal;
        terminal.answer_with(as_wide_terminal);
        start_menu(terminal, {japanese, frame});
        ASSERT_TRUE(gamma_shown(terminal));
        settle(terminal);
        EXPECT_EQ(terminal.output().find(position_question), std::string::npos);
        bool ascii = std::string(frame) == "PICKMENU_FRAME=ascii";
        EXPECT_EQ(ascii_frame_mismatches(terminal).empty(), ascii);
        EXPECT_TRUE(ends_with(terminal, "\r", 1));
    }
}

}  // namespace
