#include "menu/every_language.h"
#include "screen/cp437.h"

// DOS writes the words in code page 437, so the program carries only the
// languages whose every character the code page has, picked as it is
// compiled; a locale of another language gets English.

namespace {

constexpr bool shown(const Words& words)
{
    const char* const sentences[] = {
        words.between,    words.takes,         words.cancel,     words.time_limit, words.minutes[0],
        words.minutes[1], words.minutes[2],    words.seconds[0], words.seconds[1], words.seconds[2],
        words.prompt,     words.not_an_option, words.time_up};
    for (const char* sentence : sentences)
        if (!cp437_shows(sentence))
            return false;
    return true;
}

constexpr int shown_count()
{
    int count = 0;
    for (const Words& words : every_language)
        count += shown(words) ? 1 : 0;
    return count;
}

struct Shown {
    Words words[shown_count()];
};

constexpr Shown shown_languages()
{
    Shown kept{};
    int next = 0;
    for (const Words& words : every_language)
        if (shown(words))
            kept.words[next++] = words;
    return kept;
}

constexpr Shown languages = shown_languages();
static_assert(languages.words[0].language == every_language[0].language, "English first");

}  // namespace

const Words* const catalogue = languages.words;
const int catalogue_size = shown_count();
