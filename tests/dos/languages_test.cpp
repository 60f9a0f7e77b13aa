// The languages that PICKMENU.COM carries: those whose every character code
// page 437 has, cut from the table as the program is compiled. Built on the
// host from the same catalogue, and checked against the .COM itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "menu/every_language.h"
#include "menu/words.h"
#include "screen/cp437.h"

namespace {

namespace fs = std::filesystem;

std::vector<const char*> sentences(const Words& w)
{
    return {w.between,    w.takes,      w.cancel,       w.time_limit, w.minutes[0],
            w.minutes[1], w.minutes[2], w.seconds[0],   w.seconds[1], w.seconds[2],
            w.prompt,     w.time_up,    w.not_an_option};
}

bool shown_in_cp437(const Words& words)
{
    for (const char* sentence : sentences(words))
        if (!cp437_shows(sentence))
            return false;
    return true;
}

std::string carried_languages()
{
    std::string codes;
    for (int i = 0; i < catalogue_size; ++i)
        codes += std::string(catalogue[i].language) + " ";
    return codes;
}

TEST(DosLanguages, TheCatalogueHoldsEachLanguageCodePage437ShowsAndNoOther)
{
    std::string shown;
    for (const Words& words : every_language)
        if (shown_in_cp437(words))
            shown += std::string(words.language) + " ";
    EXPECT_EQ(carried_languages(), shown);
    // Polish lacks ą ć ł, Russian its letters and the dash, the others all.
    EXPECT_EQ(carried_languages(), "en fr de es it pt nl ");
}

TEST(DosLanguages, ALanguageLeftOutGivesEnglish)
{
    std::string chosen;
    for (const Words& words : every_language)
        chosen += std::string(words_for(words.language).language) + " ";
    EXPECT_EQ(chosen, "en fr de es it pt nl en en en en en ");
}

// Each sentence of a language carried is in the program, and none that
// the code page cannot show: a build that kept the whole table, or cut it
// by another rule, fails here.
TEST(DosLanguages, TheProgramHoldsTheWordsOfTheLanguagesCarriedAlone)
{
    std::ifstream file(fs::path(DOS_PROGRAM_DIR) / "PICKMENU.COM", std::ios::binary);
    ASSERT_TRUE(file) << "PICKMENU.COM";
    const std::string program{std::istreambuf_iterator<char>(file), {}};
    for (const Words& words : every_language) {
        SCOPED_TRACE(words.language);
        for (const char* sentence : sentences(words)) {
            SCOPED_TRACE(sentence);
            bool in_program = program.find(std::string(sentence) + '\0') != std::string::npos;
            if (shown_in_cp437(words)) {
                EXPECT_TRUE(in_program);
            } else if (!cp437_shows(sentence)) {
                EXPECT_FALSE(in_program);
            }
        }
    }
}

}  // namespace
