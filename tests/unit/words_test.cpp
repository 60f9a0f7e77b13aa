/*
 * Checks the translated sentences twice over: first as a table, for shape, encoding, plural forms
 * and choice by locale name, then as whole runs of pickmenu_main against fake environment, screen,
 * keyboard and output. The table's first entry, English, is the yardstick for the others. For the
 * runs, session() sets the variables, queues the keys and returns what was written, and lines_of()
 * cuts that into the lines that the last two tests read by fixed index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/entry.h"
#include "menu/words.h"
#include "screen/utf8.h"
#include "tests/unit/draw.h"
#include "tests/unit/fake_environment.h"
#include "tests/unit/fake_keyboard.h"
#include "tests/unit/fake_lines.h"
#include "tests/unit/fake_screen.h"

namespace {

// The order is the same for each language, so index k means the same sentence in two lists. A
// sentence left out of this list goes unchecked by the shape test.
std::vector<const char*> sentences(const Words& w)
{
    return {w.takes,      w.cancel,     w.time_limit,   w.minutes[0], w.minutes[1],
            w.minutes[2], w.seconds[0], w.seconds[1],   w.seconds[2], w.prompt,
            w.between,    w.time_up,    w.not_an_option};
}

// The places filled in, in order: "\1\2" for "Choose \1 to \2: ".
std::string markers(const char* sentence)
{
    // A translation has to use its values in English's order too: "\2\1" is not equal to "\1\2".
    // The bytes of a multi-byte UTF-8 character have the top bit set, so none of them passes for a
    // marker.
    std::string found;
    for (const char* c = sentence; *c != '\0'; ++c)
        if (*c >= 1 && *c <= 3)
            found += *c;
    return found;
}

// Valid UTF-8 with no control byte but the markers.
bool clean(const char* sentence)
{
    for (auto at = reinterpret_cast<const unsigned char*>(sentence); *at != 0;) {
        uint32_t code_point = 0;
        int length = decode_utf8(at, code_point);
        // Zero length is taken as a decoding failure, and it would also leave the loop standing
        // still. Codes 1 to 3 pass as markers; 4 to 0x1F, tab and newline among them, fail, as do
        // 0x7F and 0x80 to 0x9F.
        if (length == 0 || (code_point < 0x20 && code_point > 3) || code_point == 0x7F ||
            (code_point >= 0x80 && code_point < 0xA0))
            return false;
        at += length;
    }
    return true;
}

TEST(Words, EveryLanguageOfTheTableIsThereOnce)
{
    std::string codes;
    for (int i = 0; i < catalogue_size; ++i)
        codes += std::string(catalogue[i].language) + " ";
    // Fixes the order as well as the set: English has to stay first, since the other tests compare
    // against catalogue[0].
    EXPECT_EQ(codes, "en fr de es it pt nl pl ru ja zh ko ");
}

// Each language fills in the same values as English, each sentence is
// plain text, and the prompt ends with a blank for the answer.
TEST(Words, EveryLanguageHasEverySentenceInTheSameShape)
{
    const std::vector<const char*> english = sentences(catalogue[0]);
    for (int i = 0; i < catalogue_size; ++i) {
        const Words& words = catalogue[i];
        SCOPED_TRACE(words.language);
        std::vector<const char*> own = sentences(words);
        for (size_t k = 0; k < own.size(); ++k) {
            SCOPED_TRACE(k);
            // Fatal, because clean() and markers() read through the pointer.
            ASSERT_NE(own[k], nullptr);
            EXPECT_TRUE(clean(own[k]));
            EXPECT_EQ(markers(own[k]), markers(english[k]));
            // Compares addresses, not texts: it picks out the entry for the words between two
            // sentences, which may be empty.
            if (own[k] != words.between) {
                EXPECT_NE(std::string(own[k]), "");
            }
        }
        // The limit of 32 below counts bytes with the markers not yet filled in: a Cyrillic letter
        // costs two, a kana or Chinese character three.
        std::string prompt = words.prompt;
        EXPECT_EQ(prompt.back(), ' ');
        EXPECT_EQ(std::string(words.cancel).find('q') != std::string::npos, true);
        // The prompt is the line a braille display shows: short.
        EXPECT_LE(prompt.size(), 32u);
    }
}

TEST(Words, PluralFormsFollowTheCount)
{
    // The last two digits decide, not the last alone: 22 takes form 1 in Polish and Russian, but
    // 12 and 112 take form 2 in Polish. The two part at 21, which is form 2 in Polish and 0 in
    // Russian. one_other goes from 0 straight to 2 and leaves form 1 out.
    struct Case {
        Plural plural;
        long count;
        int form;
    } cases[] = {
        {Plural::none, 1, 0},       {Plural::none, 5, 0},       {Plural::one_other, 1, 0},
        {Plural::one_other, 2, 2},  {Plural::one_other, 21, 2}, {Plural::polish, 1, 0},
        {Plural::polish, 2, 1},     {Plural::polish, 4, 1},     {Plural::polish, 5, 2},
        {Plural::polish, 12, 2},    {Plural::polish, 14, 2},    {Plural::polish, 21, 2},
        {Plural::polish, 22, 1},    {Plural::polish, 112, 2},   {Plural::polish, 1440, 2},
        {Plural::russian, 1, 0},    {Plural::russian, 2, 1},    {Plural::russian, 5, 2},
        {Plural::russian, 11, 2},   {Plural::russian, 12, 2},   {Plural::russian, 21, 0},
        {Plural::russian, 22, 1},   {Plural::russian, 101, 0},  {Plural::russian, 111, 2},
        {Plural::russian, 1441, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The trace gives the count alone, and counts such as 1 and 2 come up under several
        // plurals, so the message adds which one failed.
        EXPECT_EQ(plural_form(c.plural, c.count), c.form) << static_cast<int>(c.plural);
    }
}

TEST(Words, TheLocaleNameChoosesTheLanguage)
{
    // Case does not matter, '-' serves as well as '_', and an "@euro" tail is ignored. The
    // language has to be exactly two letters, so "fra_FR" falls back to English. Chinese goes by
    // region or script too: a bare "zh", CN, SG and Hans get the zh words, while TW, HK and Hant
    // get English.
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {
        {nullptr, "en"},
        {"", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"en_GB.UTF-8", "en"},
        {"fr_FR.UTF-8", "fr"},
        {"fr", "fr"},
        {"FR", "fr"},
        {"fr-CA", "fr"},
        {"de_DE.utf8", "de"},
        {"de_AT.UTF8@euro", "de"},
        {"de_DE@euro", "de"},
        {"es_MX", "es"},
        {"it_IT.UTF-8", "it"},
        {"pt_BR.UTF-8", "pt"},
        {"pt-PT", "pt"},
        {"nl_BE", "nl"},
        {"pl_PL.UTF-8", "pl"},
        {"ru_RU.UTF-8", "ru"},
        {"ja_JP.UTF-8", "ja"},
        {"zh_CN.UTF-8", "zh"},
        {"zh_SG", "zh"},
        {"zh-Hans", "zh"},
        {"zh", "zh"},
        {"zh_TW.UTF-8", "en"},
        {"zh_HK", "en"},
        {"zh-Hant-TW", "en"},
        {"ko_KR.UTF-8", "ko"},
        {"sv_SE.UTF-8", "en"},
        // A character set other than UTF-8 would garble the words.
        {"ru_RU.KOI8-R", "en"},
        {"fr_FR.ISO-8859-1", "en"},
        {"ja_JP.eucJP", "en"},
        {"de_DE.UTF-16", "en"},
        {"french", "en"},
        {"f", "en"},
        {"fra_FR", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale == nullptr ? "unset" : c.locale);
        EXPECT_STREQ(words_for(c.locale).language, c.language);
    }
}

// The whole program's lines for the locale variables given, a wrong answer
// and then 2.
std::string session(const std::vector<std::pair<std::string, std::string>>& environment)
{
    // Cleared before the run as well as after it, so that no variable from another case takes part
    // in the choice.
    fake_environment::clear();
    for (const auto& [name, value] : environment)
        fake_environment::set(name, value);
    std::vector<std::string> words = {"pickmenu", "12",    "40",   "1",    "14",
                                      "Title",    "Alpha", "Beta", "Gamma"};
    std::vector<char*> argv = pointers_to(words);
    fake_screen::reset();
    fake_keyboard::reset();
    fake_lines::reset(true);
    // Queued before the call, since pickmenu_main runs on this thread and returns only when the
    // session is over. 7 lies outside the three options and brings the wrong answer's line; 2 then
    // ends the run with status 2.
    fake_keyboard::type("7\r2\r");
    int status = pickmenu_main(static_cast<int>(argv.size()), argv.data());
    // Not an ASSERT, which cannot be used in a function that returns a value; this way the fakes
    // are also reset after a mismatch.
    EXPECT_EQ(status, 2);
    std::string written = fake_lines::written();
    fake_lines::reset();
    fake_environment::clear();
    return written;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    // Only text closed by "\r\n" counts as a line: "a\r\nb\r\nc" gives "a" and "b", and the tail
    // is dropped.
    for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// Every language's session has English's lines, each with the values in
// place: the help names the default and the time, the prompt the range, the
// wrong answer's line the answer and then the prompt.
TEST(Words, EveryLanguagesSessionHasTheSameLines)
{
    for (int i = 0; i < catalogue_size; ++i) {
        const Words& words = catalogue[i];
        SCOPED_TRACE(words.language);
        std::vector<std::string> lines = lines_of(session({{"LANG", words.language}}));
        // Title, three options, help, the prompt with its answer, and the wrong answer's line.
        // Fatal, because the indexes below rely on it.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], "Title");
        EXPECT_EQ(lines[3], "3. Gamma");
        const std::string& help = lines[4];
        EXPECT_NE(help.find("1"), std::string::npos);
        EXPECT_NE(help.find("Alpha"), std::string::npos);
        EXPECT_NE(help.find("q"), std::string::npos);
        EXPECT_NE(help.find("5"), std::string::npos);
        // The typed answer stands right after the prompt: "Choose 1 to 3: 7" without its last byte
        // is the prompt, closing blank included.
        std::string prompt = lines[5].substr(0, lines[5].size() - 1);
        EXPECT_EQ(lines[5].back(), '7');
        EXPECT_NE(prompt.find("1"), std::string::npos);
        EXPECT_NE(prompt.find("3"), std::string::npos);
        const std::string& again = lines[6];
        EXPECT_EQ(again.substr(0, 1), "7");
        // The second prompt shares a line with the complaint, as in "7 is not 1 to 3. Choose 1 to
        // 3: 2", so the tail to compare is the prompt's length plus one for the 2.
        EXPECT_EQ(again.substr(again.size() - prompt.size() - 1), prompt + "2");
        // Without this, a locale that was ignored would pass unnoticed, with English lines for
        // every language.
        if (i > 0) {
            EXPECT_NE(prompt, "Choose 1 to 3: ");
        }
    }
}

// POSIX's order: LC_ALL, then LC_MESSAGES, then LANG; an empty one is
// passed over.
TEST(Words, EachLocaleVariableInTurn)
{
    // A variable that is set and not empty ends the search even if it leads to English: LC_ALL=C
    // hides a Russian LANG, and a KOI8-R locale is not skipped in favour of a later variable.
    struct Case {
        std::vector<std::pair<std::string, std::string>> environment;
        std::string prompt;
    } cases[] = {
        {{}, "Choose 1 to 3: "},
        {{{"LANG", "de_DE.UTF-8"}}, "Wählen Sie 1 bis 3: "},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}}, "Choisissez de 1 à 3 : "},
        {{{"LC_ALL", "es_ES.UTF-8"}}, "Elija de 1 a 3: "},
        {{{"LANG", "de"}, {"LC_MESSAGES", "fr"}}, "Choisissez de 1 à 3 : "},
        {{{"LANG", "de"}, {"LC_MESSAGES", "fr"}, {"LC_ALL", "nl"}}, "Kies 1 tot en met 3: "},
        {{{"LANG", "de"}, {"LC_MESSAGES", ""}}, "Wählen Sie 1 bis 3: "},
        {{{"LANG", "de"}, {"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "1 から 3 を選択: "},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "C"}}, "Choose 1 to 3: "},
        {{{"LC_ALL", "ru_RU.KOI8-R"}}, "Choose 1 to 3: "},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = lines_of(session(c.environment));
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[5], c.prompt + "7");
    }
}

}  // namespace
