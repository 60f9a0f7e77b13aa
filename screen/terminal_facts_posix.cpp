#include "screen/terminal_facts_posix.h"

#include <cstdlib>
#include <cstring>

#include "screen/no_colour.h"
#include "screen/terminfo_posix.h"

TerminalFacts read_terminal_facts()
{
    const char* name = getenv("TERM");
    TerminfoFacts entry;
    bool dumb =
        name != nullptr && strcmp(name, "dumb") == 0;  // also where no terminfo is installed
    bool found = find_terminfo(name, entry);
    TerminalFacts facts{};
    facts.colours = !no_colour_asked(getenv("NO_COLOR")) &&
                    (!found || entry.generic || entry.hard_copy || entry.colours > 1);
    facts.addresses_cursor = !dumb && (!found || entry.addresses_cursor);
    if (found)
        facts.line_drawing = entry.line_drawing;
    return facts;
}

const TerminalFacts& terminal_facts()
{
    // A plain flag, no guarded static: the musl build has no C++ run-time for one.
    static bool read = false;
    static TerminalFacts facts;
    if (!read) {
        facts = read_terminal_facts();
        read = true;
    }
    return facts;
}
