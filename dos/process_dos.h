#pragma once
#include <cstddef>

// The most bytes of a command line the program reads: the command tail
// holds at most 127, CMDLINE (below) more.
constexpr int dos_line_capacity = 255;

// The program's arguments as one text ending at a NUL, in static storage:
// the command tail from the program segment prefix (DOS ends it at CR or
// not at all), or, where that is full and so may have been cut, the whole
// line from the CMDLINE variable that 4DOS, FreeCOM and the COMMAND.COM of
// Windows 9x pass, after the program's name, where it begins with the tail.
const char* dos_command_tail();

// Copies the value of the environment variable `name` (in capitals, as SET
// writes it) into `buffer`, ending at a NUL; false where it is not set or
// does not fit.
bool dos_environment_value(const char* name, char* buffer, size_t size);

// Ends the program; the calling batch file sees the low 8 bits of status.
[[noreturn]] void dos_exit(int status);
