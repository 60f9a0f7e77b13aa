#pragma once
#include <cstdint>

#include "input/clock.h"
#include "screen/character_set.h"

// The script author's controls, which come through the environment as the
// call itself is fixed. A variable unset, or set to a value outside its
// rules, leaves the program as it has always been.

constexpr clock_seconds usual_time_out = 300;
constexpr clock_seconds longest_time_out = 86400;  // a day
constexpr clock_seconds no_time_out = 0;

// The time-out as the script asked for it, in the whole seconds told to the
// user; the menu's loops count their clock's seconds from it.
struct TimeOut {
    clock_seconds seconds;  // 1 to longest_time_out, or no_time_out
    bool asked;             // by PICKMENU_TIMEOUT, rather than the usual one
};

// PICKMENU_DEFAULT: the option the bar starts on, 1 to option_count; else 1.
int16_t default_option_from(const char* text, uint8_t option_count);
// PICKMENU_TIMEOUT: whole seconds N, 1 to longest_time_out; no_time_out
// for "0"; else the usual time-out.
TimeOut time_out_from(const char* text);
// PICKMENU_MOUSE, PICKMENU_NUMBERS, PICKMENU_FIT and ACCESSIBLE: on for
// any value but the empty one, "0", "false", "no" and "off" in any case.
bool switched_on(const char* text);
// PICKMENU_CURSOR: "below", in any case.
bool below_asked(const char* text);

constexpr int usual_escape_pause_ms = 50;
constexpr int longest_escape_pause_ms = 10000;
// ESCDELAY, as for curses programs: how long a lone ESC waits for the rest
// of a key's sequence, which slow links split; milliseconds, 0 to
// longest_escape_pause_ms; else usual_escape_pause_ms.
int escape_pause_from(const char* text);

struct ScriptSettings {
    // The option the bar starts on, which a line-mode empty answer takes too.
    int16_t default_option = 1;
    TimeOut time_out = {usual_time_out, false};
    bool numbers = false;       // each option's digit shown, and choosing it
    bool fit = false;           // the box moved wholly onto the screen
    bool cursor_below = false;  // at the end, below the box rather than top left
};

// The settings from the environment, for a menu of option_count options.
ScriptSettings script_settings(uint8_t option_count);
// Whether the platform's adapter is to report the mouse while the menu waits.
bool mouse_wanted();
// Whether ACCESSIBLE asks for the menu as lines instead of the box;
// `otherwise` where it is unset or empty.
bool lines_asked_for(bool otherwise);

// PICKMENU_FRAME: "ascii" or "unicode" whatever the locale and the terminal
// say; anything else leaves the choice to them.
enum class FrameAsked : uint8_t { automatic, ascii, unicode };
FrameAsked frame_from(const char* text);
FrameAsked frame_asked();

// The character set that a locale's name gives, the first one set (not
// empty) of LC_ALL, LC_CTYPE and LANG counting: the part after its dot.
// C, POSIX, none set and a name without a set are UTF-8, as the program has
// always written; a set not known here is single bytes with 80h-9Fh taken
// for controls, so that no byte of a text can act as one.
CharacterSet character_set_from(const char* lc_all, const char* lc_ctype, const char* lang);
CharacterSet locale_character_set();

// Whether the locale that counts (as above) is Japanese, Chinese or Korean,
// where terminals may draw the frame's characters two cells wide.
bool east_asian_from(const char* lc_all, const char* lc_ctype, const char* lang);
bool east_asian_locale();
