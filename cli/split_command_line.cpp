/*
 * Walks the line once, copying argument texts back to back into one buffer while args collects
 * their starts; two flags carry whether a quote or an argument is open.
 */
#include "cli/split_command_line.h"

namespace {

struct Output {
    char* buffer;
    size_t size;
    size_t used;

    void put(char c)
    {
        // A buffer shorter than promised truncates; it is never overrun.
        if (used < size)
            buffer[used++] = c;
    }
};

}  // namespace

int split_command_line(const char* line, char* buffer, size_t buffer_size, char** args,
                       int max_args)
{
    if (buffer_size == 0)
        return 0;
    // One byte is held back for the NUL written at the end.
    Output out{buffer, buffer_size - 1, 0};
    int count = 0;
    bool quoting = false;
    bool in_argument = false;
    const char* p = line;
    while (*p != '\0' && *p != '\r') {
        char c = *p;
        if (!quoting && (c == ' ' || c == '\t')) {
            if (in_argument)
                out.put('\0');
            in_argument = false;
            ++p;
            continue;
        }
        if (!in_argument) {
            // Arguments past max_args are still counted and copied, so the result can exceed
            // max_args.
            if (count < max_args)
                args[count] = buffer + out.used;
            ++count;
            in_argument = true;
        }
        if (c == '\\') {
            size_t run = 0;
            while (p[run] == '\\')
                ++run;
            // Before a quote, three backslashes give one backslash and a literal quote; two give
            // one, and the quote then toggles quoting.
            bool before_quote = p[run] == '"';
            for (size_t i = before_quote ? run / 2 : run; i > 0; --i)
                out.put('\\');
            p += run;
            if (before_quote && run % 2 == 1) {
                out.put('"');
                ++p;
            }
            continue;
        }
        if (c == '"')
            quoting = !quoting;
        else
            out.put(c);
        ++p;
    }
    if (in_argument)
        out.put('\0');
    buffer[out.used] = '\0';
    return count;
}
