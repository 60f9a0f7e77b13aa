#include "cli/entry.h"
#include "cli/split_command_line.h"
#include "select/keyboard_windows.h"

#include <windows.h>

namespace {

constexpr int max_args = 17;  // one more than a right call has
// The longest command line, 32767 UTF-16 units, takes at most 3 bytes each in UTF-8.
char line[3 * 32767 + 1];
char texts[sizeof line];
char* args[max_args + 1];

}  // namespace

int main()
{
    if (WideCharToMultiByte(CP_UTF8, 0, GetCommandLineW(), -1, line, sizeof line, nullptr,
                            nullptr) == 0) {
        line[0] = '\0';
    }
    int count = split_command_line(line, texts, sizeof texts, args, max_args);
    if (count > max_args)
        count = max_args;
    if (argument_count_valid(count))
        hold_keyboard();
    // ERRORLEVEL sees the low 8 bits, as DOS shows them: -1 is 255, -2 is 254.
    return pickmenu_main(count, args) & 0xFF;
}
