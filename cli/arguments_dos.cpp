#include "cli/arguments_dos.h"

#include "cli/split_command_line.h"
#include "dos/process_dos.h"

namespace {

// More than any call of ours: every argument of a command tail takes at
// least one character and one blank.
constexpr int max_arguments = 64;

}  // namespace

char* const* dos_arguments(const char* program_name, int& argc)
{
    static char texts[dos_line_capacity + 1];
    static char* argv[1 + max_arguments + 1];

    argv[0] = const_cast<char*>(program_name);
    int found =
        split_command_line(dos_command_tail(), texts, sizeof texts, argv + 1, max_arguments);
    argc = 1 + (found < max_arguments ? found : max_arguments);
    return argv;
}
