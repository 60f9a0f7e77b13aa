#include "cli/standard_output.h"

#include <unistd.h>

#include <cstring>

void write_standard_output(const char* text)
{
    size_t length = strlen(text);
    while (length > 0) {
        ssize_t n = write(STDOUT_FILENO, text, length);
        if (n <= 0)
            return;  // closed or full: the exit code still tells
        text += n;
        length -= static_cast<size_t>(n);
    }
}
