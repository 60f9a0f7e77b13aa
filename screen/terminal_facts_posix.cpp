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

namespace {

// At file level, where it needs no guard: the musl build has no C++
// run-time for a guarded static.
bool facts_read = false;
TerminalFacts facts;

}  // namespace

const TerminalFacts& terminal_facts()
{
    if (!facts_read) {
        facts = read_terminal_facts();
        facts_read = true;
    }
    return facts;
}
