/*
 * Draws texts on the fake screen with put_text and compares the cells, and in places the
 * attributes and the cursor, with what is expected; text_width must mostly agree with the cells
 * taken. The tests share the fake screen, so each resets it before drawing. They also share the
 * current character set: the test of local sets changes it and has to put UTF-8 back, because the
 * others rely on it without choosing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/screen.h"
#include "screen/text.h"
#include "tests/unit/fake_screen.h"

// UTF-8 texts: what each cell gets, and the width the layout counts.

namespace {

using fake_screen::row_text;

std::string times(int count, const std::string& text)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

struct Case {
    const char* name;
    std::string text;
    int width;
    std::string shown;  // row 3 from column 10, one more cell than the width
};

TEST(Text, EachCharacterInTheCellsItTakes)
{
    // Bytes that form no UTF-8 sequence each show as their code page 437 glyph: in `\xc3(` the
    // first byte finds no continuation and becomes ├, while the bracket stays itself. An encoded
    // C1 control, a line separator or a noncharacter becomes one `?` instead.
    const Case cases[] = {
        {"ascii", "Alpha", 5, "Alpha."},
        {"cyrillic", "Привет", 6, "Привет."},
        {"greek", "Ελληνικά", 8, "Ελληνικά."},
        {"japanese", "日本語", 6, "日本語."},
        {"korean", "한국어", 6, "한국어."},
        {"arabic in logical order", "مرحبا", 5, "مرحبا."},
        {"hebrew in logical order", "שלום", 4, "שלום."},
        {"emoji", "\U0001F600ok", 4, "\U0001F600ok."},
        {"nfd accent with its base", "cafe\u0301", 4, "cafe\u0301."},
        {"combining characters one after another", "a\u0301\u0323b", 2, "a\u0301\u0323b."},
        {"mixed", "A日b", 4, "A日b."},
        {"c0 as glyphs", "\x01\x07\x1b\x7f", 4, "☺•←⌂."},
        {"c1 encoded in utf-8", "a\u0085b\u009bc", 5, "a?b?c."},
        {"line separators", "a\u2028b", 3, "a?b."},
        {"bytes that are not utf-8", "a\xff\xc3(\xe6\x97", 6, "a\u00a0├(µù."},
        {"overlong and surrogate", "\xc0\xaf\xed\xa0\x80", 5, "└»φáÇ."},
        {"a combining accent with nothing before it", "\u0301x", 1, "x."},
        {"a combining accent after a control glyph", "\x01\u0301", 1, "☺\u0301."},
        {"at most 16 combining characters with one character", "a" + times(20, "\u0301") + "b", 2,
         "a" + times(16, "\u0301") + "b."},
        {"hexagram and circled number on a black square", "\u4DC0\u3248a", 5, "\u4DC0\u3248a."},
        {"joiner between emoji left out", "\U0001F469\u200D\U0001F4BB", 4, "\U0001F469\U0001F4BB."},
        {"joiner after a selector left out", "\U0001F3F3\uFE0F\u200D\U0001F308", 3,
         "\U0001F3F3\uFE0F\U0001F308."},
        {"joiner in a conjunct left out", "\u0DC1\u0DCA\u200D\u0DBB\u0DD3", 2,
         "\u0DC1\u0DCA\u0DBB\u0DD3."},
        {"joiner at the end left out", "abcdef\u200D", 6, "abcdef."},
        {"combining characters after a joiner have nothing to go with", "a\u200D\u0301b", 2, "ab."},
        {"other zero-width characters kept", "a\u200Bb\u200Cc", 3, "a\u200Bb\u200Cc."},
        {"direction control first", "\u202Eab", 2, "ab."},
        {"noncharacters", "\uFDD0\uFDEF\uFFFE\uFFFF\U0001FFFE\U0010FFFF", 6, "??????."},
        {"next to the noncharacters", "\uFDCF\uFDF0\uFFFD\U0001FFFD", 4,
         "\uFDCF\uFDF0\uFFFD\U0001FFFD."},
    };
    for (const Case& c : cases) {
        fake_screen::reset();
        EXPECT_EQ(text_width(c.text.c_str()), c.width) << c.name;
        put_text(3, 10, 0x1E, c.text.c_str());
        // The range includes its last column, so one cell beyond the text is compared too. The
        // final `.` is that untouched cell: `Alpha` fills columns 10 to 14, and column 15 must
        // still be blank.
        EXPECT_EQ(row_text(3, 10, 10 + c.width), c.shown) << c.name;
    }
}

// The controls of writing direction would reorder or shift what the
// terminal shows after them: none reaches it, and none takes a cell.
TEST(Text, DirectionControlsAreLeftOut)
{
    const char* const controls[] = {"\u200E", "\u200F", "\u061C", "\u202A", "\u202B", "\u202C",
                                    "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};
    for (const char* control : controls) {
        // Puts the control between two characters and again at the end, after a combining accent,
        // so leaving it out must not part the accent from its base.
        std::string text = std::string("a") + control + "b\u0301" + control;
        fake_screen::reset();
        EXPECT_EQ(text_width(text.c_str()), 2) << text;
        put_text(3, 10, 0x1E, text.c_str());
        EXPECT_EQ(row_text(3, 10, 12), "ab\u0301.") << text;
    }
}

TEST(Text, WideCharacterTakesTwoCellsBothInTheAttribute)
{
    fake_screen::reset();
    put_text(0, 4, 0x1E, "日x");
    // Both cells hold the full code point and differ just in the flag that says which half they
    // are.
    EXPECT_EQ(fake_screen::character(0, 4), unicode_character | left_half | 0x65E5);
    EXPECT_EQ(fake_screen::character(0, 5), unicode_character | right_half | 0x65E5);
    EXPECT_EQ(fake_screen::character(0, 6), unicode_character | 'x');
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(fake_screen::attribute(0, c), 0x1E);
    // The cursor stays on the last cell written, not on the one after it.
    EXPECT_EQ(fake_screen::cursor_col(), 6);
}

TEST(Text, CodePage437CharactersAreTheSameGlyphs)
{
    // The box's own glyphs from a text look as the box draws them.
    fake_screen::reset();
    put_text(0, 0, 0x1E, "╔═▒«»");
    EXPECT_EQ(row_text(0, 0, 4), "╔═▒«»");
}

TEST(Text, LongTextsAreCutTo251Cells)
{
    // With 251 cells from column 0 the last one is column 250, so `xx..` is two cells of text and
    // two untouched. A wide character at column 249 still fits, but at column 250 it would need
    // column 251 too, so a blank fills that cell and the width remains 251.
    struct Cut {
        std::string text;
        int width;
        const char* last_cells;  // columns 249 to 252 of row 0 from column 0
    } cases[] = {
        {std::string(251, 'x'), 251, "xx.."},
        {std::string(252, 'x'), 251, "xx.."},
        {std::string(3000, 'x'), 251, "xx.."},
        // A wide character that would straddle the end: a blank instead.
        {
            std::string(250, 'x') + "日",
            251,
            "x ..",
        },
        {std::string(249, 'x') + "日", 251, "日.."},
        {std::string(125, '\xe6') + "x", 126, ""},  // every byte one glyph
    };
    for (const Cut& c : cases) {
        fake_screen::reset();
        EXPECT_EQ(text_width(c.text.c_str()), c.width) << c.text.size();
        put_text(0, 0, 0x1E, c.text.c_str());
        // An empty string means that the row is not compared: the 126 glyphs of that case end long
        // before column 249, and the width is what matters.
        if (*c.last_cells) {
            EXPECT_EQ(row_text(0, 249, 252), c.last_cells) << c.text.size();
        }
    }
}

}  // namespace

namespace {

// Texts in a locale's set that is not UTF-8: each byte or pair as it is in
// the cells it takes, and '?' for what must not reach the terminal.
TEST(Text, LocalSetsShowTheTextsOwnBytes)
{
    constexpr uint32_t q = unicode_character | '?';
    auto byte = [](uint32_t b) { return local_character | b; };
    // A two-byte character is one value, lead byte above trail byte: A4 A2 becomes 0xA4A2. Both of
    // its cells carry the whole pair, with a flag for the half.
    auto wide = [](uint32_t pair) { return local_character | local_pair | left_half | pair; };
    auto second = [](uint32_t pair) { return local_character | local_pair | right_half | pair; };
    // A pair that takes a single cell, such as half-width kana in EUC-JP, has neither half flag.
    auto narrow = [](uint32_t pair) { return local_character | local_pair | pair; };
    using S = CharacterSet;
    // ASCII stays a Unicode cell in each set. What cannot be shown is replaced as a unit where its
    // length is known: three bytes in EucJpThirdPlane and four in Gb18030FourBytes give one `?`. A
    // lead byte without a valid trail is replaced alone, and the next byte is judged anew: `\xa4x`
    // gives `?` and x, but `\xa4\x7f` gives two.
    const struct {
        const char* name;
        CharacterSet set;
        std::string text;
        std::vector<uint32_t> cells;  // from column 0
    } cases[] = {
        {"Latin1",
         S::single_byte,
         "W\xe4hle",
         {unicode_character | 'W', byte(0xE4), unicode_character | 'h', unicode_character | 'l',
          unicode_character | 'e'}},
        {"Latin1Controls", S::single_byte, "\x01\x1b\x7f\x85\x9f\xa0", {q, q, q, q, q, byte(0xA0)}},
        {"Koi8C1IsLetters",
         S::eight_bit,
         "\x85\x9f\xc1\x1b",
         {byte(0x85), byte(0x9F), byte(0xC1), q}},
        {"EucJp", S::euc_jp, "\xa4\xa2x", {wide(0xA4A2), second(0xA4A2), unicode_character | 'x'}},
        {"EucJpHalfWidthKana", S::euc_jp, "\x8e\xb1", {narrow(0x8EB1)}},
        {"EucJpThirdPlane", S::euc_jp, "\x8f\xb0\xa1x", {q, unicode_character | 'x'}},
        {"EucJpLoneLead", S::euc_jp, "\xa4x\xa4", {q, unicode_character | 'x', q}},
        {"EucKrC1", S::euc, "\x85\xb0\xa1", {q, wide(0xB0A1), second(0xB0A1)}},
        {"GbkTrailBelow80", S::gbk, "\x81\x40", {wide(0x8140), second(0x8140)}},
        {"Gb18030FourBytes", S::gbk, "\x81\x30\x81\x30!", {q, unicode_character | '!'}},
        {"Big5", S::big5, "\xa4\x40\xa4\x7f", {wide(0xA440), second(0xA440), q, q}},
        {"ShiftJis",
         S::shift_jis,
         "\x82\xa0\xb1\x1b",
         {wide(0x82A0), second(0x82A0), byte(0xB1), q}},
        {"ShiftJisLoneLead", S::shift_jis, "\x82", {q}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The set applies to both put_text and text_width, so it must be chosen before either is
        // called.
        set_text_character_set(c.set);
        fake_screen::reset();
        put_text(0, 0, 0x1E, c.text.c_str());
        EXPECT_EQ(text_width(c.text.c_str()), static_cast<int>(c.cells.size()));
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(fake_screen::character(0, static_cast<int>(i)), c.cells[i]) << "cell " << i;
        EXPECT_EQ(fake_screen::cursor_col(), static_cast<int>(c.cells.size()) - 1);
    }
    // The checks above are EXPECTs, which do not leave the function when they fail, so a failed
    // case does not keep the set from being restored.
    set_text_character_set(CharacterSet::utf8);
}

}  // namespace
