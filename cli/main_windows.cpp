#include "cli/console_hold_windows.h"
#include "cli/entry.h"
#include "cli/split_command_line.h"

#include <windows.h>

namespace {

constexpr int max_args = 17;         // one more than a right call has
constexpr int longest_line = 32767;  // UTF-16 units
WCHAR composed[longest_line + 1];
// The longest command line takes at most 3 bytes a unit in UTF-8.
char line[3 * longest_line + 1];
char texts[sizeof line];
char* args[max_args + 1];

// The unit or surrogate pair at `s`: its length, and whether the system's
// composition takes it. It takes no noncharacter and no half of a pair, and
// fails the whole run that holds one; neither composes with anything, nor
// does a blank, so the runs between them are composed each on its own.
int unit_length(const WCHAR* s, bool& composable)
{
    DWORD c = s[0];
    int length = 1;
    if (c >= 0xD800 && c <= 0xDBFF && s[1] >= 0xDC00 && s[1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (s[1] - 0xDC00);
        length = 2;
    }
    bool half = length == 1 && c >= 0xD800 && c <= 0xDFFF;
    bool noncharacter = (c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF);
    composable = !half && !noncharacter && c != ' ';
    return length;
}

// The console has no cell for an accent written after its letter: composed
// with it, the letter shows accented. A run the system cannot compose, or
// that would not fit composed, stays as it came.
const WCHAR* composed_command_line()
{
    const WCHAR* given = GetCommandLineW();
    int made = 0;
    for (const WCHAR* s = given; *s != 0;) {
        const WCHAR* run = s;
        bool composable;
        s += unit_length(s, composable);
        bool alone = !composable;
        for (int length; !alone && *s != 0 && (length = unit_length(s, composable), composable);)
            s += length;
        int run_length = int(s - run), room = longest_line - made;
        int length =
            alone ? 0 : NormalizeString(NormalizationC, run, run_length, composed + made, room);
        if (length <= 0) {
            if (run_length > room)
                return given;
            for (int i = 0; i < run_length; ++i)
                composed[made + i] = run[i];
            length = run_length;
        }
        made += length;
    }
    composed[made] = 0;
    return composed;
}

}  // namespace

int main()
{
    if (WideCharToMultiByte(CP_UTF8, 0, composed_command_line(), -1, line, sizeof line, nullptr,
                            nullptr) == 0) {
        line[0] = '\0';
    }
    int count = split_command_line(line, texts, sizeof texts, args, max_args);
    if (count > max_args)
        count = max_args;
    if (argument_count_valid(count))
        hold_console();
    int status = pickmenu_main(count, args);
    release_console();
    // ERRORLEVEL sees the low 8 bits, as DOS shows them: -1 is 255, -2 is 254.
    return status & 0xFF;
}
