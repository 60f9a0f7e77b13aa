#include "menu/words.h"

int plural_form(Plural plural, long count)
{
    long last = count % 10, last_two = count % 100;
    bool few = last >= 2 && last <= 4 && (last_two < 12 || last_two > 14);
    switch (plural) {
    case Plural::none: return 0;
    case Plural::one_other: return count == 1 ? 0 : 2;
    case Plural::polish: return count == 1 ? 0 : few ? 1 : 2;
    case Plural::russian: return last == 1 && last_two != 11 ? 0 : few ? 1 : 2;
    }
    return 2;
}

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
}

// Whether `text` begins with `word` (in small letters), in any case of letters.
bool begins_with(const char* text, const char* word)
{
    for (; *word != '\0'; ++text, ++word)
        if (lower(*text) != *word)
            return false;
    return true;
}

// "zh_TW", "zh-Hant", "zh_HK", "zh_MO": Traditional characters, which the
// table does not have.
bool traditional_chinese(const char* rest)
{
    if (*rest != '_' && *rest != '-')
        return false;
    ++rest;
    return begins_with(rest, "tw") || begins_with(rest, "hk") || begins_with(rest, "mo") ||
           begins_with(rest, "hant");
}

// A codeset is named after a dot ("fr_FR.ISO-8859-1"); the words are
// UTF-8, and a terminal set to another character set would garble them.
bool codeset_other_than_utf8(const char* rest)
{
    while (*rest != '\0' && *rest != '.' && *rest != '@')
        ++rest;
    if (*rest != '.')
        return false;
    ++rest;
    if (!begins_with(rest, "utf"))
        return true;
    rest += 3;
    if (*rest == '-')
        ++rest;
    return !(rest[0] == '8' && (rest[1] == '\0' || rest[1] == '@'));
}

}  // namespace

const Words& words_for(const char* locale)
{
    if (locale == nullptr)
        return catalogue[0];
    char language[2] = {lower(locale[0]), lower(locale[0] != '\0' ? locale[1] : '\0')};
    const char* rest = locale + (language[1] != '\0' ? 2 : 1);
    // Two letters, then the end or a region, codeset or modifier.
    bool two_letters =
        language[0] >= 'a' && language[0] <= 'z' && language[1] >= 'a' && language[1] <= 'z' &&
        (*rest == '\0' || *rest == '_' || *rest == '-' || *rest == '.' || *rest == '@');
    if (!two_letters || codeset_other_than_utf8(rest) ||
        (language[0] == 'z' && language[1] == 'h' && traditional_chinese(rest)))
        return catalogue[0];
    for (int i = 1; i < catalogue_size; ++i) {
        const Words& words = catalogue[i];
        if (words.language[0] == language[0] && words.language[1] == language[1])
            return words;
    }
    return catalogue[0];
}
