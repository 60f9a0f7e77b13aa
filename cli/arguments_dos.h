#pragma once

// The argument list that the DOS command tail gives, split like the command
// lines of other platforms; argv[0] is program_name. The list lives in
// static storage.
char* const* dos_arguments(const char* program_name, int& argc);
