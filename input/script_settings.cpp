#include "input/script_settings.h"

#include "input/environment.h"
#include "screen/text_length.h"

namespace {

// A value without the blanks and tabs around it: editors hide them at the
// end of a line, and a batch file's SET keeps them.
struct Value {
    const char* from;
    const char* to;  // just past its last character
};

Value trimmed(const char* text)
{
    const char* to = text + text_length(text);
    while (text < to && (*text == ' ' || *text == '\t'))
        ++text;
    while (to > text && (to[-1] == ' ' || to[-1] == '\t'))
        --to;
    return {text, to};
}

// Digits alone, at least one, up to `largest`: no sign, blank within or
// unit, so a mistyped value is never half read, and `number` is left as
// it was.
bool whole_number(const char* text, uint32_t largest, uint32_t& number)
{
    if (text == nullptr)
        return false;
    Value v = trimmed(text);
    if (v.from == v.to)
        return false;
    uint32_t value = 0;
    for (const char* c = v.from; c < v.to; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10u + static_cast<uint32_t>(*c - '0');
        if (value > largest)
            return false;
    }
    number = value;
    return true;
}

// The word (small letters and digits) in any case of letters.
bool is_word(Value v, const char* word)
{
    for (const char* c = v.from; c < v.to; ++c, ++word) {
        int small = *c >= 'A' && *c <= 'Z' ? *c | 0x20 : *c;
        if (*word == '\0' || small != *word)
            return false;
    }
    return *word == '\0';
}

// The locale's name that counts, or nullptr.
const char* locale_name(const char* lc_all, const char* lc_ctype, const char* lang)
{
    const char* names[] = {lc_all, lc_ctype, lang};
    for (const char* name : names)
        if (name != nullptr && *name != '\0')
            return name;
    return nullptr;
}

// A set's name in small letters and digits only, so that UTF-8, utf8 and
// UTF_8 read alike; cut short where longer than any known here.
void set_key(const char* name, char (&key)[16])
{
    unsigned used = 0;
    for (; *name != '\0' && *name != '@' && used + 1 < sizeof key; ++name) {
        char c = static_cast<char>(*name | (*name >= 'A' && *name <= 'Z' ? 0x20 : 0));
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key[used++] = c;
    }
    key[used] = '\0';
}

bool starts_with(const char* text, const char* start)
{
    while (*start != '\0' && *text == *start) {
        ++text;
        ++start;
    }
    return *start == '\0';
}

bool same(const char* a, const char* b)
{
    while (*b != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Sets are known by their names' usual spellings, and their aliases where
// glibc's locales use them.
CharacterSet character_set_keyed(const char* key)
{
    struct Known {
        const char* key;
        bool whole;  // the whole name, or a start of it
        CharacterSet set;
    };
    static const Known known[] = {
        {"utf8", true, CharacterSet::utf8},
        {"iso8859", false, CharacterSet::single_byte},
        {"koi8", false, CharacterSet::eight_bit},
        {"cp125", false, CharacterSet::eight_bit},
        {"windows125", false, CharacterSet::eight_bit},
        {"cp437", true, CharacterSet::eight_bit},
        {"cp850", true, CharacterSet::eight_bit},
        {"cp866", true, CharacterSet::eight_bit},
        {"ibm866", true, CharacterSet::eight_bit},
        {"pt154", true, CharacterSet::eight_bit},
        {"eucjp", true, CharacterSet::euc_jp},
        {"ujis", true, CharacterSet::euc_jp},
        {"euckr", true, CharacterSet::euc},
        {"euccn", true, CharacterSet::euc},
        {"euctw", true, CharacterSet::euc},
        {"gb2312", true, CharacterSet::euc},
        {"gbk", true, CharacterSet::gbk},
        {"gb18030", true, CharacterSet::gbk},
        {"cp936", true, CharacterSet::gbk},
        {"big5", false, CharacterSet::big5},
        {"cp950", true, CharacterSet::big5},
        {"shiftjis", true, CharacterSet::shift_jis},
        {"sjis", true, CharacterSet::shift_jis},
        {"cp932", true, CharacterSet::shift_jis},
        {"windows31j", true, CharacterSet::shift_jis},
    };
    for (const Known& k : known)
        if (k.whole ? same(key, k.key) : starts_with(key, k.key))
            return k.set;
    return CharacterSet::single_byte;
}

}  // namespace

int16_t default_option_from(const char* text, uint8_t option_count)
{
    uint32_t option = 0;
    if (!whole_number(text, option_count, option) || option == 0)
        return 1;
    return static_cast<int16_t>(option);
}

TimeOut time_out_from(const char* text)
{
    uint32_t seconds = usual_time_out;
    bool asked = whole_number(text, longest_time_out, seconds);
    return {static_cast<clock_seconds>(seconds), asked};
}

bool switched_on(const char* text)
{
    if (text == nullptr)
        return false;
    Value v = trimmed(text);
    if (v.from == v.to)
        return false;
    return !is_word(v, "0") && !is_word(v, "false") && !is_word(v, "no") && !is_word(v, "off");
}

bool below_asked(const char* text)
{
    return text != nullptr && is_word(trimmed(text), "below");
}

int escape_pause_from(const char* text)
{
    uint32_t ms = 0;
    if (!whole_number(text, longest_escape_pause_ms, ms))
        return usual_escape_pause_ms;
    return static_cast<int>(ms);
}

ScriptSettings script_settings(uint8_t option_count)
{
    ScriptSettings settings;
    settings.default_option =
        default_option_from(environment_value("PICKMENU_DEFAULT"), option_count);
    settings.time_out = time_out_from(environment_value("PICKMENU_TIMEOUT"));
    settings.numbers = switched_on(environment_value("PICKMENU_NUMBERS"));
    settings.fit = switched_on(environment_value("PICKMENU_FIT"));
    settings.cursor_below = below_asked(environment_value("PICKMENU_CURSOR"));
    return settings;
}

bool mouse_wanted()
{
    return switched_on(environment_value("PICKMENU_MOUSE"));
}

bool lines_asked_for(bool otherwise)
{
    const char* value = environment_value("ACCESSIBLE");
    if (value == nullptr || *value == '\0')
        return otherwise;
    return switched_on(value);
}

FrameAsked frame_from(const char* text)
{
    if (text != nullptr && is_word(trimmed(text), "ascii"))
        return FrameAsked::ascii;
    if (text != nullptr && is_word(trimmed(text), "unicode"))
        return FrameAsked::unicode;
    return FrameAsked::automatic;
}

FrameAsked frame_asked()
{
    return frame_from(environment_value("PICKMENU_FRAME"));
}

CharacterSet character_set_from(const char* lc_all, const char* lc_ctype, const char* lang)
{
    const char* name = locale_name(lc_all, lc_ctype, lang);
    const char* dot = name;
    while (dot != nullptr && *dot != '\0' && *dot != '.' && *dot != '@')
        ++dot;
    if (dot == nullptr || *dot != '.')
        return CharacterSet::utf8;  // none set, C, POSIX, or a name with no set in it
    char key[16];
    set_key(dot + 1, key);
    return character_set_keyed(key);
}

CharacterSet locale_character_set()
{
    return character_set_from(environment_value("LC_ALL"), environment_value("LC_CTYPE"),
                              environment_value("LANG"));
}

bool east_asian_from(const char* lc_all, const char* lc_ctype, const char* lang)
{
    const char* name = locale_name(lc_all, lc_ctype, lang);
    if (name == nullptr)
        return false;
    bool language = starts_with(name, "ja") || starts_with(name, "zh") || starts_with(name, "ko");
    return language && (name[2] == '\0' || name[2] == '_' || name[2] == '.' || name[2] == '@');
}

bool east_asian_locale()
{
    return east_asian_from(environment_value("LC_ALL"), environment_value("LC_CTYPE"),
                           environment_value("LANG"));
}
