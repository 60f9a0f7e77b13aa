#include "cli/standard_output.h"

#include <unistd.h>

#include "screen/text_length.h"

void write_standard_output(const char* text)
{
    size_t length = text_length(text);
    while (length > 0) {
        ssize_t n = write(STDOUT_FILENO, text, length);
        if (n <= 0)
            return;  // closed or full: the exit code still tells
        text += n;
        length -= static_cast<size_t>(n);
    }
}
