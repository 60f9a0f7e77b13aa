#pragma once
#include <cstddef>

// Splits a command line into arguments by blanks, double quotes and
// backslash runs before quotes. The texts go into `buffer`, each ending at
// a NUL; strlen(line) + 1 bytes always suffice. Stops at CR or NUL.
// Returns the number of arguments found; at most max_args are stored.
int split_command_line(const char* line, char* buffer, size_t buffer_size, char** args,
                       int max_args);
