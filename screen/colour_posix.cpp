/*
 * Decides on colours from the environment first, so that a non-empty NO_COLOR spares the terminfo
 * lookup.
 */
#include "screen/colour_posix.h"

#include <term.h>

#include <cstdlib>

bool colours_wanted(int terminal)
{
    const char* no_color = getenv("NO_COLOR");
    if (no_color != nullptr && *no_color != '\0')
        return false;
    int error = 0;
    if (setupterm(nullptr, terminal, &error) != 0)  // no entry
        return true;
    int colours = tigetnum("colors");  // -1 where the entry has none
    del_curterm(cur_term);
    // -1, 0 and 1 all mean no colours.
    return colours > 1;
}
