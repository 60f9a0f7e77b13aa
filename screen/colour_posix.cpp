/*
 * Judges the terminal by its environment and the terminfo entry that TERM names, looked up afresh
 * on each call.
 */
#include "screen/colour_posix.h"

#include "screen/terminfo_posix.h"

#include <cstdlib>

bool colours_wanted()
{
    const char* no_color = getenv("NO_COLOR");
    if (no_color != nullptr && *no_color != '\0')
        return false;
    TerminfoFacts facts;
    // A generic or hard-copy entry's colour count is not consulted.
    if (!find_terminfo(getenv("TERM"), facts) || facts.generic || facts.hard_copy)
        return true;
    return facts.colours > 1;
}

bool terminal_addresses_cursor()
{
    TerminfoFacts facts;
    return !find_terminfo(getenv("TERM"), facts) || facts.addresses_cursor;
}
