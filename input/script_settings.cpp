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

// In any case of letters: only a capital letter ORed with 20h gives a small one.
bool is_false(const char* text)
{
    const char* word = "false";
    while (*word != '\0' && (*text | 0x20) == *word) {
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
    return !(text[0] == '0' && text[1] == '\0') && !is_false(text);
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
    return settings;
}

bool mouse_wanted()
{
    return switched_on(environment_value("PICKMENU_MOUSE"));
}

bool lines_asked_for()
{
    return switched_on(environment_value("ACCESSIBLE"));
}
