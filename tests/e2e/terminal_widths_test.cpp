// Under a Japanese, Chinese or Korean locale the program asks the terminal,
// before its first paint, how wide it draws a frame character; where two
// cells, the frame, shadow and separator are drawn in ASCII. Where a text
// holds characters that terminals count differently, it asks how many
// cells each takes and lays the box out so. The terminal here is libvterm:
// its answers are changed to a wide terminal's, withheld, or given with
// keys among them, and its drawing changed to count a character otherwise.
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

// A box on the screen: its top row, rows, the column of its centre and its
// width, as the program places them.
struct Box {
    int top;
    int rows;
    int centre;
    int width;
    int left() const { return centre - width / 2; }
    int right() const { return left() + width - 1; }
    int bottom() const { return top + rows - 1; }
};

struct FrameGlyphs {
    char32_t top_left, top_right, bottom_left, bottom_right, across, down, shade;
};
const FrameGlyphs double_lines{U'╔', U'╗', U'╚', U'╝', U'═', U'║', U'▒'};
const FrameGlyphs ascii{U'+', U'+', U'+', U'+', U'-', U'|', U'#'};

// The cells where the frame or its shadow is not as the box says.
std::string frame_mismatches(const PtyTerminal& t, const Box& box, const FrameGlyphs& g)
{
    std::string found;
    auto expect = [&](int row, int col, char32_t ch) {
        if (t.cell(row, col).ch != static_cast<uint32_t>(ch))
            found += "(" + std::to_string(row) + "," + std::to_string(col) + ") ";
    };
    expect(box.top, box.left(), g.top_left);
    expect(box.top, box.right(), g.top_right);
    expect(box.bottom(), box.left(), g.bottom_left);
    expect(box.bottom(), box.right(), g.bottom_right);
    for (int row = box.top + 1; row < box.bottom(); ++row) {
        expect(row, box.left(), g.down);
        expect(row, box.right(), g.down);
    }
    for (int row = box.top + 1; row <= box.bottom(); ++row)
        expect(row, box.right() + 1, g.shade);
    for (int col = box.left() + 1; col < box.right(); ++col) {
        expect(box.top, col, g.across);
        expect(box.bottom(), col, g.across);
    }
    for (int col = box.left() + 1; col <= box.right() + 1; ++col)
        expect(box.bottom() + 1, col, g.shade);
    return found;
}

// The typical box's frame, right border and shadow in ASCII, rows 9 to 16.
std::string ascii_frame_mismatches(const PtyTerminal& t)
{
    std::string found = frame_mismatches(t, Box{9, 7, 40, 12}, ascii);
    if (t.cell(11, 39).ch != U'<' || t.cell(11, 40).ch != U'>')
        found += "separator";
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

// The menu "Pick" over Alpha, Beta and a text whose characters terminals
// count differently, at row 12, column 40, in a UTF-8 locale.
void start_text_menu(PtyTerminal& terminal, const std::string& text,
                     const std::vector<std::string>& environment = {"LC_ALL=en_US.UTF-8"})
{
    Launch launch = pickmenu_launch({"12", "40", "1", "14", "Pick", "Alpha", "Beta", text});
    launch.environment = environment;
    terminal.start(launch);
}

// Its box, with the widest text `cells` wide.
Box text_box(int cells)
{
    return Box{9, 7, 40, cells + 4};
}

bool bar_across(const PtyTerminal& t, const Box& box, int option)
{
    for (int col = box.left() + 1; col < box.right(); ++col)
        if (t.cell(box.top + 2 + option, col).attribute() != 0xE1)
            return false;
    return true;
}

size_t count_of(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++count;
    return count;
}

// Each terminal draws the text's characters in its own cells (here libvterm
// made to draw them so); the program asks and lays the box out to match.
TEST(TextWidths, TheBoxFitsTheTerminalsOwnCounts)
{
    const struct {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::string>> drawn_as;
        int cells;  // of the text, as this terminal counts it
        int asked;  // clusters measured
    } cases[] = {
        {"HexagramsInOneCell", "䷀䷁䷂ I Ching", {{"䷀", "H"}, {"䷁", "I"}, {"䷂", "J"}}, 11, 3},
        {"CircledNumbersInOneCell", "㉈㉉ numbers", {{"㉈", "8"}, {"㉉", "9"}}, 10, 2},
        // Kitty, mlterm, qterminal: the spacing vowel signs in their
        // consonant's cell.
        {"VowelSignsInNone",
         "हिन्दी भाषा",
         {{"ि", "\u0301"}, {"ी", "\u0301"}, {"ा", "\u0301"}},
         6,
         3},
        // Unicode 15 emoji where a terminal's table is older.
        {"NewEmojiInOneCell", "🩷🪿 pink goose", {{"🩷", "p"}, {"🪿", "g"}}, 13, 2},
        {"NewEmojiNotDrawn", "pink 🩷 goose 🪿", {{"🩷", ""}, {"🪿", ""}}, 12, 2},
        // Kitty: emoji presentation and modifiers in two cells.
        {"EmojiSelectorInTwoCells",
         "☺️ ❤️ 1️⃣ ok",
         {{"☺️", "全"}, {"❤️", "全"}, {"1️⃣", "全"}},
         11,
         3},
        {"ModifierInTwoCells",
         "👍🏽👍🏿 thumbs",
         {{"👍🏽", "全"}, {"👍🏿", "全"}},
         11,
         2},
        // Four cells, as the table counts the two: the table stands.
        {"ModifierInFourCells", "👍🏽 thumbs", {{"👍🏽", "全全"}}, 11, 1},
        // Counted as the table counts them: nothing changes.
        {"HexagramsInTwoCells", "䷀䷁ I Ching", {{"䷀", "全"}, {"䷁", "全"}}, 12, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        for (const auto& [from, to] : c.drawn_as)
            terminal.draw_as(from, to);
        start_text_menu(terminal, c.text);
        Box box = text_box(c.cells);
        ASSERT_TRUE(terminal.wait_until([&] { return bar_across(terminal, box, 1); }));
        settle(terminal);
        EXPECT_EQ(frame_mismatches(terminal, box, double_lines), "");
        EXPECT_EQ(count_of(terminal.output(), position_question), static_cast<size_t>(c.asked));
        terminal.send("\x1b[B\x1b[B");
        EXPECT_TRUE(terminal.wait_until([&] { return bar_across(terminal, box, 3); }));
        EXPECT_TRUE(ends_with(terminal, "\r", 3));
        EXPECT_EQ(terminal.unread_input(), 0);
    }
}

// With no answer the table's counts stand: the box as wide as without the
// question, after the bound.
TEST(TextWidths, NoAnswerKeepsTheTablesCounts)
{
    PtyTerminal terminal;
    terminal.answer_with([](const std::string&) { return std::string(); });
    auto start = std::chrono::steady_clock::now();
    start_text_menu(terminal, "䷀䷁ I Ching");
    Box box = text_box(12);
    ASSERT_TRUE(terminal.wait_until([&] { return bar_across(terminal, box, 1); }));
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    EXPECT_GE(waited.count(), 190);
    settle(terminal);
    EXPECT_EQ(frame_mismatches(terminal, box, double_lines), "");
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
}

// Plain texts ask nothing, and nor do texts in a locale that is not UTF-8,
// which are not read as UTF-8. A cluster is asked once, however often it
// comes, and in the same write as the frame.
TEST(TextWidths, OnlyDisputedUtf8TextsAreAsked)
{
    const struct {
        const char* name;
        std::string text;
        std::string locale;
        size_t asked;
    } cases[] = {
        {"PlainTexts", "Gamma café 日本語 Ελληνικά", "LC_ALL=en_US.UTF-8", 0},
        {"NotUtf8", "䷀ I Ching", "LC_ALL=en_US.ISO-8859-1", 0},
        {"TheSameClusterOnce", "䷀䷀䷀ ䷀", "LC_ALL=en_US.UTF-8", 1},
        {"FrameAndText", "䷀ I Ching", "LC_ALL=ja_JP.UTF-8", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        start_text_menu(terminal, c.text, {c.locale});
        ASSERT_TRUE(read_until(terminal, 0, "Beta"));
        settle(terminal);
        EXPECT_EQ(count_of(terminal.output(), position_question), c.asked);
        EXPECT_EQ(count_of(terminal.output(), "\x1b[c"), c.asked > 0 ? 1u : 0u);
        terminal.send("\r");  // ends_with would take the Latin-1 bytes for strays
        ASSERT_TRUE(terminal.wait_exit());
        EXPECT_EQ(terminal.exit_code(), 1);
    }
}

// A wide frame and a narrow hexagram, asked in one write: the ASCII frame
// around the hexagram's one cell.
TEST(TextWidths, TheFrameAndTheTextsAnsweredTogether)
{
    PtyTerminal terminal;
    terminal.draw_as("䷀", "H");
    int reports = 0;
    terminal.answer_with([&](const std::string& answer) {
        return is_position(answer) && ++reports == 1 ? as_wide_terminal(answer) : answer;
    });
    start_text_menu(terminal, "䷀䷀ I Ching", {japanese});
    Box box = text_box(10);
    ASSERT_TRUE(terminal.wait_until([&] { return bar_across(terminal, box, 1); }));
    settle(terminal);
    EXPECT_EQ(frame_mismatches(terminal, box, ascii), "");
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
}

// A terminal that draws the frame's glyphs wide draws every ambiguous
// character so: the texts' accented, Cyrillic and Greek letters count two.
TEST(TextWidths, AWideFrameCountsTheTextsAmbiguousCharactersWide)
{
    PtyTerminal terminal;
    for (const char* ambiguous : {"é", "П", "ρ", "±"})
        terminal.draw_as(ambiguous, "全");
    terminal.answer_with(as_wide_terminal);
    start_text_menu(terminal, "café Пρ ±", {japanese});
    Box box = text_box(13);
    ASSERT_TRUE(terminal.wait_until([&] { return bar_across(terminal, box, 1); }));
    settle(terminal);
    EXPECT_EQ(frame_mismatches(terminal, box, ascii), "");
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
}

// Where each cluster was shown: the cells of the position moves before
// the clusters' questions.
std::vector<std::pair<int, int>> question_places(const std::string& output)
{
    std::vector<std::pair<int, int>> places;
    std::regex move("\x1b\\[([0-9]*)(;([0-9]+))?H[^\x1b]*\x1b\\[6n");
    auto number = [](const std::ssub_match& digits) {
        return digits.length() > 0 ? std::stoi(digits.str()) - 1 : 0;  // empty is 1
    };
    for (std::sregex_iterator m(output.begin(), output.end(), move), end; m != end; ++m)
        places.emplace_back(number((*m)[1]), number((*m)[3]));
    return places;
}

// Where PICKMENU_FIT moves a box onto the screen and the terminal's counts
// shrink it, the clusters are still shown where the box then lies (its
// rectangle and shadow), so that none of them stays on the screen.
TEST(TextWidths, TheQuestionLiesInsideTheBoxAsItIsDrawn)
{
    const struct {
        const char* name;
        const char* centre_col;
        int left;  // of the box as drawn, seven cells wide
    } cases[] = {{"AtTheLeftEdge", "2", 0}, {"AtTheRightEdge", "77", 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal terminal;
        terminal.draw_as("🩷", "");  // tmux draws them not at all
        Launch launch = pickmenu_launch(
            {"12", c.centre_col, "1", "14", "P", "A", "B", "🩷🩷🩷🩷🩷🩷"});
        launch.environment = {"LC_ALL=en_US.UTF-8", "PICKMENU_FIT=1"};
        terminal.start(launch);
        ASSERT_TRUE(read_until(terminal, 0, "B"));
        settle(terminal);
        EXPECT_EQ(terminal.cell(9, c.left).ch, static_cast<uint32_t>(U'╔'));
        EXPECT_EQ(terminal.cell(9, c.left + 6).ch, static_cast<uint32_t>(U'╗'));
        auto places = question_places(terminal.output());
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0].first, 10);
        EXPECT_GE(places[0].second, c.left);
        EXPECT_LE(places[0].second + 4, c.left + 7);  // the shadow's column at most
        EXPECT_TRUE(ends_with(terminal, "\r", 1));
    }
}

// A box the call centres off the screen, moved onto it: the frame is
// still asked, inside the box as drawn.
TEST(FrameWidth, ABoxMovedOntoTheScreenIsAsked)
{
    PtyTerminal terminal;
    terminal.answer_with(as_wide_terminal);
    Launch launch = pickmenu_launch({"12", "79", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"});
    launch.environment = {japanese, "PICKMENU_FIT=1"};
    terminal.start(launch);
    ASSERT_TRUE(gamma_shown(terminal));
    settle(terminal);
    auto places = question_places(terminal.output());
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0], std::make_pair(10, 71));
    EXPECT_EQ(frame_mismatches(terminal, Box{9, 7, 73, 12}, ascii), "");
    EXPECT_TRUE(ends_with(terminal, "\r", 1));
}

// Keys typed among several answers act in order, and no answer is a key.
TEST(TextWidths, KeysAmongSeveralAnswersActInOrder)
{
    PtyTerminal terminal;
    terminal.draw_as("䷀", "H");
    terminal.draw_as("䷁", "I");
    terminal.answer_with(
        [](const std::string& answer) { return is_position(answer) ? "\x1b[B" + answer : answer; });
    start_text_menu(terminal, "䷀䷁ I Ching");
    Box box = text_box(10);
    ASSERT_TRUE(terminal.wait_until([&] { return bar_across(terminal, box, 3); }));
    settle(terminal);
    EXPECT_EQ(frame_mismatches(terminal, box, double_lines), "");
    EXPECT_TRUE(ends_with(terminal, "\r", 3));
    EXPECT_EQ(terminal.unread_input(), 0);
}

}  // namespace
