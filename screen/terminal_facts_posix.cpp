#include "screen/terminal_facts_posix.h"

#include <cstdlib>
#include <cstring>

#include "screen/no_colour.h"
#include "screen/terminfo_posix.h"

bool colours_wanted()
{
    if (no_colour_asked(getenv("NO_COLOR")))
        return false;
    TerminfoFacts facts;
    if (!find_terminfo(getenv("TERM"), facts) || facts.generic || facts.hard_copy)
        return true;
    return facts.colours > 1;
}

bool terminal_addresses_cursor()
{
    const char* name = getenv("TERM");
    if (name != nullptr && strcmp(name, "dumb") == 0)
        return false;  // also where no terminfo is installed
    TerminfoFacts facts;
    return !find_terminfo(name, facts) || facts.addresses_cursor;
}

LineDrawing terminal_line_drawing()
{
    TerminfoFacts facts;
    find_terminfo(getenv("TERM"), facts);
    return facts.line_drawing;
}
