#include "cli/standard_output.h"

#include <cstdio>

// The C runtime's stdout is in text mode: it writes each '\n' as CR LF.
void write_standard_output(const char* text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}
