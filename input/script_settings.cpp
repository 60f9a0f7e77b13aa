#include "input/script_settings.h"

#include "input/environment.h"

namespace {

// Digits alone, at least one, up to `largest`: no sign, blank or unit, so a
// mistyped value is never half read.
bool whole_number(const char* text, uint32_t largest, uint32_t& number)
{
    if (text == nullptr || *text == '\0')
        return false;
    uint32_t value = 0;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9')
            return false;
        value = value * 10u + static_cast<uint32_t>(*text - '0');
        if (value > largest)
            return false;
    }
    number = value;
    return true;
}

// The word (small letters and digits) in any case of letters.
bool is_word(const char* text, const char* word)
{
    while (*word != '\0' && (*text >= 'A' && *text <= 'Z' ? *text | 0x20 : *text) == *word) {
        ++text;
        ++word;
    }
    return *word == '\0' && *text == '\0';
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
    return static_cast<clock_seconds>(seconds);
}

bool switched_on(const char* text)
{
    if (text == nullptr || *text == '\0')
        return false;
    return !is_word(text, "0") && !is_word(text, "false") && !is_word(text, "no") &&
           !is_word(text, "off");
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
