/*
 * Feeds tables of raw setting texts to the functions that turn them into values, and checks both
 * the accepted forms and what comes back for the rest. A null text stands for a variable that is
 * not set. Text that does not parse is expected to yield the setting's usual value, not an error.
 * The locale functions take three texts and first have to pick the one that counts. The parsers
 * are called directly with their text, except in the ACCESSIBLE test, which goes through the fake
 * environment; that environment is shared state, so the test clears it around its rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/script_settings.h"
#include "tests/unit/fake_environment.h"

namespace {

// The text must be a whole decimal number from 1 to the option count; leading zeros are allowed,
// so "02" gives 2. Most rejected rows are built around 2 because the fallback is 1: were "2x" read
// as far as its digit, the result would be 2 and the row would fail.
TEST(ScriptSettings, DefaultOptionIsAnOptionOrOption1)
{
    const struct {
        const char* text;
        // Narrowed to uint8_t at the call, so a row's count has to stay within 255.
        int option_count;
        int option;
    } cases[] = {
        {nullptr, 3, 1},
        {"", 3, 1},
        {"1", 3, 1},
        {"2", 3, 2},
        {"3", 3, 3},
        {"4", 3, 1},
        {"0", 3, 1},
        {"10", 10, 10},
        {"11", 10, 1},
        {"02", 3, 2},
        {"-2", 3, 1},
        {"+2", 3, 1},
        {" 2", 3, 2},
        {"2 ", 3, 2},
        {"2x", 3, 1},
        {"two", 3, 1},
        {"2.0", 3, 1},
        {"4294967298", 3, 1},  // 2 past 32 bits
        {"65538", 3, 1},       // 2 past 16 bits
        // Blanks and tabs around a value are no part of it; within, they are.
        {"\t2\t", 3, 2},
        {" \t 3 \t ", 3, 3},
        {"2 2", 3, 1},
        {" ", 3, 1},
        {"\t", 3, 1},
        {"\n2", 3, 1},  // only blanks and tabs
    };
    for (const auto& c : cases) {
        // Names the row in a failure message. "unset" keeps a null text apart from an empty one,
        // which shows as nothing.
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(default_option_from(c.text, static_cast<uint8_t>(c.option_count)), c.option);
    }
}

// The range is 0 to 86400, both ends included. 4294967296 is 2 to the 32nd, so a 32-bit sum would
// wrap to 0, an accepted value that means the menu never times out; the row demands 300 instead.
TEST(ScriptSettings, TimeOutIsWholeSecondsUpToADayOrTheUsual300)
{
    const struct {
        const char* text;
        int seconds;
        bool asked;  // by the script, rather than the usual time-out
    } cases[] = {
        {nullptr, 300, false},
        {"", 300, false},
        {"0", 0, true},
        {"00", 0, true},
        {"1", 1, true},
        {"10", 10, true},
        {"299", 299, true},
        {"300", 300, true},
        {"86400", 86400, true},
        {"86401", 300, false},
        {"4294967296", 300, false},
        {"-1", 300, false},
        {"+10", 300, false},
        {" 10", 10, true},
        {"10 ", 10, true},
        {"10s", 300, false},
        {"1.5", 300, false},
        {"ten", 300, false},
        {"0x10", 300, false},
        {"\t2 ", 2, true},
        {" 0 ", 0, true},
        {"1 0", 300, false},
        {"  ", 300, false},
        {"2\r", 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        TimeOut time_out = time_out_from(c.text);
        EXPECT_EQ(time_out.seconds, c.seconds);
        // The seconds alone cannot tell "300" from a rejected text, since both give 300. The menu
        // needs the difference: a time-out the script asked for runs one clock second longer, 301
        // against 300.
        EXPECT_EQ(time_out.asked, c.asked);
    }
}

// Accepts 0 to 10000. 99999 has as many digits as the upper limit, so counting digits is not
// enough to reject it. A unit or a sign makes the whole text invalid, and the result is then 50,
// not the number that was readable.
TEST(ScriptSettings, EscapePauseIsMillisecondsUpTo10000Or50)
{
    const struct {
        const char* text;
        int ms;
    } cases[] = {
        {nullptr, 50}, {"", 50},      {"0", 0},           {"200", 200}, {"10000", 10000},
        {"10001", 50}, {"99999", 50}, {"4294967496", 50},  // 200 past 32 bits
        {"-1", 50},    {"+200", 50},  {"200ms", 50},      {"0.5", 50},  {"abc", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(escape_pause_from(c.text), c.ms);
    }
}

// PICKMENU_MOUSE and ACCESSIBLE.
TEST(ScriptSettings, SwitchIsOnForAnyValueButEmpty0FalseNoAndOff)
{
    // The value is compared as text, not as a number: "0" is off but "00" is on. The two
    // control-character rows guard the case folding. Setting bit 20h in every character would turn
    // 10h into 30h, which is '0', and comparing just the low five bits would make 0Fh equal to 'o'
    // (6Fh).
    const struct {
        const char* text;
        bool on;
    } cases[] = {
        {nullptr, false},
        {"", false},
        {"0", false},
        {"false", false},
        {"FALSE", false},
        {"False", false},
        {"fAlSe", false},
        {"no", false},
        {"NO", false},
        {"No", false},
        {"off", false},
        {"OFF", false},
        {"oFf", false},
        {"1", true},
        {"true", true},
        {"yes", true},
        {"on", true},
        {"00", true},
        {"fals", true},
        {"falsey", true},
        {"none", true},
        {"of", true},
        {"offf", true},
        {"n", true},
        {"\x10", true},  // 10h is no capital of '0'
        {"N\x0f", true},
        // Blanks and tabs around the value are no part of it; within, they are.
        {"0 ", false},
        {" false", false},
        {"no ", false},
        {"\tFALSE ", false},
        {" ", false},
        {" \t", false},
        {"f alse", true},
        {" 1 ", true},
        {"0 0", true},
        {"o ff", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(switched_on(c.text), c.on);
    }
}

// PICKMENU_CURSOR, its blanks around it ignored as every setting's.
TEST(ScriptSettings, BelowIsTheWordInAnyCase)
{
    // The whole word has to match, so one letter short or one too many is refused. It is not a
    // switch either: "1" does not ask for it.
    const struct {
        const char* text;
        bool below;
    } cases[] = {
        {nullptr, false}, {"", false},     {"below", true},   {"BELOW", true},
        {"Below", true},  {"belo", false}, {"belowx", false}, {"below ", true},
        {" below", true}, {"1", false},    {"top", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(below_asked(c.text), c.below);
    }
}

// Unset or empty, ACCESSIBLE leaves it to what the platform says (a screen
// reader's flag); any other value decides.
TEST(ScriptSettings, AccessibleUnsaidFollowsThePlatform)
{
    const struct {
        const char* value;
        // The platform's answer goes in as the argument; the other field is the expected result.
        // "0" with true and "1" with false show the variable overriding it in both directions.
        bool platform, lines;
    } cases[] = {
        {nullptr, false, false}, {nullptr, true, true}, {"", false, false}, {"", true, true},
        {"0", true, false},      {"off", true, false},  {"1", false, true}, {"1", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        // Removes the previous row's value; a null row sets nothing itself and would otherwise see
        // what was left behind.
        fake_environment::clear();
        if (c.value != nullptr)
            fake_environment::set("ACCESSIBLE", c.value);
        // The platform flag is added to the message because the same value appears in two rows,
        // which the trace alone could not tell apart.
        EXPECT_EQ(lines_asked_for(c.platform), c.lines) << c.platform;
    }
    // Leaves no ACCESSIBLE behind for tests that run later in the same process.
    fake_environment::clear();
}

}  // namespace

namespace {

// Case and surrounding blanks are ignored, but the word must be complete: "asciix" and "unicod"
// both fall back to automatic.
TEST(ScriptSettings, FrameIsAsciiUnicodeOrLeftToTheTerminal)
{
    const struct {
        const char* text;
        FrameAsked frame;
    } cases[] = {
        {nullptr, FrameAsked::automatic},  {"", FrameAsked::automatic},
        {"ascii", FrameAsked::ascii},      {"unicode", FrameAsked::unicode},
        {"ASCII", FrameAsked::ascii},      {"asciix", FrameAsked::automatic},
        {"ascii ", FrameAsked::ascii},     {"utf8", FrameAsked::automatic},
        {"unicod", FrameAsked::automatic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(frame_from(c.text), c.frame);
    }
}

// The first non-empty text of the three decides alone, even if it names no set: "C" in LC_ALL
// gives utf8 although LANG says KOI8-R. The set is what follows the dot, up to any '@'. No dot
// means utf8, whereas a dot followed by an unknown or empty name, as in "xx.", means single_byte.
TEST(ScriptSettings, CharacterSetIsTheLocalesFirstSetOne)
{
    using S = CharacterSet;
    const struct {
        const char* lc_all;
        const char* lc_ctype;
        const char* lang;
        CharacterSet set;
    } cases[] = {
        {nullptr, nullptr, nullptr, S::utf8},
        {"", "", "", S::utf8},
        {nullptr, nullptr, "C", S::utf8},
        {nullptr, nullptr, "POSIX", S::utf8},
        {nullptr, nullptr, "en_US", S::utf8},  // no set in the name
        {nullptr, nullptr, "C.UTF-8", S::utf8},
        {nullptr, nullptr, "de_DE.utf8", S::utf8},
        {nullptr, nullptr, "de_DE.UTF-8@euro", S::utf8},
        {nullptr, nullptr, "en_US.ISO-8859-1", S::single_byte},
        {nullptr, nullptr, "de_DE.iso885915@euro", S::single_byte},
        {nullptr, nullptr, "ru_RU.KOI8-R", S::eight_bit},
        {nullptr, nullptr, "uk_UA.koi8u", S::eight_bit},
        {nullptr, nullptr, "ru_RU.CP1251", S::eight_bit},
        {nullptr, nullptr, "ja_JP.EUC-JP", S::euc_jp},
        {nullptr, nullptr, "ja_JP.eucJP", S::euc_jp},
        {nullptr, nullptr, "ko_KR.EUC-KR", S::euc},
        {nullptr, nullptr, "zh_CN.GB2312", S::euc},
        {nullptr, nullptr, "zh_CN.GBK", S::gbk},
        {nullptr, nullptr, "zh_CN.GB18030", S::gbk},
        {nullptr, nullptr, "zh_TW.BIG5", S::big5},
        {nullptr, nullptr, "zh_HK.BIG5-HKSCS", S::big5},
        {nullptr, nullptr, "ja_JP.SJIS", S::shift_jis},
        {nullptr, nullptr, "ja_JP.Shift_JIS", S::shift_jis},
        {nullptr, nullptr, "th_TH.TIS-620", S::single_byte},  // not known here
        {nullptr, nullptr, "xx.", S::single_byte},
        {"en_US.UTF-8", "ru_RU.KOI8-R", "en_US.ISO-8859-1", S::utf8},
        {"", "ru_RU.KOI8-R", "en_US.UTF-8", S::eight_bit},
        {nullptr, "", "en_US.ISO-8859-1", S::single_byte},
        {"C", nullptr, "ru_RU.KOI8-R", S::utf8},
        {"POSIX", "ja_JP.EUC-JP", nullptr, S::utf8},
    };
    for (const auto& c : cases) {
        // A std::string must not be built from a null pointer, hence "-" for an unset variable; an
        // empty one shows as nothing between the spaces.
        SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " +
                     (c.lc_ctype ? c.lc_ctype : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(character_set_from(c.lc_all, c.lc_ctype, c.lang), c.set);
    }
}

// The language is compared as a whole, up to the '_' or the end of the name: "ja" counts, while
// "jam_JM" merely begins with the same letters. No character set is needed, as "zh_TW" shows.
TEST(ScriptSettings, EastAsianIsTheLanguageOfTheLocaleThatCounts)
{
    const struct {
        const char* lc_all;
        const char* lc_ctype;
        const char* lang;
        bool east_asian;
    } cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "ja_JP.UTF-8", true},
        {nullptr, nullptr, "zh_CN.UTF-8", true},
        {nullptr, nullptr, "zh_TW", true},
        {nullptr, nullptr, "ko_KR.UTF-8", true},
        {nullptr, nullptr, "ja", true},
        {nullptr, nullptr, "jam_JM.UTF-8", false},  // another language
        {nullptr, nullptr, "en_US.UTF-8", false},
        {nullptr, nullptr, "C", false},
        {"en_US.UTF-8", nullptr, "ja_JP.UTF-8", false},
        {"", "ko_KR.UTF-8", "en_US.UTF-8", true},
        {"C.UTF-8", "ja_JP.UTF-8", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " +
                     (c.lc_ctype ? c.lc_ctype : "-") + " " + (c.lang ? c.lang : "-"));
        // Precedence is the same as for the character set: an empty LC_ALL is passed over, but
        // "C.UTF-8" there hides a Japanese LC_CTYPE.
        EXPECT_EQ(east_asian_from(c.lc_all, c.lc_ctype, c.lang), c.east_asian);
    }
}

}  // namespace
