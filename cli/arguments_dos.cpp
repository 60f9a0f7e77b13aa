#include "cli/arguments_dos.h"

#include "cli/split_command_line.h"
#include "dos/process_dos.h"

namespace {

// Every argument takes at least one character and one blank.
constexpr int max_arguments = (dos_tail_capacity + 1) / 2;

}  // namespace

char* const* dos_arguments(const char* program_name, int& argc)
{
    static char texts[dos_tail_capacity + 1];
    static char* argv[1 + max_arguments + 1];

    argv[0] = const_cast<char*>(program_name);
    argc = 1 + split_command_line(dos_command_tail(), texts, sizeof texts, argv + 1, max_arguments);
    return argv;
}
