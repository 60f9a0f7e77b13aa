#pragma once

// The argument list that the command tail in the program segment prefix
// gives, split like the command lines of other platforms; argv[0] is
// program_name. The list lives in static storage.
char* const* dos_arguments(const char* program_name, int& argc);

// Ends the program; the calling batch file sees the low 8 bits of status.
[[noreturn]] void dos_exit(int status);

// The value of an environment variable, as SET stored it (the name in
// capitals), from the environment block: its first 31 characters at most,
// in static storage until the next call; nullptr where it is not set.
const char* dos_environment(const char* name);
