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
// unit, so a mistyped value is never half read.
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

}  // namespace

int16_t default_option_from(const char* text, uint8_t option_count)
{
    uint32_t option = 0;
    if (!whole_number(text, option_count, option) || option == 0)
        return 1;
    return static_cast<int16_t>(option);
}

clock_seconds time_out_from(const char* text)
{
    uint32_t seconds = 0;
    if (!whole_number(text, longest_time_out, seconds))
        return usual_time_out;
    if (seconds == no_time_out)
        return no_time_out;
    // The clock counts whole seconds, and the first is under way when the
    // bar is painted: one more of them, so that at least N pass (and fewer
    // than N + 1), however far into its second the menu starts.
    return static_cast<clock_seconds>(seconds + 1);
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
    return text != nullptr && is_word(text, "below");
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
