#include "screen/colour_posix.h"

#include <term.h>

#include <cstdlib>
#include <cstring>

namespace {

// The terminal's terminfo entry, read once for every question asked of it.
enum class Entry { unread, loaded, missing } entry = Entry::unread;

bool entry_loaded(int terminal)
{
    if (entry == Entry::unread) {
        int error = 0;
        entry = setupterm(nullptr, terminal, &error) == 0 ? Entry::loaded : Entry::missing;
    }
    return entry == Entry::loaded;
}

}  // namespace

bool colours_wanted(int terminal)
{
    const char* no_color = getenv("NO_COLOR");
    if (no_color != nullptr && *no_color != '\0')
        return false;
    if (!entry_loaded(terminal))
        return true;
    return tigetnum("colors") > 1;  // -1 where the entry has none
}

bool terminal_addresses_cursor(int terminal)
{
    const char* name = getenv("TERM");
    if (name == nullptr || *name == '\0')
        return true;
    if (strcmp(name, "dumb") == 0)
        return false;  // also where no terminfo is installed
    if (!entry_loaded(terminal))
        return true;
    const char* cup = tigetstr("cup");
    return cup != nullptr && cup != reinterpret_cast<const char*>(-1);
}
